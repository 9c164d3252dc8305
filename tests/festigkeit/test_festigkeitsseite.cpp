// The strength page as drawn from a computed result on the recording surface: the verdict of
// each case, both charts with a curve per case, and a case or a whole check that could not be
// computed.

#include "Werkbank.h"
#include "festigkeit/Festigkeitsseite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Texte(const CAufzeichnungsDC& dc) {
    std::vector<std::string> texte;
    for (const Aufruf& a : dc.Aufrufe("TextOut")) {
        texte.push_back(a.m_Text);
    }
    return texte;
}

std::string Zeile(const std::vector<std::string>& texte, const std::string& anfang) {
    const auto it = std::ranges::find_if(
        texte, [&anfang](const std::string& t) { return t.rfind(anfang, 0) == 0; });
    return it == texte.end() ? std::string() : *it;
}

bool Endet(const std::string& text, const std::string& ende) {
    return text.size() >= ende.size() && text.substr(text.size() - ende.size()) == ende;
}

class Festigkeitsseite : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(bank.OeffneBeispiel("windrad500.rvk"));
        auto rad = bank.ErzeugeInBeispielen();
        ASSERT_TRUE(rad && rad->IstGueltig());
        ergebnis = BerechneFestigkeit(*rad, StandardFestigkeitsvorgaben());
        ASSERT_TRUE(ergebnis.m_Berechenbar);
    }
    // Draws on dc, a fresh screen page.
    void Male(CAufzeichnungsDC& dc, const Festigkeitsergebnis& e) {
        auto rad = bank.ErzeugeInBeispielen(kMassstabRad, &dc);
        EXPECT_TRUE(rad && rad->IstGueltig());
        if (rad) {
            ZeichneFestigkeit(*rad, e);
        }
    }
    testhilfen::Werkbank bank;
    Festigkeitsergebnis ergebnis;
};

// C24 holds at the design point and breaks when the rotor runs away and in the storm (the
// example's reserves are 1.09, 0.28 and 0.51).
TEST_F(Festigkeitsseite, UrteilJeLastfall) {
    auto dc = CAufzeichnungsDC::Bildschirm();
    Male(dc, ergebnis);
    const std::vector<std::string> texte = Texte(dc);
    EXPECT_TRUE(Endet(Zeile(texte, "Betrieb "), "  hält"));
    EXPECT_TRUE(Endet(Zeile(texte, "Durchgehen "), "  hält nicht"));
    EXPECT_TRUE(Endet(Zeile(texte, "Sturm im Stillstand "), "  hält nicht"));
    EXPECT_FALSE(Zeile(texte, "Werkstoff:    Nadelholz C24, 420 kg/m³").empty());
    EXPECT_FALSE(Zeile(texte, "Eigenfrequenzen (stehend): Schlag 28.01 Hz").empty());
    EXPECT_FALSE(Zeile(texte, "Schlagmoment in N m").empty());
    EXPECT_FALSE(Zeile(texte, "größte Spannung in MPa").empty());
    EXPECT_FALSE(Zeile(texte, "zulässige Spannung (Festigkeit / Lastfaktor) 8.00 MPa").empty());
    EXPECT_FALSE(Zeile(texte, "Vollquerschnitt aus einem Werkstoff").empty());
    // Two charts of three curves over 100 and more stations each, plus the allowed stress.
    EXPECT_GT(dc.Aufrufe("LineTo").size(), 6 * 100U);
}

// A case that could not be computed keeps its row with the reason and draws no curve; a check
// that could not be made shows only its reason.
TEST_F(Festigkeitsseite, NichtBerechenbaresStehtMitGrund) {
    auto alle = CAufzeichnungsDC::Bildschirm();
    Male(alle, ergebnis);
    const std::size_t linienAlle = alle.Aufrufe("LineTo").size();
    Festigkeitsergebnis ohneDurchgang = ergebnis;
    Lastfall& d = ohneDurchgang.m_Faelle[static_cast<int>(Lastfallart::Durchgehen)];
    d.m_Berechenbar = false;
    d.m_Grund = "Die Blattelementrechnung findet keinen Zustand.";
    auto dc = CAufzeichnungsDC::Bildschirm();
    Male(dc, ohneDurchgang);
    const std::string zeile = Zeile(Texte(dc), "Durchgehen ");
    EXPECT_NE(zeile.find("nicht berechenbar: Die Blattelementrechnung findet keinen Zustand."),
              std::string::npos)
        << zeile;
    EXPECT_LT(dc.Aufrufe("LineTo").size(), linienAlle);

    Festigkeitsergebnis nichts;
    nichts.m_Grund = "Die Profilkontur umschließt keine Fläche.";
    auto leer = CAufzeichnungsDC::Bildschirm();
    Male(leer, nichts);
    const std::vector<std::string> texte = Texte(leer);
    EXPECT_FALSE(Zeile(texte, "Die Profilkontur umschließt keine Fläche.").empty());
    EXPECT_TRUE(Zeile(texte, "Betrieb ").empty());
}

} // namespace
