// Designs whose profile has a sharp trailing edge, the airfoils small turbines mostly use: each
// exported section is a simple polygon, and STEP and STL give one valid, closed solid.

#include "Exporthilfen.h"
#include "Testprofile.h"
#include "cad/DxfAusgabe.h"
#include "cad/Volumenmodell.h"

#include <gtest/gtest.h>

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
            if (ebene == kDxfGrundrissebene) {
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
