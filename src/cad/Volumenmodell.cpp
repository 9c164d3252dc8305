#include "cad/Volumenmodell.h"

#include "engine/BerechneRad.h"

#include <BRepAlgoAPI_Section.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <GeomAPI_Interpolate.hxx>
#include <Interface_Static.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Poly_Triangulation.hxx>
#include <STEPControl_Reader.hxx>
#include <STEPControl_Writer.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <Standard_Failure.hxx>
#include <StlAPI_Writer.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopLoc_Location.hxx>
#include <TopTools_HSequenceOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Shape.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Dir.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt.hxx>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>

struct Koerper {
    TopoDS_Shape m_Form;
};

namespace {

// Trailing-edge points closer than this share of the chord are one sharp edge.
constexpr double kScharfeKante = 1e-6;

// The kernel reports through printers on stdout, which belongs to the CLI's output.
void Schweige() {
    for (const auto& p : Message::DefaultMessenger()->Printers()) {
        p->SetTraceLevel(Message_Fail);
    }
}

gp_Pnt Raumpunkt(const Punkt& p, double cosinus, double sinus, double z) {
    return {p.x * cosinus - p.y * sinus, p.x * sinus + p.y * cosinus, z};
}

TopoDS_Edge Kurve(const std::vector<gp_Pnt>& punkte) {
    Handle(TColgp_HArray1OfPnt) feld = new TColgp_HArray1OfPnt(1, static_cast<int>(punkte.size()));
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        feld->SetValue(static_cast<int>(i) + 1, punkte[i]);
    }
    GeomAPI_Interpolate interpolation(feld, Standard_False, 1e-6);
    interpolation.Perform();
    if (!interpolation.IsDone()) {
        throw Standard_Failure("interpolation");
    }
    return BRepBuilderAPI_MakeEdge(interpolation.Curve()).Edge();
}

// The section's wire: from the trailing edge round the contour back to it, one closed smooth
// edge for a sharp trailing edge, or a smooth edge and the straight trailing edge for a blunt
// one. Every section of a blade has the same profile, so the same kind of wire.
TopoDS_Wire Querschnitt(const Fertigungsschnitt& f) {
    const std::vector<Punkt>& k = f.m_Kontur;
    const double c = f.m_SehneHinten.x;
    std::size_t hinten = 0;
    for (std::size_t i = 1; i < k.size(); ++i) {
        if (k[i].x > k[hinten].x) {
            hinten = i;
        }
    }
    const double winkel = f.m_Station.m_EinbauwinkelGrad * kPi / 180;
    const double cosinus = std::cos(winkel);
    const double sinus = std::sin(winkel);
    const double z = f.m_Station.m_RadiusM * 1000;
    // The contour runs from the leading edge over contour 1 to the trailing edge and back;
    // the point after the rearmost one is the other trailing-edge point of a blunt edge.
    const std::size_t naechster = (hinten + 1) % k.size();
    const bool stumpf = std::hypot(k[naechster].x - k[hinten].x, k[naechster].y - k[hinten].y) >
                            kScharfeKante * c &&
                        std::abs(k[naechster].x - k[hinten].x) < 0.01 * c;
    std::vector<gp_Pnt> punkte;
    const std::size_t start = stumpf ? naechster : hinten;
    for (std::size_t n = 0; n < k.size(); ++n) {
        punkte.push_back(Raumpunkt(k[(start + n) % k.size()], cosinus, sinus, z));
    }
    BRepBuilderAPI_MakeWire draht;
    if (stumpf) {
        draht.Add(Kurve(punkte));
        draht.Add(BRepBuilderAPI_MakeEdge(punkte.back(), punkte.front()).Edge());
    } else {
        punkte.push_back(punkte.front());
        draht.Add(Kurve(punkte));
    }
    return draht.Wire();
}

} // namespace

Volumenmodell BaueVolumenmodell(const std::vector<Fertigungsschnitt>& schnitte,
                                std::string& grund) {
    Volumenmodell modell;
    if (schnitte.size() < 2) {
        grund = "Für einen Körper sind mindestens zwei Schnitte nötig.";
        return modell;
    }
    if (schnitte.size() > kHoechsteKoerperschnitte) {
        grund = "Ein Körper wird aus höchstens 100 Schnitten gebaut (--schnitte 99).";
        return modell;
    }
    Schweige();
    try {
        BRepOffsetAPI_ThruSections loft(Standard_True, Standard_True); // solid, ruled
        for (const Fertigungsschnitt& f : schnitte) {
            if (f.m_Kontur.size() < 4) {
                grund = "Das Profil hat zu wenige Punkte für einen Körper.";
                return modell;
            }
            loft.AddWire(Querschnitt(f));
        }
        loft.Build();
        if (!loft.IsDone() || !BRepCheck_Analyzer(loft.Shape()).IsValid()) {
            grund = "Aus den Schnitten entsteht kein gültiger Körper.";
            return modell;
        }
        modell.m_Koerper = std::make_shared<Koerper>(Koerper{loft.Shape()});
    } catch (const Standard_Failure&) {
        grund = "Aus den Schnitten entsteht kein gültiger Körper.";
    }
    return modell;
}

bool SchreibeStep(const Volumenmodell& modell, const std::string& pfad, std::string& grund) {
    grund = "Die STEP-Datei kann nicht erzeugt werden.";
    if (!modell.Gut()) {
        return false;
    }
    Schweige();
    try {
        STEPControl_Writer schreiber; // constructed first: it registers the write.step settings
        Interface_Static::SetCVal("write.step.schema", "AP214IS");
        if (schreiber.Transfer(modell.Form()->m_Form, STEPControl_AsIs) != IFSelect_RetDone) {
            return false;
        }
        return schreiber.Write(pfad.c_str()) == IFSelect_RetDone;
    } catch (const Standard_Failure&) {
        return false;
    }
}

bool SchreibeStl(const Volumenmodell& modell, const std::string& pfad, double sehnenfehlerMm,
                 std::string& grund) {
    grund = "Die STL-Datei kann nicht erzeugt werden.";
    if (!modell.Gut() || !(sehnenfehlerMm > 0)) {
        return false;
    }
    Schweige();
    try {
        const TopoDS_Shape& form = modell.Form()->m_Form;
        // The tolerance grows with the blade: a rotor of tens of metres meshed to 0.05 mm
        // would take gigabytes for a precision no cut of that size has.
        Bnd_Box box;
        BRepBndLib::Add(form, box);
        const double diagonale = box.IsVoid() ? 0 : std::sqrt(box.SquareExtent());
        const double fehler = std::max(
            sehnenfehlerMm, std::isfinite(diagonale) ? diagonale * kStlRelativerFehler : 0);
        BRepMesh_IncrementalMesh netz(form, fehler, Standard_False, 0.5, Standard_True);
        if (!netz.IsDone()) {
            return false;
        }
        // A face the mesher gave up on would leave a hole: an open mesh is no solid to print.
        std::size_t dreiecke = 0;
        for (TopExp_Explorer e(form, TopAbs_FACE); e.More(); e.Next()) {
            TopLoc_Location lage;
            const Handle(Poly_Triangulation) netzteil =
                BRep_Tool::Triangulation(TopoDS::Face(e.Current()), lage);
            if (netzteil.IsNull() || netzteil->NbTriangles() == 0) {
                grund = "Nicht jede Fläche des Flügels ließ sich vernetzen; ein offenes Netz wird "
                        "nicht geschrieben.";
                return false;
            }
            dreiecke += static_cast<std::size_t>(netzteil->NbTriangles());
        }
        if (dreiecke > kStlHoechsteDreiecke) {
            grund = "Das Netz des Flügels hätte mehr als 5 Millionen Dreiecke.";
            return false;
        }
        StlAPI_Writer schreiber;
        schreiber.ASCIIMode() = Standard_False;
        return schreiber.Write(modell.Form()->m_Form, pfad.c_str());
    } catch (const Standard_Failure&) {
        return false;
    }
}

Stepbefund LiesStep(const std::string& pfad) {
    Stepbefund befund;
    Schweige();
    try {
        STEPControl_Reader leser;
        if (leser.ReadFile(pfad.c_str()) != IFSelect_RetDone) {
            return befund;
        }
        leser.TransferRoots();
        const TopoDS_Shape form = leser.OneShape();
        befund.m_Gelesen = !form.IsNull();
        for (TopExp_Explorer e(form, TopAbs_SOLID); e.More(); e.Next()) {
            ++befund.m_Koerper;
        }
        befund.m_Gueltig = BRepCheck_Analyzer(form).IsValid();
        GProp_GProps werte;
        BRepGProp::VolumeProperties(form, werte, 1e-7);
        befund.m_VolumenMm3 = werte.Mass();
        Bnd_Box box;
        BRepBndLib::Add(form, box);
        double x0 = 0;
        double y0 = 0;
        double x1 = 0;
        double y1 = 0;
        box.Get(x0, y0, befund.m_ZMin, x1, y1, befund.m_ZMax);
    } catch (const Standard_Failure&) {
        befund.m_Gelesen = false;
    }
    return befund;
}

std::vector<double> Querschnittsflaechen(const std::string& pfad, const std::vector<double>& z) {
    std::vector<double> flaechen(z.size(), std::numeric_limits<double>::quiet_NaN());
    Schweige();
    try {
        STEPControl_Reader leser;
        if (leser.ReadFile(pfad.c_str()) != IFSelect_RetDone) {
            return flaechen;
        }
        leser.TransferRoots();
        const TopoDS_Shape form = leser.OneShape();
        for (std::size_t i = 0; i < z.size(); ++i) {
            BRepAlgoAPI_Section schnitt(form, gp_Pln(gp_Pnt(0, 0, z[i]), gp_Dir(0, 0, 1)));
            if (!schnitt.IsDone()) {
                continue;
            }
            Handle(TopTools_HSequenceOfShape) kanten = new TopTools_HSequenceOfShape;
            for (TopExp_Explorer e(schnitt.Shape(), TopAbs_EDGE); e.More(); e.Next()) {
                kanten->Append(e.Current());
            }
            Handle(TopTools_HSequenceOfShape) draehte;
            ShapeAnalysis_FreeBounds::ConnectEdgesToWires(kanten, 1e-6, Standard_False, draehte);
            double summe = 0;
            for (int k = 1; k <= draehte->Length(); ++k) {
                BRepBuilderAPI_MakeFace flaeche(TopoDS::Wire(draehte->Value(k)), Standard_True);
                if (!flaeche.IsDone()) {
                    summe = std::numeric_limits<double>::quiet_NaN();
                    break;
                }
                GProp_GProps werte;
                BRepGProp::SurfaceProperties(flaeche.Face(), werte);
                summe += std::fabs(werte.Mass());
            }
            flaechen[i] = summe;
        }
    } catch (const Standard_Failure&) {
        return flaechen;
    }
    return flaechen;
}
