#include "cad/DxfAusgabe.h"

#include "drawings/Schablone.h"
#include "platform/Text.h"

#include <dl_dxf.h>

#include <cstdio>
#include <memory>

namespace {

constexpr double kTexthoeheMm = 3.5;

DL_Attributes Auf(const std::string& ebene) {
    return {ebene, 256, -1, "BYLAYER", 1.0};
}

void Tabellen(DL_Dxf& dxf, DL_WriterA& dw, const std::vector<std::string>& ebenen) {
    dw.sectionTables();
    dxf.writeVPort(dw);
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "BYBLOCK", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "BYLAYER", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dw.tableEnd();
    dw.tableLayers(static_cast<int>(ebenen.size()) + 1);
    dxf.writeLayer(dw, DL_LayerData("0", 0),
                   DL_Attributes("", DL_Codes::black, 100, "CONTINUOUS", 1.0));
    for (const std::string& e : ebenen) {
        dxf.writeLayer(dw, DL_LayerData(e, 0),
                       DL_Attributes("", DL_Codes::black, 50, "CONTINUOUS", 1.0));
    }
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("standard", 0, 0.0, 1.0, 0.0, 0, kTexthoeheMm, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 2.5, 1.25, 0.625, 0.625, kTexthoeheMm);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();
}

void Bloecke(DL_Dxf& dxf, DL_WriterA& dw) {
    dw.sectionBlocks();
    for (const char* name : {"*Model_Space", "*Paper_Space", "*Paper_Space0"}) {
        dxf.writeBlock(dw, DL_BlockData(name, 0, 0.0, 0.0, 0.0));
        dxf.writeEndBlock(dw, name);
    }
    dw.sectionEnd();
}

void Polylinie(DL_Dxf& dxf, DL_WriterA& dw, const std::vector<Punkt>& punkte,
               const std::string& ebene) {
    // The count is written up front and must equal the vertices; the closed flag joins the
    // last point to the first, which is therefore not repeated.
    dxf.writePolyline(dw, DL_PolylineData(static_cast<int>(punkte.size()), 0, 0, 1), Auf(ebene));
    for (const Punkt& p : punkte) {
        dxf.writeVertex(dw, DL_VertexData(p.x, p.y));
    }
    dxf.writePolylineEnd(dw);
}

void Linie(DL_Dxf& dxf, DL_WriterA& dw, const Punkt& a, const Punkt& b, const std::string& ebene) {
    dxf.writeLine(dw, DL_LineData(a.x, a.y, 0, b.x, b.y, 0), Auf(ebene));
}

void Text(DL_Dxf& dxf, DL_WriterA& dw, const Punkt& p, const std::string& text,
          const std::string& ebene) {
    dxf.writeText(
        dw,
        DL_TextData(p.x, p.y, 0, p.x, p.y, 0, kTexthoeheMm, 1.0, 0, 0, 0, text, "standard", 0.0),
        Auf(ebene));
}

} // namespace

bool SchreibeDxf(const Fertigungsblatt& blatt, const std::string& pfad) {
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> dw(dxf.out(pfad.c_str(), DL_Codes::AC1015));
    if (!dw || dw->openFailed()) {
        return false;
    }
    dxf.writeHeader(*dw);
    dw->dxfString(9, "$INSUNITS");
    dw->dxfInt(70, 4); // millimetres
    dw->sectionEnd();
    std::vector<std::string> ebenen = Schnittnamen(blatt);
    Tabellen(dxf, *dw, [&] {
        auto alle = ebenen;
        alle.emplace_back(kGrundrissname);
        return alle;
    }());
    Bloecke(dxf, *dw);
    dw->sectionEntities();
    for (std::size_t i = 0; i < blatt.m_Schnitte.size(); ++i) {
        const Fertigungsschnitt& f = blatt.m_Schnitte[i];
        Polylinie(dxf, *dw, f.m_Kontur, ebenen[i]);
        Linie(dxf, *dw, f.m_SehneVorn, f.m_SehneHinten, ebenen[i]);
        Linie(dxf, *dw, f.m_RotorebeneAnfang, f.m_RotorebeneEnde, ebenen[i]);
        // %%d is the drawing's own code for the degree sign.
        Text(dxf, *dw, blatt.m_Beschriftung[i],
             Formatiere("r/R = %.3f  Einbauwinkel = %.2f%%%%d", f.m_Station.m_Lage,
                        f.m_Station.m_EinbauwinkelGrad),
             ebenen[i]);
    }
    Polylinie(dxf, *dw, blatt.m_Grundriss, kGrundrissname);
    for (std::size_t i = 0; i < blatt.m_Schablonen.size(); ++i) {
        const Schablone& s = blatt.m_Schablonen[i];
        const std::string& ebene = ebenen[blatt.m_Schnitte.size() + i];
        Polylinie(dxf, *dw, s.m_Rahmen, ebene);
        Polylinie(dxf, *dw, s.m_Ausschnitt, ebene);
        Text(dxf, *dw, s.m_Text, Schablonentext(s.m_Lage), ebene);
    }
    dw->sectionEnd();
    dxf.writeObjects(*dw);
    dxf.writeObjectsEnd(*dw);
    dw->dxfEOF();
    dw->close();
    // The writer's stream reports no errors: a file that does not end with the end marker
    // was cut short (a full disk, a size limit).
    std::FILE* f = std::fopen(pfad.c_str(), "rb");
    if (f == nullptr) {
        return false;
    }
    const std::string ende = "\nEOF\n";
    std::string schluss(ende.size(), '\0');
    const bool ganz = std::fseek(f, -static_cast<long>(ende.size()), SEEK_END) == 0 &&
                      std::fread(schluss.data(), 1, schluss.size(), f) == schluss.size() &&
                      schluss == ende;
    std::fclose(f);
    return ganz;
}
