// Section geometry: one contour segment, the chord probe and the whole section with its export.
//
// Segment protocols and export lines were computed with python3 (math.sqrt, math.trunc, "%.2f",
// x stepped by repeated addition as the drawing does); they are exact. The exported section is
// checked against a fit of the example profile computed here on its own (a 3 x 3 elimination
// in long double from the file's points), so a fault in the program's fit, in the choice of the
// segment's curve, in the millimetre scale or in the step count shows.

#include "SchnittBeispiel.h"

#include "platform/SkriptMeldungen.h"
#include "platform/Text.h"

#include <array>
#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

namespace {

using namespace schnitt_test;

class Schnitt : public ::testing::Test {
protected:
    std::vector<std::string> Zeilen(const std::string& name) {
        std::vector<std::string> zeilen;
        for (const auto& a : m_DC.Aufrufe()) {
            if (a.m_Name == name) {
                zeilen.push_back(a.Zeile());
            }
        }
        return zeilen;
    }
    // The section at half the tip radius, centred on the screen page at 1:m_Massstab.
    void ZeichneMittlerenSchnitt(double grad = 0) {
        m_Rad->ZeichneSchnitt(0.5 * m_Rad->m_Radius, grad, 1000, -1500, 1);
    }

    Beispiel m_Beispiel;
    CAufzeichnungsDC m_DC = CAufzeichnungsDC::Bildschirm();
    std::unique_ptr<CBerechneRad> m_Rad = m_Beispiel.Rad(m_DC);
    Profilordner m_Temp{"ruvek-schnitt"};
};

// --- one segment ------------------------------------------------------------------------

struct Abschnittsfall {
    const char* name;
    double x0, x1, s, a, b, c, schritte;
    const char* protokoll;
};

const Abschnittsfall kAbschnitte[] = {
    {"ZweiSchritte", 0, 0.5, 1000, 0.1, 0.2, 0.01, 2,
     "MoveTo 0 10\nLineTo 250 110\nLineTo 500 180\n"},
    // Toward zero: -10.5 gives -10, -81.2 gives -81.
    {"NegativeOrdinaten", 0, 0.5, 1000, -0.1, 0, -0.0105, 2,
     "MoveTo 0 -10\nLineTo 250 -60\nLineTo 500 -81\n"},
    // Ten additions of 0.1 stay below 1 (0.8999... gives 89), so an eleventh step follows.
    {"SummeBleibtUnterDemEnde", 0, 1, 100, 0, 0, 0, 10,
     "MoveTo 0 0\nLineTo 10 0\nLineTo 20 0\nLineTo 30 0\nLineTo 40 0\nLineTo 50 0\n"
     "LineTo 60 0\nLineTo 70 0\nLineTo 80 0\nLineTo 89 0\nLineTo 99 0\nLineTo 109 0\n"},
    {"RueckwaertsNurDerAnfang", 0.5, 0.3, 1000, 0.1, 0.2, 0.01, 10, "MoveTo 500 180\n"},
};

class Abschnitt : public Schnitt, public ::testing::WithParamInterface<Abschnittsfall> {};

TEST_P(Abschnitt, ZeichnetDenLinienzugDerKurve) {
    const auto& f = GetParam();
    m_DC.Leere();
    m_Rad->ZeichneKonturAbschnitt(f.x0, f.x1, f.s, f.a, f.b, f.c, f.schritte);
    EXPECT_EQ(m_DC.Protokoll(), f.protokoll);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Abschnitt, ::testing::ValuesIn(kAbschnitte),
                         [](const auto& info) { return std::string(info.param.name); });

// The drawing's step count does not matter to the export: always ten steps, and the start
// point; a backward segment exports its start point only.
TEST_F(Schnitt, AbschnittExportiertZehnSchritteInMillimetern) {
    const auto pfad = m_Temp / "abschnitt.txt";
    m_Rad->m_Daten->m_SchnittSpeichern = 1;
    m_Rad->m_Exportdatei = std::fopen(pfad.c_str(), "w");
    ASSERT_NE(m_Rad->m_Exportdatei, nullptr);
    m_Rad->ZeichneKonturAbschnitt(0, 0.5, 1000, 0.1, 0.2, 0.01, 2);
    m_Rad->ZeichneKonturAbschnitt(0.5, 0.3, 1000, 0.1, 0.2, 0.01, 50);
    std::fclose(m_Rad->m_Exportdatei);
    m_Rad->m_Exportdatei = nullptr;
    // Ten additions of 0.05 stay below 0.5 here as well: twelve lines for this segment.
    EXPECT_EQ(Inhalt(pfad), "0.00  1.00\n5.00  4.24\n10.00  6.16\n15.00  7.87\n20.00  9.47\n"
                            "25.00  11.00\n30.00  12.48\n35.00  13.92\n40.00  15.32\n"
                            "45.00  16.71\n50.00  18.07\n55.00  19.42\n"
                            "50.00  18.07\n");
}

// The large print draws segments while the record still asks for an export; only a file
// opened by the section drawing may be written.
TEST_F(Schnitt, AbschnittOhneOffeneDateiSchreibtNichts) {
    const auto pfad = m_Temp / "nie.txt";
    ASSERT_TRUE(SetzeSchnittDatei(*m_Rad->m_Daten, pfad.string()));
    m_Rad->m_Daten->m_SchnittSpeichern = 1;
    m_Rad->ZeichneKonturAbschnitt(0, 0.5, 1000, 0.1, 0.2, 0.01, 50);
    EXPECT_FALSE(fs::exists(pfad));
    EXPECT_EQ(m_Rad->m_Daten->m_SchnittSpeichern, 1);
}

// A segment shorter than the rounding of its start would never reach its end by adding its
// step; the walk must end anyway.
TEST_F(Schnitt, WinzigerAbschnittEndet) {
    m_DC.Leere();
    m_Rad->ZeichneKonturAbschnitt(0.3, std::nextafter(0.3, 1.0), 1000, 0, 0, 0, 50);
    EXPECT_LE(m_DC.Aufrufe("LineTo").size(), 52u);
}

// --- the chord probe ------------------------------------------------------------------------

TEST_F(Schnitt, SehnenpunktYFolgtDerTransformUndLaesstDiePositionStehen) {
    m_Rad->SetzeDrehwinkel(30);
    m_Rad->SetzeUrsprung(77, -1000);
    m_DC.MoveTo(5, 6);
    m_DC.Leere();
    // trunc(0.37 * 1000) = 370; 370 * sin(30) is 184.9999998 with the program's pi.
    EXPECT_EQ(m_Rad->SehnenpunktY(0.37, 1000), -815);
    m_Rad->SetzeDrehwinkel(270);
    m_Rad->SetzeUrsprung(500, -708);
    EXPECT_EQ(m_Rad->SehnenpunktY(0.5, 1234.5), -1325); // -708 - trunc(617.25)
    EXPECT_TRUE(m_DC.Aufrufe().empty());
    EXPECT_EQ(m_DC.GetCurrentPosition(), (CPoint{5, 6}));
}

// Only compared with the page's bottom: out of range counts as far off the page, not as a
// converted value with undefined result.
TEST_F(Schnitt, SehnenpunktYAusserhalbDesZahlbereichs) {
    m_Rad->SetzeDrehwinkel(270);
    m_Rad->SetzeUrsprung(0, -1000);
    EXPECT_EQ(m_Rad->SehnenpunktY(1, 1e300), std::numeric_limits<int>::min());
    EXPECT_EQ(m_Rad->SehnenpunktY(std::numeric_limits<double>::quiet_NaN(), 100),
              std::numeric_limits<int>::min());
    m_Rad->SetzeDrehwinkel(90);
    EXPECT_EQ(m_Rad->SehnenpunktY(1, 1e300), std::numeric_limits<int>::max());
}

// --- the whole section ----------------------------------------------------------------------

// The curve y = A·√x + B·x + C through three points, by elimination in long double.
std::array<long double, 3> KurveDurch(const Punkt& p, const Punkt& q, const Punkt& r) {
    long double m[3][4] = {{std::sqrt((long double)p.x), (long double)p.x, 1, (long double)p.y},
                           {std::sqrt((long double)q.x), (long double)q.x, 1, (long double)q.y},
                           {std::sqrt((long double)r.x), (long double)r.x, 1, (long double)r.y}};
    for (int i = 0; i < 3; ++i) {
        // The leading edge has x = 0, so the rows must be swapped for a usable pivot.
        int groesste = i;
        for (int j = i + 1; j < 3; ++j) {
            if (std::fabs(m[j][i]) > std::fabs(m[groesste][i])) {
                groesste = j;
            }
        }
        std::swap(m[i], m[groesste]);
        for (int j = i + 1; j < 3; ++j) {
            long double f = m[j][i] / m[i][i];
            for (int k = i; k < 4; ++k) {
                m[j][k] -= f * m[i][k];
            }
        }
    }
    std::array<long double, 3> abc{};
    for (int i = 2; i >= 0; --i) {
        long double s = m[i][3];
        for (int k = i + 1; k < 3; ++k) {
            s -= m[i][k] * abc[static_cast<std::size_t>(k)];
        }
        abc[static_cast<std::size_t>(i)] = s / m[i][i];
    }
    return abc;
}

// The export lines of one contour: segment k uses the curve through points k, k + 1, k + 2
// (the last two segments the curve of the third from last), or the straight line through its
// two points when the contour has fewer than four; x stepped in tenths of the segment.
void ErwarteteZeilen(const std::vector<Punkt>& p, double mm,
                     std::vector<std::array<double, 2>>& aus) {
    const int n = static_cast<int>(p.size()) - 1;
    for (int k = 1; k <= n - 1; ++k) {
        std::array<long double, 3> abc{};
        if (n >= 4) {
            const int f = std::min(k, n - 3);
            abc = KurveDurch(p[f], p[f + 1], p[f + 2]);
        } else {
            abc[1] = ((long double)p[k + 1].y - p[k].y) / ((long double)p[k + 1].x - p[k].x);
            abc[2] = p[k].y - p[k].x * abc[1];
        }
        auto y = [&](double x) {
            return static_cast<double>(abc[0] * std::sqrt((long double)x) + abc[1] * x + abc[2]);
        };
        const double x0 = p[k].x;
        const double x1 = p[k + 1].x;
        aus.push_back({x0 * mm, y(x0) * mm});
        const double dx = (x1 - x0) / 10;
        for (double x = x0; x < x1;) {
            x = x + dx;
            aus.push_back({x * mm, y(x) * mm});
        }
    }
}

// Every line is "x  y" in fixed point with two decimals and a line feed, whatever the locale.
// "%.2f" of a finite number: an optional minus, digits, a point and exactly two digits.
bool FestkommaMitZweiStellen(const std::string& zahl) {
    std::size_t i = zahl.size() > 0 && zahl[0] == '-' ? 1 : 0;
    const std::size_t punkt = zahl.find('.');
    if (punkt == std::string::npos || punkt == i || zahl.size() != punkt + 3) {
        return false;
    }
    for (; i < zahl.size(); ++i) {
        if (i != punkt && !std::isdigit(static_cast<unsigned char>(zahl[i]))) {
            return false;
        }
    }
    return true;
}

std::vector<std::array<double, 2>> LeseExport(const std::string& text) {
    std::vector<std::array<double, 2>> werte;
    std::size_t anfang = 0;
    while (anfang < text.size()) {
        const std::size_t ende = text.find('\n', anfang);
        EXPECT_NE(ende, std::string::npos) << "letzte Zeile ohne Zeilenende";
        if (ende == std::string::npos) {
            break;
        }
        const std::string zeile = text.substr(anfang, ende - anfang);
        const std::size_t trenner = zeile.find("  ");
        const std::string x = zeile.substr(0, trenner);
        const std::string y = trenner == std::string::npos ? "" : zeile.substr(trenner + 2);
        EXPECT_TRUE(FestkommaMitZweiStellen(x) && FestkommaMitZweiStellen(y)) << zeile;
        werte.push_back({ZahlAusText(x.c_str(), nullptr), ZahlAusText(y.c_str(), nullptr)});
        anfang = ende + 1;
    }
    return werte;
}

// Two decimals are rounded to 0.005 mm; the two fits agree far below that.
constexpr double kExportToleranz = 0.0051;

void VergleicheExport(const std::string& text, const Konturen& k, double c) {
    std::vector<std::array<double, 2>> soll;
    ErwarteteZeilen(k.m_Oben, c * 0.1, soll);
    ErwarteteZeilen(k.m_Unten, c * 0.1, soll);
    const auto ist = LeseExport(text);
    ASSERT_EQ(ist.size(), soll.size());
    for (std::size_t i = 0; i < ist.size(); ++i) {
        EXPECT_NEAR(ist[i][0], soll[i][0], kExportToleranz) << "Zeile " << i + 1;
        EXPECT_NEAR(ist[i][1], soll[i][1], kExportToleranz) << "Zeile " << i + 1;
    }
}

TEST_F(Schnitt, ExportStimmtMitDerKonturImMassstabUeberein) {
    // The decimal point stays a point under a German locale.
    testhilfen::Gebietsschema deutsch(testhilfen::kDeutsch);
    if (!deutsch.Gesetzt()) {
        GTEST_SKIP() << testhilfen::kDeutsch << " ist nicht installiert";
    }
    const auto pfad = m_Temp / "schnitt.txt";
    RadDaten& d = *m_Rad->m_Daten;
    ASSERT_TRUE(SetzeSchnittDatei(d, pfad.string()));
    d.m_SchnittSpeichern = 1;
    d.m_Massstab = 2;
    ZeichneMittlerenSchnitt(37);
    EXPECT_EQ(d.m_SchnittSpeichern, 0);
    EXPECT_EQ(m_Rad->m_Exportdatei, nullptr);

    const double c = m_Rad->Fluegeltiefe(0.5 * m_Rad->m_Radius, 0) / 2;
    const std::string text = Inhalt(pfad);
    EXPECT_EQ(text.find('\r'), std::string::npos);
    VergleicheExport(text, LeseKonturen(fs::path(RUVEK_BEISPIELE) / "naca4412.pro"), c);
}

TEST_F(Schnitt, ExportIstEinmalig) {
    const auto pfad = m_Temp / "einmal.txt";
    RadDaten& d = *m_Rad->m_Daten;
    ASSERT_TRUE(SetzeSchnittDatei(d, pfad.string()));
    d.m_SchnittSpeichern = 0;
    ZeichneMittlerenSchnitt();
    EXPECT_FALSE(fs::exists(pfad)) << "without the flag no file is touched";

    d.m_SchnittSpeichern = 1;
    ZeichneMittlerenSchnitt();
    ASSERT_TRUE(fs::exists(pfad));
    std::ofstream(pfad) << "unveraendert";
    ZeichneMittlerenSchnitt();
    EXPECT_EQ(Inhalt(pfad), "unveraendert");
}

// A name that cannot be created, or none at all: the section is drawn as without an export,
// nothing is written, the request is used up, and a message says why.
struct Exportfehlerfall {
    const char* name;
    const char* datei; // in the test's folder; empty: no name
    const char* grund;
};

class ExportFehlt : public Schnitt, public ::testing::WithParamInterface<Exportfehlerfall> {};

TEST_P(ExportFehlt, SchnittWirdOhneExportGezeichnet) {
    RadDaten& d = *m_Rad->m_Daten;
    d.m_SchnittSpeichern = 0;
    ZeichneMittlerenSchnitt();
    const std::string ohneExport = m_DC.Protokoll();
    m_DC.Leere();

    CSkriptMeldungen meldungen;
    const auto& f = GetParam();
    const std::string name = f.datei[0] == '\0' ? "" : (m_Temp / f.datei).string();
    ASSERT_TRUE(SetzeSchnittDatei(d, name));
    d.m_SchnittSpeichern = 1;
    ZeichneMittlerenSchnitt();
    EXPECT_EQ(m_DC.Protokoll(), ohneExport);
    EXPECT_EQ(d.m_SchnittSpeichern, 0);
    ASSERT_EQ(meldungen.Texte().size(), 1u);
    EXPECT_NE(meldungen.Texte()[0].find(f.grund), std::string::npos) << meldungen.Texte()[0];
    EXPECT_TRUE(fs::is_empty(m_Temp.Pfad()));
}

INSTANTIATE_TEST_SUITE_P(Namen, ExportFehlt,
                         ::testing::Values(Exportfehlerfall{"VerzeichnisFehlt", "fehlt/schnitt.txt",
                                                            "Der Ordner ist nicht vorhanden."},
                                           Exportfehlerfall{"LeererName", "",
                                                            "kein Dateiname angegeben"}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without its profile file the engine draws the flat line along the chord; the export writes
// that line, the section that was drawn (the missing file has been reported already).
TEST(SchnittErsatzprofil, ExportDerSehnenlinie) {
    CSkriptMeldungen meldungen;
    Beispiel beispiel;
    ASSERT_TRUE(SetzeProfilDatei(beispiel.Daten(), "fehlt.pro"));
    Profilordner temp("ruvek-schnitt");
    const auto pfad = temp / "flach.txt";
    ASSERT_TRUE(SetzeSchnittDatei(beispiel.Daten(), pfad.string()));
    beispiel.Daten().m_SchnittSpeichern = 1;
    auto dc = CAufzeichnungsDC::Bildschirm();
    auto rad = beispiel.Rad(dc);
    ASSERT_EQ(meldungen.Texte().size(), 1u);
    const double r = 0.5 * rad->m_Radius;
    rad->ZeichneSchnitt(r, 0, 1000, -1500, 1);

    Konturen flach;
    flach.m_Oben = {{0, 0}, {0, 0}, {0.5, 0}, {1, 0}};
    flach.m_Unten = flach.m_Oben;
    VergleicheExport(Inhalt(pfad), flach, rad->Fluegeltiefe(r, 0));
}

// Steps per segment: 2 on the screen for the many small sections of the blade drawing, 10 on
// a printer and for the centred section. A segment has its step count of lines, or one more
// when the sum of the steps stays just below the segment's end. The leading edge of a
// section that is not centred lies at an eighth of the page width.
struct Schrittfall {
    const char* name;
    bool drucker;
    int zentriert;
    int schritte;
};

class Schritte : public ::testing::TestWithParam<Schrittfall> {};

TEST_P(Schritte, LinienJeAbschnittNachGeraetUndZentrierung) {
    const auto& f = GetParam();
    Beispiel beispiel;
    auto dc = f.drucker ? CAufzeichnungsDC::Drucker(202, 289) : CAufzeichnungsDC::Bildschirm();
    auto rad = beispiel.Rad(dc);
    rad->ZeichneSchnitt(0.5 * rad->m_Radius, 0, 1000, -1500, f.zentriert);
    if (f.zentriert == 0) {
        EXPECT_EQ(rad->m_UrsprungX, rad->m_SeitenBreite / 8);
        EXPECT_EQ(rad->m_UrsprungY, -1500);
    }
    std::vector<int> anzahl;
    for (const auto& a : dc.Aufrufe()) {
        if (a.m_Name == "MoveTo") {
            anzahl.push_back(0);
        } else if (a.m_Name == "LineTo") {
            ++anzahl.back();
        }
    }
    ASSERT_EQ(anzahl.size(), 2u * 59u); // 60 points per contour
    EXPECT_EQ(*std::min_element(anzahl.begin(), anzahl.end()), f.schritte);
    EXPECT_LE(*std::max_element(anzahl.begin(), anzahl.end()), f.schritte + 1);
}

INSTANTIATE_TEST_SUITE_P(Geraete, Schritte,
                         ::testing::Values(Schrittfall{"Bildschirm", false, 0, 2},
                                           Schrittfall{"BildschirmZentriert", false, 1, 10},
                                           Schrittfall{"Drucker", true, 0, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// A centred section turned by 90 degrees with a drawn chord of 200: the leading edge at
// (1000, -1600), the chord running up to (1000, -1400), its middle on (1000, -1500).
TEST_F(Schnitt, ZentrierterSchnittSenkrecht) {
    RadDaten& d = *m_Rad->m_Daten;
    const double tiefe = m_Rad->Fluegeltiefe(0.5 * m_Rad->m_Radius, 0);
    d.m_Massstab = tiefe / 200;
    for (int i = 0; i < 8 && tiefe / d.m_Massstab != 200; ++i) {
        d.m_Massstab = std::nextafter(d.m_Massstab, tiefe / d.m_Massstab > 200 ? 1e9 : 0.0);
    }
    ASSERT_EQ(tiefe / d.m_Massstab, 200);
    m_DC.Leere();
    ZeichneMittlerenSchnitt(90);
    EXPECT_EQ(m_Rad->m_UrsprungX, 1000);
    EXPECT_EQ(m_Rad->m_UrsprungY, -1600);
    const auto bewegungen = Zeilen("MoveTo");
    ASSERT_EQ(bewegungen.size(), 118u);
    EXPECT_EQ(bewegungen.front(), "MoveTo 1000 -1600"); // leading edge of contour 1
    EXPECT_EQ(bewegungen[59], "MoveTo 1000 -1600");     // and of contour 2
    // The trailing edge: the last point of contour 1, just before contour 2 begins.
    const auto& aufrufe = m_DC.Aufrufe();
    int moves = 0;
    for (std::size_t i = 0; i < aufrufe.size(); ++i) {
        if (aufrufe[i].m_Name == "MoveTo" && ++moves == 60) {
            EXPECT_EQ(aufrufe[i - 1].Zeile(), "LineTo 1000 -1400");
        }
    }
}

// A scale that is no positive number gives no section, but the request is still used up, and
// a message says that nothing was written.
TEST_F(Schnitt, UnbrauchbarerMassstabZeichntKeinenSchnitt) {
    CSkriptMeldungen meldungen;
    RadDaten& d = *m_Rad->m_Daten;
    const auto pfad = m_Temp / "nichts.txt";
    ASSERT_TRUE(SetzeSchnittDatei(d, pfad.string()));
    for (double massstab : {0.0, -2.0, std::numeric_limits<double>::quiet_NaN(),
                            std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(massstab);
        d.m_Massstab = massstab;
        d.m_SchnittSpeichern = 1;
        m_DC.Leere();
        ZeichneMittlerenSchnitt();
        EXPECT_TRUE(m_DC.Aufrufe().empty()) << m_DC.Protokoll();
        EXPECT_EQ(d.m_SchnittSpeichern, 0);
        EXPECT_FALSE(fs::exists(pfad));
        ASSERT_EQ(meldungen.Texte().size(), 1u);
        EXPECT_NE(meldungen.Texte()[0].find("Der Schnitt kann nicht gezeichnet werden."),
                  std::string::npos);
        meldungen.Leere();
    }
}

} // namespace
