/*
 * Builds the bytes of a manufacturing export in memory and decides which targets the export may
 * not overwrite. ErzeugeFertigungsdatei makes two engines, fixes the radial positions, rejects a
 * design that cannot be made and only then branches by format. Tables and SVG come straight from
 * the engines as text, while DXF, STEP and STL go through a writer that needs a path, so their
 * bytes are read back from a temporary file. The two functions at the end work from the document's
 * paths and need no engine.
 */
#include "fertigung/Fertigungsdatei.h"

#include "cad/DxfAusgabe.h"
#include "cad/Volumenmodell.h"
#include "fertigung/Blatttabelle.h"

#include "doc/Datenblattwerte.h"
#include "doc/RadDaten.h"
#include "doc/RuvekDoc.h"
#include "drawings/Anzeige.h"
#include "drawings/Entwurfswerte.h"
#include "drawings/Fertigung.h"
#include "drawings/Schablone.h"
#include "drawings/Schnittexport.h"
#include "engine/BerechneRad.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Radfabrik.h"
#include "engine/Radumgebung.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/Ausgabetor.h"
#include "platform/Dateizugriff.h"
#include "platform/Programmaufruf.h"
#include "platform/qt/Fertigungssvg.h"

#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <vector>

namespace {

// The two engines of the export: true size for the geometry, the data sheet's for the
// Reynolds number. They borrow a profile cache and curve buffers of their own, so the window's
// view keeps its display while the export builds.
struct Motoren {
    // Members are destroyed in reverse order, so the engines, declared last, go before the cache,
    // curves and drawing surfaces whose addresses they were given.
    ProfilSpeicher m_Speicher;
    Kurvenhalter m_Kurven;
    CAufzeichnungsDC m_FlaecheWahr = CAufzeichnungsDC::Bildschirm();
    CAufzeichnungsDC m_FlaecheRotor = CAufzeichnungsDC::Bildschirm();
    std::unique_ptr<CBerechneRad> m_Wahr;
    std::unique_ptr<CBerechneRad> m_Rotor;
};

// The environments carry addresses of members of *m, so the struct lives on the heap: returning
// the pointer leaves those addresses valid, where moving the struct itself would not. Either
// engine may come back null, which the caller has to check.
std::unique_ptr<Motoren> ErzeugeMotoren(CRuvekDoc& dokument, Programmlauf& lauf) {
    auto m = std::make_unique<Motoren>();
    auto umgebung = [&](CDC& flaeche, int massstabsart) {
        return Radumgebung{&dokument, &flaeche, &m->m_Speicher, &m->m_Kurven,
                           &lauf,     0,        massstabsart};
    };
    m->m_Wahr = ErzeugeRad(umgebung(m->m_FlaecheWahr, kMassstabWahreGroesse));
    m->m_Rotor = ErzeugeRad(umgebung(m->m_FlaecheRotor, kMassstabRad));
    return m;
}

// Binary mode keeps the bytes as written. A file that did not open has its fail bit set without
// the end bit and gives false; an empty file counts as read.
bool LeseGanz(const std::string& pfad, std::string& inhalt) {
    std::ifstream f(pfad, std::ios::binary);
    inhalt.assign(std::istreambuf_iterator<char>(f), {});
    return f.good() || f.eof();
}

// The bytes of a writer that takes a path, made in a folder of its own; false with a German
// reason (the writer's, else grund as given).
bool UeberDatei(const std::function<bool(const std::string&, std::string&)>& schreibe,
                std::string& inhalt, std::string& grund) {
    // Has to live until LeseGanz at the end has read the file inside it.
    const TemporaererOrdner ordner("ruvek_export");
    if (ordner.Pfad().empty()) {
        grund = "Für die Ausgabe ist kein temporärer Ordner verfügbar.";
        return false;
    }
    // The writers take a path; they write the gate's temporary file in the private folder.
    Ausgabestrom strom;
    std::string warum;
    const std::string datei = ordner.Pfad() + "/ausgabe";
    // The chain stops at the first failure, so a failed writer never reaches Beende. Reading
    // starts after Beende and uses the final name, not the temporary one the writer was given.
    if (!strom.Oeffne(datei, {}, warum) || !schreibe(strom.TemporaerePfad(), grund) ||
        !strom.Beende(warum)) {
        return false;
    }
    return LeseGanz(datei, inhalt);
}

// The file's bytes, or false with a German reason.
bool Erzeuge(const Fertigungsauftrag& auftrag, Motoren& m, const std::vector<double>& lagen,
             std::string& inhalt, std::string& grund) {
    const Fertigungsformat format = auftrag.m_Format;
    CBerechneRad& wahr = *m.m_Wahr;
    CBerechneRad& rotor = *m.m_Rotor;
    if (format == Fertigungsformat::Csv || format == Fertigungsformat::Json) {
        std::vector<Blattstation> stationen;
        for (double lage : lagen) {
            stationen.push_back(Station(wahr, rotor, lage));
        }
        inhalt = format == Fertigungsformat::Csv ? BlatttabelleCsv(stationen)
                                                 : BlatttabelleJson(stationen);
        return true;
    }
    if (format == Fertigungsformat::Svg || format == Fertigungsformat::Dxf) {
        // The sheet comes first because the templates are derived from its laid-out sections.
        Fertigungsblatt blatt =
            LegeFertigungsblattAn(wahr, rotor, lagen, auftrag.m_Projektion ? 1 : 0);
        if (auftrag.m_Schablonen) {
            blatt.m_Schablonen = LegeSchablonenAn(blatt);
        }
        if (format == Fertigungsformat::Svg) {
            inhalt = FertigungsSvg(blatt);
            // Set before the outcome is known, so grund can hold this text after a success too;
            // callers go by the return value.
            grund = "Das SVG-Bild kann nicht erzeugt werden.";
            return !inhalt.empty();
        }
        // SchreibeDxf reports only true or false, so the reason is set beforehand and UeberDatei
        // leaves it as it is.
        grund = "Die DXF-Datei kann nicht erzeugt werden.";
        return UeberDatei(
            [&](const std::string& datei, std::string&) { return SchreibeDxf(blatt, datei); },
            inhalt, grund);
    }
    // The solid takes the sections where they are on the blade, not spread on a sheet, and
    // stations of the blade laws between them.
    const std::vector<Fertigungsschnitt> schnitte =
        Koerperschnitte(wahr, rotor, lagen, auftrag.m_Wurzel, kHoechsteKoerperschnitte, grund);
    // No sections and no reason is not treated as an error here; BaueVolumenmodell then decides on
    // the empty list.
    if (schnitte.empty() && !grund.empty()) {
        return false;
    }
    const Volumenmodell modell = BaueVolumenmodell(schnitte, grund);
    if (!modell.Gut()) {
        return false;
    }
    // Here warum is the caller's grund, passed through by UeberDatei, so the writer's own reason
    // reaches the user.
    return UeberDatei(
        [&](const std::string& datei, std::string& warum) {
            // The other four formats have returned above, so whatever is not STEP is STL. A format
            // added to the enum without a branch of its own would end up here as STL.
            return format == Fertigungsformat::Step
                       ? SchreibeStep(modell, datei, warum)
                       : SchreibeStl(modell, datei, kStlSehnenfehlerMm, warum);
        },
        inhalt, grund);
}

} // namespace

bool ErzeugeFertigungsdatei(CRuvekDoc& dokument, Programmlauf& lauf,
                            const Fertigungsauftrag& auftrag, std::string& inhalt,
                            std::string& grund) {
    const std::unique_ptr<Motoren> motoren = ErzeugeMotoren(dokument, lauf);
    // Has to precede the calls below, which dereference both engines.
    if (!motoren->m_Wahr || !motoren->m_Rotor) {
        grund = kKeineFluegelform;
        return false;
    }
    const std::vector<double> lagen = Exportlagen(*motoren->m_Wahr, auftrag.m_Schnitte);
    // Also clears any old text in grund. The solid branch of Erzeuge relies on that, as it takes a
    // non-empty grund together with no sections for a failure.
    grund = Fertigungsmangel(*motoren->m_Wahr, *motoren->m_Rotor, lagen);
    if (!grund.empty()) {
        return false;
    }
    return Erzeuge(auftrag, *motoren, lagen, inhalt, grund);
}

// Names the same design path, profile and folder as Fertigungszielhindernis; the two have to stay
// in step, or the check beforehand and the write itself would protect different files.
Ausgabeschutz Fertigungsschutz(const CRuvekDoc& dokument, bool ersetzen) {
    return SchutzDesEntwurfs(dokument.GetPathName(), ProfilDateiName(dokument.m_Daten),
                             Entwurfsordner(dokument), ersetzen);
}

// The protected files are tested before the kind of target, so a path that fails both tests gets
// the reason about the design or profile.
std::string Fertigungszielhindernis(const std::string& ziel, const CRuvekDoc& dokument) {
    const std::string kopf = "Die Datei " + ziel + " wird nicht geschrieben.\n";
    if (std::string grund =
            GeschuetzteDatei(ziel, dokument.GetPathName(), ProfilDateiName(dokument.m_Daten),
                             Entwurfsordner(dokument));
        !grund.empty()) {
        return kopf + grund;
    }
    const Speicherziel art = PruefeSpeicherziel(ziel);
    if (!IstErsetzbar(art)) {
        return kopf + GrundFuerSpeicherziel(art);
    }
    return {};
}
