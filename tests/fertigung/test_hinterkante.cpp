// Designs whose profile has a sharp trailing edge, the airfoils small turbines mostly use: each
// exported section is a simple polygon, and STEP and STL give one valid, closed solid.

#include "Exporthilfen.h"
#include "Testprofile.h"
#include "cad/DxfAusgabe.h"
#include "cad/Volumenmodell.h"
#include "platform/qt/Fertigungssvg.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace exporthilfen;
using namespace testprofile;

// Writes the profile (or imports it from a Selig file) and makes the example design use it.
void NimmProfil(const std::string& name, const std::string& pro, const std::string& selig) {
    if (selig.empty()) {
        std::ofstream(name) << pro;
    } else {
        std::ofstream("profil.dat") << selig;
        const auto e = Cli({"profil-import", "profil.dat", "-o", name, "--ueberschreiben"});
        ASSERT_EQ(e.status, kErfolg) << e.fehler;
    }
    const auto e = Cli({"datenblatt", "windrad500.rvk", "ProfilDatei=" + name});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
}

struct Scharf {
    const char* name;
    std::string pro;
    std::string selig;
};

std::vector<Scharf> ScharfeProfile() {
    return {
        {"NACA 2412 mit geschlossener Hinterkante, 60 Punkte", Profildatei(kNaca2412, 60), ""},
        // The fit's last segment crossed the sides by 6e-5 chord at the trailing edge.
        {"SD7062-artig, 20 Punkte", Profildatei(kSdArtig, 20), ""},
        // Imported: the sides crossed by 4e-6 chord, enough for the kernel to refuse.
        {"SD7062-artig aus einer Selig-Datei", "", Seligdatei(kSdArtig, 35, "SD7062-artig")},
    };
}

// Fails when the sides of a section cross (the fit of the last segment overshoots the
// trailing edge) and when the kernel refuses such sections.
TEST_F(ExportTest, ScharfeHinterkanteGibtEinfacheSchnitteUndEinenKoerper) {
    for (const Scharf& p : ScharfeProfile()) {
        SCOPED_TRACE(p.name);
        NimmProfil("scharf.pro", p.pro, p.selig);
        Exportiere("dxf");
        DxfLeser leser;
        DL_Dxf dxf;
        ASSERT_TRUE(dxf.in("blatt.dxf", &leser));
        int schnitte = 0;
        for (const auto& [ebene, linien] : leser.linienzuege) {
            if (ebene == kGrundrissname) {
                continue;
            }
            ASSERT_EQ(linien.size(), 1U) << ebene;
            EXPECT_EQ(ErsteSelbstberuehrung(linien[0]), -1) << ebene;
            ++schnitte;
        }
        EXPECT_EQ(schnitte, 4);

        Exportiere("step");
        const Stepbefund befund = LiesStep("blatt.step");
        EXPECT_TRUE(befund.m_Gelesen);
        EXPECT_EQ(befund.m_Koerper, 1);
        EXPECT_TRUE(befund.m_Gueltig);
        EXPECT_EQ(OffeneKanten(Exportiere("stl")), 0);
    }
}

} // namespace

namespace {

// The negative templates: per section a layer with the rectangle 20 mm longer than the chord and
// 20 mm higher than the section, the section's own contour as the hole inside it, and the r/R
// engraved; in the SVG a group per template; refused for a format without a sheet.
TEST_F(ExportTest, SchablonenUmschliessenIhrenSchnitt) {
    NimmProfil("scharf.pro", "", Seligdatei(kSdArtig, 35, "SD7062-artig"));
    const auto tabelle = Tabelle();
    Exportiere("dxf", {"--schablonen"});
    DxfLeser leser;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in("blatt.dxf", &leser));
    for (const auto& zeile : tabelle) {
        const std::string ebene = Schablonenname(zeile[kLage]);
        SCOPED_TRACE(ebene);
        ASSERT_EQ(leser.linienzuege[ebene].size(), 2U);
        const Polylinie& rahmen = leser.linienzuege[ebene][0];
        const Polylinie& loch = leser.linienzuege[ebene][1];
        const Polylinie& schnitt = leser.linienzuege[Schnittname(zeile[kLage])].at(0);
        EXPECT_TRUE(rahmen.geschlossen && loch.geschlossen);
        ASSERT_EQ(rahmen.punkte.size(), 4U);
        EXPECT_NEAR(Ausdehnung(rahmen, 0), zeile[kTiefe] * 1000 + 20, 1e-9);
        EXPECT_NEAR(Ausdehnung(rahmen, 1), Ausdehnung(schnitt, 1) + 20, 1e-9);
        EXPECT_NEAR(Flaeche(loch), Flaeche(schnitt), 1e-6 * Flaeche(schnitt)) << "true size";
        EXPECT_EQ(ErsteSelbstberuehrung(loch), -1);
        double xmin = 1e300;
        double ymin = 1e300;
        for (const auto& p : rahmen.punkte) {
            xmin = std::fmin(xmin, p[0]);
            ymin = std::fmin(ymin, p[1]);
        }
        for (const auto& p : loch.punkte) {
            EXPECT_GE(p[0] - xmin, 10 - 1e-9);
            ASSERT_GE(p[1] - ymin, 10 - 1e-9) << "the hole keeps its margin";
        }
        ASSERT_EQ(leser.texte[ebene].size(), 1U);
        EXPECT_NE(leser.texte[ebene][0].find("r/R = "), std::string::npos);
    }
    const std::string svg = Exportiere("svg", {"--schablonen"});
    for (const auto& zeile : tabelle) {
        EXPECT_NE(svg.find("id=\"" + Schablonenname(zeile[kLage]) + "\""), std::string::npos);
    }
    EXPECT_EQ(Exportiere("dxf").find("Schablone"), std::string::npos) << "only when asked for";
    EXPECT_EQ(Cli({"export", "windrad500.rvk", "--format", "step", "-o", "x.step", "--schablonen"})
                  .status,
              kFalscherAufruf);
}

} // namespace
