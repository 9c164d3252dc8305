// Profile import from coordinate and polar files. The fixtures come from the NACA 4-digit
// formulas, written here as text, so the expected contour is known independently of the code.

#include "engine/Auslegungspunkt.h"
#include "engine/Konturaufbereitung.h"
#include "engine/Profildatei.h"
#include "engine/Profilimport.h"
#include "engine/Profiltabellen.h"
#include "engine/Xfoilskript.h"
#include "platform/Text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

struct Naca {
    double m; // camber
    double p; // its position
    double t; // thickness
};

double Dicke(const Naca& n, double x) {
    return 5 * n.t *
           (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x + 0.2843 * x * x * x -
            0.1015 * x * x * x * x);
}

// Upper and lower side from the leading edge, at n cosine-spaced stations.
void NacaSeiten(const Naca& n, int stationen, std::vector<Punkt>& oben, std::vector<Punkt>& unten) {
    for (int i = 0; i < stationen; ++i) {
        const double x = 0.5 * (1 - std::cos(kPi * i / (stationen - 1)));
        double yc = 0;
        double steigung = 0;
        if (n.m > 0) {
            const double q = x < n.p ? n.p * n.p : (1 - n.p) * (1 - n.p);
            yc = n.m / q * (x < n.p ? 2 * n.p * x - x * x : 1 - 2 * n.p + 2 * n.p * x - x * x);
            steigung = 2 * n.m / q * (n.p - x);
        }
        const double th = std::atan(steigung);
        const double yt = Dicke(n, x);
        oben.push_back({x - yt * std::sin(th), yc + yt * std::cos(th)});
        unten.push_back({x + yt * std::sin(th), yc - yt * std::cos(th)});
    }
}

struct Lage {
    double drehung = 0; // radians
    double massstab = 1;
    double dx = 0;
    double dy = 0;
    Punkt operator()(const Punkt& p) const {
        const double c = std::cos(drehung);
        const double s = std::sin(drehung);
        return {(p.x * c - p.y * s) * massstab + dx, (p.x * s + p.y * c) * massstab + dy};
    }
};

std::string Paar(const Punkt& p) {
    char text[80];
    std::snprintf(text, sizeof text, "%.8f %.8f\n", p.x, p.y);
    return text;
}

// Trailing edge, upper side, leading edge, lower side, trailing edge.
std::string Selig(const std::vector<Punkt>& oben, const std::vector<Punkt>& unten,
                  const Lage& lage = {}) {
    std::string text = "Testprofil\n";
    for (std::size_t i = oben.size(); i-- > 0;) {
        text += Paar(lage(oben[i]));
    }
    for (std::size_t i = 1; i < unten.size(); ++i) {
        text += Paar(lage(unten[i]));
    }
    return text;
}

std::string Lednicer(const std::vector<Punkt>& oben, const std::vector<Punkt>& unten) {
    std::string text = "Testprofil\n" + std::to_string(oben.size()) + ". " +
                       std::to_string(unten.size()) + ".\n\n";
    for (const Punkt& p : oben) {
        text += Paar(p);
    }
    text += "\n";
    for (const Punkt& p : unten) {
        text += Paar(p);
    }
    return text;
}

std::string SeligNaca(const Naca& n, int stationen = 61, const Lage& lage = {}) {
    std::vector<Punkt> oben;
    std::vector<Punkt> unten;
    NacaSeiten(n, stationen, oben, unten);
    return Selig(oben, unten, lage);
}

// The .pro text read back the way the program reads it.
Profilinhalt LeseZurueck(const std::string& text, std::string& grund) {
    Profilinhalt inhalt;
    std::FILE* datei = fmemopen(const_cast<char*>(text.data()), text.size(), "r");
    grund = LeseProfildatei(datei, inhalt);
    std::fclose(datei);
    return inhalt;
}

Profilinhalt Importiere(const std::string& koordinaten, Importergebnis& ergebnis,
                        std::vector<std::pair<std::string, std::string>> polaren = {},
                        double re = 0) {
    Importauftrag auftrag;
    auftrag.m_Koordinatendatei = "test.dat";
    auftrag.m_Koordinaten = koordinaten;
    auftrag.m_Polaren = std::move(polaren);
    auftrag.m_Re = re;
    const std::string grund = ImportiereProfil(auftrag, ergebnis);
    EXPECT_EQ(grund, "");
    std::string lesegrund;
    Profilinhalt inhalt = LeseZurueck(ergebnis.m_Profiltext, lesegrund);
    EXPECT_EQ(lesegrund, "") << ergebnis.m_Profiltext.substr(0, 200);
    return inhalt;
}

// The largest gap between the contour fits of two contours, sampled within every segment.
double FitAbstand(const Punktfeld& a, int na, const Punktfeld& b, int nb) {
    auto fit = [](const Punktfeld& p, int n, std::vector<double>& ka, std::vector<double>& kb,
                  std::vector<double>& kc) {
        ka.assign(static_cast<std::size_t>(n) + 1, 0);
        kb = ka;
        kc = ka;
        Konturfit(n, p.data(), ka.data(), kb.data(), kc.data());
    };
    std::vector<double> a1;
    std::vector<double> b1;
    std::vector<double> c1;
    std::vector<double> a2;
    std::vector<double> b2;
    std::vector<double> c2;
    fit(a, na, a1, b1, c1);
    fit(b, nb, a2, b2, c2);
    auto wert = [](const Punktfeld& p, int n, const std::vector<double>& ka,
                   const std::vector<double>& kb, const std::vector<double>& kc, double x) {
        int k = 1;
        while (k < n - 1 && x > p[static_cast<std::size_t>(k) + 1].x) {
            ++k;
        }
        auto i = static_cast<std::size_t>(k);
        return ka[i] * std::sqrt(x) + kb[i] * x + kc[i];
    };
    double groesster = 0;
    for (int i = 0; i <= 4000; ++i) {
        const double x = i / 4000.0;
        groesster =
            std::max(groesster, std::fabs(wert(a, na, a1, b1, c1, x) - wert(b, nb, a2, b2, c2, x)));
    }
    return groesster;
}

} // namespace

// Both layouts of the symmetric NACA 0012 give the same file, and its points lie on the
// formula's thickness at the program's x values: the resampling is accurate, not just stable.
TEST(Profilimport, BeideFormateTreffenDieFormel) {
    const Naca n{0, 0, 0.12};
    std::vector<Punkt> oben;
    std::vector<Punkt> unten;
    NacaSeiten(n, 61, oben, unten);
    Importergebnis selig;
    Importergebnis lednicer;
    const Profilinhalt p = Importiere(Selig(oben, unten), selig);
    Importiere(Lednicer(oben, unten), lednicer);
    EXPECT_EQ(selig.m_Profiltext.substr(selig.m_Profiltext.find('\n')),
              lednicer.m_Profiltext.substr(lednicer.m_Profiltext.find('\n')));
    EXPECT_TRUE(selig.m_Hinweise.empty()) << "a normalised file is not reported as moved";
    ASSERT_EQ(p.m_AnzahlKontur1, 60);
    ASSERT_EQ(p.m_AnzahlKontur2, 60);
    EXPECT_EQ(p.m_Kontur1[1].x, 0);
    EXPECT_EQ(p.m_Kontur1[60].x, 1);
    for (int k = 1; k <= 60; ++k) {
        const Punkt& o = p.m_Kontur1[static_cast<std::size_t>(k)];
        const Punkt& u = p.m_Kontur2[static_cast<std::size_t>(k)];
        EXPECT_EQ(o.x, u.x);
        // 5e-5: makima through 61 cosine stations (about 1.5e-5) plus the 6 written decimals.
        EXPECT_NEAR(o.y, Dicke(n, o.x), 5e-5) << "x " << o.x;
        EXPECT_NEAR(u.y, -Dicke(n, o.x), 5e-5) << "x " << o.x;
    }
    EXPECT_EQ(selig.m_Profiltext.rfind("* Testprofil, test.dat, Kontur ohne Polaren\n", 0), 0U);
}

// Moved, turned and scaled coordinates come back onto the unit chord, and say so; for the
// cambered airfoil the import does not depend on the position it was given in.
TEST(Profilimport, GedrehteKoordinatenWerdenNormiert) {
    Importergebnis gerade;
    const Profilinhalt g = Importiere(SeligNaca({0, 0, 0.12}), gerade);
    Importergebnis gedreht;
    const Profilinhalt d = Importiere(SeligNaca({0, 0, 0.12}, 61, {0.3, 150, 12, -4}), gedreht);
    ASSERT_EQ(gedreht.m_Hinweise.size(), 1U);
    EXPECT_NE(gedreht.m_Hinweise[0].find("Sehnenlänge 150"), std::string::npos);
    EXPECT_LT(FitAbstand(g.m_Kontur1, 60, d.m_Kontur1, 60), 1e-5);
    EXPECT_LT(FitAbstand(g.m_Kontur2, 60, d.m_Kontur2, 60), 1e-5);

    Importergebnis erste;
    const Profilinhalt a = Importiere(SeligNaca({0.04, 0.4, 0.12}, 61, {-0.2, 3, 1, 1}), erste);
    std::vector<Punkt> oben(a.m_Kontur1.begin() + 1, a.m_Kontur1.begin() + 61);
    std::vector<Punkt> unten(a.m_Kontur2.begin() + 1, a.m_Kontur2.begin() + 61);
    Importergebnis zweite;
    const Profilinhalt b = Importiere(Selig(oben, unten, {0.5, 2, -3, 2}), zweite);
    // 3e-4: the second import resamples the first one's rounded points once more, and the fit
    // through the nose's closely spaced points magnifies that there.
    EXPECT_LT(FitAbstand(a.m_Kontur1, 60, b.m_Kontur1, 60), 3e-4);
    EXPECT_LT(FitAbstand(a.m_Kontur2, 60, b.m_Kontur2, 60), 3e-4);
}

// A cambered NACA section drawn on the chord (0, 0)-(1, 0): its point farthest from the
// trailing edge lies on the upper side just ahead of and above (0, 0), so the chord an analysis
// program takes is turned against the file's. The file keeps its frame and the import says by
// how much; --sehne xfoil puts it on that line instead.
TEST(Profilimport, AbweichendeSehneWirdGenannt) {
    std::vector<Punkt> oben;
    std::vector<Punkt> unten;
    NacaSeiten({0.04, 0.4, 0.12}, 61, oben, unten);
    Punkt fernster = oben[0];
    for (const auto* seite : {&oben, &unten}) {
        for (const Punkt& p : *seite) {
            if (std::hypot(1 - p.x, p.y) > std::hypot(1 - fernster.x, fernster.y)) {
                fernster = p;
            }
        }
    }
    const double winkel = std::atan2(-fernster.y, 1 - fernster.x) * 180 / kPi;
    ASSERT_LT(winkel, -0.1) << "the fixture's leading edge lies above the chord";

    Importergebnis datei;
    const Profilinhalt d = Importiere(Selig(oben, unten), datei);
    ASSERT_EQ(datei.m_Hinweise.size(), 1U);
    const std::string& hinweis = datei.m_Hinweise[0];
    EXPECT_NE(hinweis.find("weicht von der Linie Vorderkante–Hinterkante ab"), std::string::npos)
        << hinweis;
    const std::size_t grad = hinweis.find(" Grad;");
    ASSERT_NE(grad, std::string::npos) << hinweis;
    const std::size_t von = hinweis.rfind(' ', grad - 1) + 1;
    // 1e-3 degrees: the leading edge is the file's own point; the angle is printed to three
    // significant digits.
    EXPECT_NEAR(std::stod(hinweis.substr(von, grad - von)), winkel, 1e-3);
    EXPECT_NEAR(d.m_Kontur1[1].y, 0, 1e-6) << "kept in the file's frame: the nose stays at 0";

    Importauftrag auftrag;
    auftrag.m_Koordinatendatei = "test.dat";
    auftrag.m_Koordinaten = Selig(oben, unten);
    auftrag.m_Sehne = Sehnenwahl::Vorderkante;
    Importergebnis gedreht;
    ASSERT_EQ(ImportiereProfil(auftrag, gedreht), "");
    ASSERT_EQ(gedreht.m_Hinweise.size(), 1U);
    EXPECT_NE(gedreht.m_Hinweise[0].find("um " + Formatiere("%.4g", -winkel) + " Grad gedreht"),
              std::string::npos)
        << gedreht.m_Hinweise[0];

    Importergebnis symmetrisch;
    Importiere(SeligNaca({0, 0, 0.12}), symmetrisch);
    EXPECT_TRUE(symmetrisch.m_Hinweise.empty()) << "a symmetric section's chord is its own";
}

// Each example profile's own points, written as a coordinate file and imported again, give the
// same contour fit: the import is the inverse of the export the examples were made with.
TEST(Profilimport, BeispieleReproduzierenIhrenKonturfit) {
    int gepruefte = 0;
    for (const auto& eintrag : std::filesystem::directory_iterator(RUVEK_BEISPIELE)) {
        if (eintrag.path().extension() != ".pro") {
            continue;
        }
        std::FILE* datei = std::fopen(eintrag.path().c_str(), "r");
        ASSERT_NE(datei, nullptr);
        Profilinhalt original;
        ASSERT_EQ(LeseProfildatei(datei, original), "");
        std::fclose(datei);
        std::vector<Punkt> oben(original.m_Kontur1.begin() + 1,
                                original.m_Kontur1.begin() + 1 + original.m_AnzahlKontur1);
        std::vector<Punkt> unten(original.m_Kontur2.begin() + 1,
                                 original.m_Kontur2.begin() + 1 + original.m_AnzahlKontur2);
        Importergebnis ergebnis;
        const Profilinhalt neu = Importiere(Selig(oben, unten), ergebnis);
        SCOPED_TRACE(eintrag.path().filename().string());
        EXPECT_LT(FitAbstand(original.m_Kontur1, original.m_AnzahlKontur1, neu.m_Kontur1,
                             neu.m_AnzahlKontur1),
                  1e-4);
        EXPECT_LT(FitAbstand(original.m_Kontur2, original.m_AnzahlKontur2, neu.m_Kontur2,
                             neu.m_AnzahlKontur2),
                  1e-4);
        ++gepruefte;
    }
    EXPECT_GE(gepruefte, 3);
}

namespace {

// A polar with stall at -12 and +13 degrees: lift straight between, falling beyond.
double Ca(double a) {
    if (a > 13) {
        return 1.7 - 0.08 * (a - 13);
    }
    if (a < -12) {
        return -0.8 + 0.08 * (-12 - a);
    }
    return 0.1 * a + 0.4;
}

double Cw(double a) {
    return 0.01 + 0.0002 * a * a;
}

std::string Polarzeilen(double von, double bis, double (*ca)(double)) {
    std::string text;
    const int schritte = static_cast<int>(std::lround((bis - von) / 0.5));
    for (int i = 0; i <= schritte; ++i) {
        const double a = von + 0.5 * i;
        char zeile[120];
        std::snprintf(zeile, sizeof zeile,
                      "  %7.3f  %7.4f  %8.5f  0.00500  -0.1000  0.5000  1.0000\n", a, ca(a), Cw(a));
        text += zeile;
    }
    return text;
}

std::string Kopf(const char* programm, const char* re) {
    return std::string(" ") + programm +
           "\n\n Calculated polar for: Testprofil\n\n 1 1 Reynolds number fixed          Mach "
           "number fixed\n\n xtrf =   1.000 (top)        1.000 (bottom)\n Mach =   0.000     "
           "Re =     " +
           re +
           " e 6     Ncrit =   9.000\n\n   alpha    CL        CD       CDp       CM     Top_Xtr  "
           "Bot_Xtr\n  ------ -------- --------- --------- -------- -------- --------\n";
}

std::string Xfoilpolare(double (*ca)(double) = Ca) {
    return Kopf("XFOIL         Version 6.99", "0.200") + Polarzeilen(-20, 24, ca);
}

// Lift that keeps rising past 13 degrees nearly as steeply as before: no stall on the positive
// side. (A lift that only levels off at the end of the sweep counts as stalled there.)
double OhnePositivenStall(double a) {
    return a > 13 ? 1.7 + 0.08 * (a - 13) : Ca(a);
}

// Lift that levels off past 13 degrees to a tenth of its slope and the sweep ends: the stall
// point is the end of the sweep, with a note.
double EbenerStall(double a) {
    return a > 13 ? 1.7 + 0.01 * (a - 13) : Ca(a);
}

} // namespace

// A lift that levels off at the end of the sweep is taken as stalled there, and the import
// says so.
TEST(Profilimport, EbenerAuftriebAmEndeIstDerStallPunkt) {
    Importergebnis ergebnis;
    Importiere(SeligNaca({0.04, 0.4, 0.12}), ergebnis, {{"polare.txt", Xfoilpolare(EbenerStall)}});
    ASSERT_FALSE(ergebnis.m_Profiltext.empty());
    ASSERT_FALSE(ergebnis.m_Hinweise.empty());
    EXPECT_NE(ergebnis.m_Hinweise.back().find("fällt nach 24.00 Grad nur wenig ab"),
              std::string::npos)
        << ergebnis.m_Hinweise.back();
}

// A polar save file: the analysed rows between the stall points, Viterna–Corrigan beyond them
// to ±90 degrees, continuous at the stall points, and a comment line naming the source.
TEST(Profilimport, PolareWirdBisNeunzigGradFortgesetzt) {
    Importergebnis ergebnis;
    const Profilinhalt p =
        Importiere(SeligNaca({0.04, 0.4, 0.12}), ergebnis, {{"polare.txt", Xfoilpolare()}});
    const std::string kommentar = ergebnis.m_Profiltext.substr(0, ergebnis.m_Profiltext.find('\n'));
    EXPECT_EQ(kommentar,
              "* Testprofil, polare.txt Re=2e5 Ncrit=9, Viterna bis +-90 Grad cDmax 1.29");
    EXPECT_LE(kommentar.size(), kKommentarMax);
    ASSERT_GT(p.m_AnzahlAuftrieb, 60);
    ASSERT_EQ(p.m_AnzahlWiderstand, p.m_AnzahlAuftrieb);
    const int n = p.m_AnzahlAuftrieb;
    EXPECT_EQ(p.m_Auftrieb[1].x, -90);
    EXPECT_EQ(p.m_Auftrieb[static_cast<std::size_t>(n)].x, 90);
    EXPECT_EQ(p.m_Auftrieb[static_cast<std::size_t>(n)].y, 0); // a flat plate across the flow
    EXPECT_NEAR(p.m_Widerstand[static_cast<std::size_t>(n)].y, 1.29, 1e-9);
    for (int k = 1; k <= n; ++k) {
        const Punkt& ca = p.m_Auftrieb[static_cast<std::size_t>(k)];
        if (ca.x >= -12 && ca.x <= 13) {
            EXPECT_NEAR(ca.y, Ca(ca.x), 1e-4) << "analysed row at " << ca.x;
        }
        if (k > 1) {
            const Punkt& vorher = p.m_Auftrieb[static_cast<std::size_t>(k) - 1];
            EXPECT_LT(std::fabs(ca.y - vorher.y), 0.35)
                << "a jump between " << vorher.x << " and " << ca.x;
        }
    }
}

// The usual sweep of -6 to 16 degrees stops before negative stall: its lowest angle is taken
// as the stall point there, said on stderr and in the comment line; the positive side keeps its
// rule (stall at 13 degrees here).
TEST(Profilimport, NegativeSeiteEndetVorDemStall) {
    Importergebnis ergebnis;
    const Profilinhalt p = Importiere(
        SeligNaca({0.04, 0.4, 0.12}), ergebnis,
        {{"polare.txt", Kopf("XFOIL         Version 6.99", "0.200") + Polarzeilen(-6, 16, Ca)}});
    ASSERT_FALSE(ergebnis.m_Profiltext.empty());
    ASSERT_FALSE(ergebnis.m_Hinweise.empty());
    EXPECT_NE(ergebnis.m_Hinweise.back().find("endet auf der negativen Seite bei -6.00 Grad"),
              std::string::npos)
        << ergebnis.m_Hinweise.back();
    const std::string kommentar = ergebnis.m_Profiltext.substr(0, ergebnis.m_Profiltext.find('\n'));
    // The name goes before the source when both do not fit.
    EXPECT_EQ(kommentar, "* Testprofil, Re=2e5 Ncrit=9, Viterna cDmax 1.29, Stall -6.0 angenommen");
    EXPECT_LE(kommentar.size(), kKommentarMax);
    ASSERT_GT(p.m_AnzahlAuftrieb, 20);
    EXPECT_EQ(p.m_Auftrieb[1].x, -90);
    for (int k = 1; k <= p.m_AnzahlAuftrieb; ++k) {
        const Punkt& ca = p.m_Auftrieb[static_cast<std::size_t>(k)];
        if (ca.x >= -6 && ca.x <= 13) {
            EXPECT_NEAR(ca.y, Ca(ca.x), 1e-4) << "analysed row at " << ca.x;
        }
    }
    EXPECT_EQ(p.m_Auftrieb[static_cast<std::size_t>(p.m_AnzahlAuftrieb)].x, 90);

    Importauftrag auftrag;
    auftrag.m_Koordinatendatei = "test.dat";
    auftrag.m_Koordinaten = SeligNaca({0.04, 0.4, 0.12});
    auftrag.m_Polaren = {
        {"polare.txt", Kopf("XFOIL         Version 6.99", "0.200") + Polarzeilen(0, 16, Ca)}};
    EXPECT_NE(ImportiereProfil(auftrag, ergebnis).find("keinen Stall-Punkt auf der negativen"),
              std::string::npos)
        << "a sweep that starts at 0 degrees has no negative side to assume a stall on";
}

// The airfoil's name is cut at a word boundary, never inside a parenthesis.
TEST(Profilimport, NameImKommentarEndetAnEinerWortgrenze) {
    struct Fall {
        const char* name;
        const char* polare;
        const char* beginn;
    };
    const Fall faelle[] = {
        {"SD7062 (13.9%)", "sd7062_pos.pol", "* SD7062, sd7062_pos Re=2e5"},
        {"E387 (9%)", "e387.pol", "* E387 (9%), e387.pol Re=2e5"},
        {"Eppler 387 low Reynolds number airfoil", "e387.pol", "* Eppler 387 low, e387.pol Re"},
        // One word longer than the room: there is no boundary to cut at.
        {"Wortmann-FX-63-137-Sonderausfuehrung", "fx.pol", "* Wortmann-FX-63-1, fx.pol Re"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        std::string koordinaten = SeligNaca({0.04, 0.4, 0.12});
        koordinaten.replace(0, koordinaten.find('\n'), f.name);
        Importergebnis ergebnis;
        Importiere(koordinaten, ergebnis, {{f.polare, Xfoilpolare()}});
        const std::string kommentar =
            ergebnis.m_Profiltext.substr(0, ergebnis.m_Profiltext.find('\n'));
        EXPECT_EQ(kommentar.rfind(f.beginn, 0), 0U) << kommentar;
        EXPECT_LE(kommentar.size(), kKommentarMax);
    }
}

// Several Reynolds numbers in one export: --re takes the nearest and says so; without it the
// choice is refused.
TEST(Profilimport, ReynoldszahlWirdGewaehlt) {
    const std::string zwei = Kopf("xflr5 v6.47", "0.100") + Polarzeilen(-20, 24, Ca) + "\n" +
                             Kopf("xflr5 v6.47", "0.500") + Polarzeilen(-20, 24, Ca);
    Importergebnis ergebnis;
    Importiere(SeligNaca({0, 0, 0.12}), ergebnis, {{"alle.txt", zwei}}, 3e5);
    ASSERT_EQ(ergebnis.m_Hinweise.size(), 1U);
    EXPECT_EQ(ergebnis.m_Hinweise[0], "Keine Polare für Re = 3e5; verwendet wird die nächste, "
                                      "Re = 5e5 (vorhanden: 1e5, 5e5)");
    Importauftrag auftrag;
    auftrag.m_Koordinatendatei = "test.dat";
    auftrag.m_Koordinaten = SeligNaca({0, 0, 0.12});
    auftrag.m_Polaren = {{"alle.txt", zwei}};
    EXPECT_EQ(ImportiereProfil(auftrag, ergebnis),
              "alle.txt: Die Polaren gelten für mehrere Reynoldszahlen (1e5, 5e5); --re wählt "
              "eine davon");
}

// Every input that cannot be used is refused with its file, its line and the reason.
TEST(Profilimport, UnbrauchbareEingabenNennenZeileUndGrund) {
    std::vector<Punkt> oben;
    std::vector<Punkt> unten;
    NacaSeiten({0, 0, 0.12}, 31, oben, unten);
    const std::string gut = Selig(oben, unten);
    std::string textzeile = gut;
    textzeile.insert(textzeile.find('\n', 100) + 1, "0.5 abc\n");
    std::vector<Punkt> offen = unten;
    offen.resize(20); // the lower side stops at mid-chord
    std::vector<Punkt> gekreuzt = unten;
    for (std::size_t i = 10; i < 20; ++i) {
        gekreuzt[i].y = 0.2; // the lower side swings above the upper side
    }
    std::vector<Punkt> kurzUnten(unten.begin(), unten.begin() + 5);
    kurzUnten.push_back(unten.back());
    std::vector<Punkt> dick = oben;
    dick[15].y = 6.3e6; // a contour line that lost its separator
    const std::string unendlichesRe = [] {
        std::string t = Xfoilpolare();
        return t.replace(t.find("0.200 e 6"), 9, "1e300 e 9");
    }();
    const std::string hohesNcrit = [] {
        std::string t = Xfoilpolare();
        return t.replace(t.find("Ncrit =   9.000"), 15, "Ncrit =  99.000");
    }();
    struct Fall {
        const char* name;
        std::string koordinaten;
        std::string polare;
        std::string erwartet;
    };
    const Fall faelle[] = {
        {"keine Zahlen", textzeile, "", "test.dat: Zeile 7 enthält keine zwei Zahlen"},
        {"leer", "Name\n", "", "test.dat: Die Datei enthält keine Koordinaten"},
        {"offen", Selig(oben, offen), "", "test.dat: Zeilen 2 und 51: die Kontur schließt nicht"},
        {"gekreuzt", Selig(oben, gekreuzt), "", "Ober- und Unterseite kreuzen sich"},
        {"zu wenige", Selig(oben, kurzUnten), "",
         "test.dat: Zeilen 32 bis 37: eine Seite hat nur 6 Punkte, mindestens 10 sind nötig"},
        {"Lednicer-Anzahl", Lednicer(oben, unten).replace(11, 3, "40."), "",
         "test.dat: Zeile 2: angekündigt sind 40 + 31 Punkte, die Datei enthält 62"},
        {"ohne Stall", gut, Xfoilpolare(OhnePositivenStall),
         "polare.txt: Zeile 100: die Polare hat keinen Stall-Punkt auf der positiven Seite"},
        {"Polare ohne Zahl", gut,
         Xfoilpolare().replace(Xfoilpolare().find("  -19.500"), 9, "  abc    "),
         "polare.txt: Zeile 13 enthält keine Zahlen, steht aber in der Polartabelle"},
        // NOLINTNEXTLINE(readability-suspicious-call-argument): the sides swapped is the case.
        {"auf dem Kopf", Selig(unten, oben), "", "die Kontur steht auf dem Kopf"},
        {"dicker als die Sehne", Selig(dick, unten), "",
         "die Kontur ist dicker, als die Sehne lang ist"},
        {"Re unendlich", gut, unendlichesRe,
         "polare.txt: Zeile 8: die Reynoldszahl ist keine positive Zahl bis 1e12"},
        {"Ncrit ausserhalb", gut, hohesNcrit,
         "polare.txt: Zeile 8: Ncrit liegt nicht zwischen 0 und 20"},
        {"ohne Tabelle", gut, "nichts\n",
         "polare.txt: Die Datei enthält keine Polare (keine Zeile mit alpha, CL und CD)"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Importauftrag auftrag;
        auftrag.m_Koordinatendatei = "test.dat";
        auftrag.m_Koordinaten = f.koordinaten;
        if (!f.polare.empty()) {
            auftrag.m_Polaren = {{"polare.txt", f.polare}};
        }
        Importergebnis ergebnis;
        const std::string grund = ImportiereProfil(auftrag, ergebnis);
        EXPECT_NE(grund, "");
        EXPECT_NE(grund.find(f.erwartet), std::string::npos) << grund;
        EXPECT_EQ(ergebnis.m_Profiltext, "");
    }
}

// The design point uses the engine's lookup; the best glide ratio is the largest at every
// angle of both polars, the data sheet's rule picks between them, and a profile without polars
// is refused.
TEST(Auslegungspunkt, GleitzahlUndBesterWinkel) {
    ProfilSpeicher speicher;
    const ProfilDaten p = speicher.LeseProfil(std::string(RUVEK_BEISPIELE) + "/naca4412.pro");
    ASSERT_EQ(p.m_Ersatzprofil, 0);
    Auslegungspunkt beste;
    ASSERT_EQ(BesteGleitzahl(p, beste), "");
    Auslegungspunkt punkt;
    for (int k = 1; k <= p.m_AnzahlAuftrieb; ++k) {
        const double a = p.m_Auftriebspunkte[k].x;
        ASSERT_EQ(BerechneAuslegungspunkt(p, a, punkt), "");
        EXPECT_LE(punkt.m_Gleitzahl, beste.m_Gleitzahl);
        EXPECT_NEAR(punkt.m_Ca, p.m_Auftriebspunkte[k].y, 1e-12) << "a tabulated angle";
    }
    ASSERT_EQ(BerechneAuslegungspunkt(p, beste.m_Alpha + 0.25, punkt), "");
    EXPECT_LE(punkt.m_Gleitzahl, beste.m_Gleitzahl);
    EXPECT_GT(beste.m_Gleitzahl, 20);
    EXPECT_NE(BerechneAuslegungspunkt(p, 95, punkt), "");

    // The data sheet's rule, for the dialog and the command line alike: no angle or 0 asks for
    // the best glide ratio, any other angle for the point there.
    ASSERT_NE(beste.m_Alpha, 5.0) << "the case below would not tell the two apart";
    Auslegungspunkt bei5;
    ASSERT_EQ(BerechneAuslegungspunkt(p, 5, bei5), "");
    const struct {
        const char* name;
        std::optional<double> alpha;
        const Auslegungspunkt& erwartet;
    } regel[] = {{"leer", std::nullopt, beste}, {"null", 0.0, beste}, {"fuenf", 5.0, bei5}};
    for (const auto& f : regel) {
        ASSERT_EQ(AuslegungspunktFuer(p, f.alpha, punkt), "") << f.name;
        EXPECT_EQ(punkt.m_Alpha, f.erwartet.m_Alpha) << f.name;
        EXPECT_EQ(punkt.m_Gleitzahl, f.erwartet.m_Gleitzahl) << f.name;
    }
    EXPECT_NE(AuslegungspunktFuer(p, 95.0, punkt), "") << "outside the polars";

    ProfilSpeicher ohne;
    const ProfilDaten k = ohne.LeseProfil(std::string(RUVEK_BEISPIELE) + "/naca0012_kontur.pro");
    EXPECT_EQ(BesteGleitzahl(k, beste),
              "Die Profildatei enthält keine Auftriebs- und Widerstandspolare.");
}

// xfoil reads its coordinate file's first line as two numbers when it can ("1 2 x", "1,2",
// "inf 3"), and then takes the name line as a point: such a name is written behind a word.
TEST(Xfoilskript, NamenszeileIstNieEineZahl) {
    struct Fall {
        const char* name;
        const char* eingabe;
        const char* zeile;
    };
    const Fall faelle[] = {
        {"gewoehnlich", "NACA 4412", "NACA 4412"},
        {"zweiZahlen", "1 2 x", "Profil 1 2 x"},
        {"komma", "1,2", "Profil 1,2"},
        {"vorzeichen", "-0.5 3", "Profil -0.5 3"},
        {"unendlich", "inf 3", "Profil inf 3"},
        {"nan", "NaN 1", "Profil NaN 1"},
        {"leer", "", "Profil"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(XfoilNamenszeile(f.eingabe), f.zeile) << f.name;
    }
}

// xfoil is asked only for Reynolds numbers its boundary layer can take: beyond them it prints
// without end.
TEST(Xfoilskript, ReynoldszahlInDenGrenzen) {
    for (const double re : {1e3, 2e5, 1e8}) {
        Xfoilsweep s;
        s.m_Re = re;
        EXPECT_EQ(PruefeSweep(s), "") << re;
    }
    for (const double re : {999.0, 1.01e8, 1e300, 0.0, -1.0}) {
        Xfoilsweep s;
        s.m_Re = re;
        EXPECT_EQ(PruefeSweep(s), "Die Reynoldszahl muss zwischen 1e3 und 1e8 liegen.") << re;
    }
}
