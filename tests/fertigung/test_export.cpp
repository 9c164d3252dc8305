// The manufacturing export of the 500 W example: what each format holds, that a section of the
// sheet lies on the coordinates of the section drawing, that the solid is whole, and that no
// export writes where it must not.

#include "Exporthilfen.h"
#include "cad/DxfAusgabe.h"
#include "cad/Volumenmodell.h"
#include "cli/Befehle.h"
#include "fertigung/Blatttabelle.h"
#include "platform/qt/Fertigungssvg.h"
#include "platform/qt/Seitenausgabe.h"

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <QByteArray>
#include <QSvgRenderer>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace exporthilfen;

// The table: its header, one row per section mark of the blade drawing (the example's count 3
// gives hub and three steps) or per --schnitte step, the same numbers in CSV and JSON, and
// values that belong together.
TEST_F(ExportTest, BlatttabelleAlsCsvUndJson) {
    std::string kopf;
    const auto zeilen = Zahlen(Exportiere("csv"), kopf);
    EXPECT_EQ(kopf, "r_R,r_m,tiefe_m,tiefe_projiziert_m,einbauwinkel_grad,reynoldszahl,"
                    "schnelllaufzahl");
    ASSERT_EQ(zeilen.size(), 4U);
    EXPECT_NEAR(zeilen.front()[kLage], 0.1, 1e-7) << "the first mark is the hub";
    EXPECT_NEAR(zeilen.back()[kLage], 1, 1e-12) << "the last mark is the tip";
    for (const auto& z : zeilen) {
        ASSERT_EQ(z.size(), 7U);
        // r/R of a tip radius of 1.0064 m (the example's 500 W at 8 m/s).
        EXPECT_NEAR(z[kRadius], z[kLage] * zeilen.back()[kRadius], 1e-12);
        EXPECT_NEAR(z[kTiefeProjiziert], z[kTiefe] * std::cos(z[kWinkel] * 3.14159265 / 180),
                    1e-9 * z[kTiefe]);
        EXPECT_GT(z[kReynolds], 1e5);
        EXPECT_NEAR(z[kSchnelllauf], 6 * z[kLage], 1e-12);
    }
    EXPECT_GT(zeilen.front()[kTiefe], zeilen.back()[kTiefe]) << "the optimal blade tapers";
    EXPECT_GT(zeilen.front()[kWinkel], zeilen.back()[kWinkel]) << "and untwists to the tip";

    const std::string json = Exportiere("json");
    for (const char* name : kBlattspalten) {
        EXPECT_NE(json.find("\"" + std::string(name) + "\": "), std::string::npos) << name;
    }
    // Full precision: the JSON holds the CSV's text of every number.
    const std::string csv = LeseDatei("blatt.csv");
    std::istringstream erste(csv.substr(csv.find('\n') + 1));
    std::string lage;
    std::string feld;
    std::getline(erste, lage, ',');
    std::getline(erste, feld, ',');
    EXPECT_NE(json.find("\"r_m\": " + feld + ","), std::string::npos) << feld;
    EXPECT_GE(feld.size(), 17U) << "17 significant digits";
    // r/R and the local tip-speed ratio as the design defines them: the hub ratio 0.1 of the
    // data sheet (a single-precision field) was printed as 0.10000000149011612.
    EXPECT_EQ(lage, "0.1");
    EXPECT_NE(json.find("\"r_R\": 0.1,"), std::string::npos);
    std::vector<std::string> lagen;
    std::vector<std::string> schnelllauf;
    std::istringstream text(csv.substr(csv.find('\n') + 1));
    for (std::string zeile; std::getline(text, zeile);) {
        lagen.push_back(zeile.substr(0, zeile.find(',')));
        schnelllauf.push_back(zeile.substr(zeile.rfind(',') + 1));
    }
    EXPECT_EQ(lagen, (std::vector<std::string>{"0.1", "0.4", "0.7", "1"}));
    EXPECT_EQ(schnelllauf, (std::vector<std::string>{"0.6", "2.4", "4.2", "6"}));

    EXPECT_EQ(Tabelle({"--schnitte", "8"}).size(), 9U);
}

// The DXF read back with dxflib: one layer per section named by its r/R and one for the
// planform; each section a single closed polyline of true size (its length along x is the
// chord of the table), its chord and rotor-plane lines and its label.
TEST_F(ExportTest, DxfHatJeSchnittEineEbeneInWahrerGroesse) {
    const auto tabelle = Tabelle();
    Exportiere("dxf");
    DxfLeser leser;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in("blatt.dxf", &leser));
    ASSERT_EQ(leser.ebenen.size(), tabelle.size() + 2) << "layer 0, the sections, the planform";
    for (const auto& zeile : tabelle) {
        const std::string ebene = Schnittname(zeile[kLage]);
        SCOPED_TRACE(ebene);
        ASSERT_TRUE(leser.ebenen.contains(ebene));
        ASSERT_EQ(leser.linienzuege[ebene].size(), 1U);
        const Polylinie& kontur = leser.linienzuege[ebene][0];
        EXPECT_TRUE(kontur.geschlossen);
        EXPECT_GT(kontur.punkte.size(), 1000U) << "both contours in 10 steps per segment";
        EXPECT_NEAR(Ausdehnung(kontur, 0), zeile[kTiefe] * 1000, 1e-6);
        // NACA 4412 is 12 % thick.
        EXPECT_NEAR(Ausdehnung(kontur, 1) / Ausdehnung(kontur, 0), 0.12, 0.01);
        EXPECT_EQ(leser.linien[ebene], 2);
        ASSERT_EQ(leser.texte[ebene].size(), 1U);
        EXPECT_NE(leser.texte[ebene][0].find("r/R = "), std::string::npos);
    }
    ASSERT_EQ(leser.linienzuege[kGrundrissname].size(), 1U);
    const Polylinie& grundriss = leser.linienzuege[kGrundrissname][0];
    EXPECT_TRUE(grundriss.geschlossen);
    EXPECT_NEAR(Ausdehnung(grundriss, 0),
                (tabelle.back()[kRadius] - tabelle.front()[kRadius]) * 1000, 1e-6);
    // The optimal chord is widest a little outside the hub.
    EXPECT_GE(Ausdehnung(grundriss, 1), tabelle.front()[kTiefe] * 1000 - 1e-6);
    EXPECT_LE(Ausdehnung(grundriss, 1), tabelle.front()[kTiefe] * 1000 * 1.05);
}

// A section cut from the sheet lies on the section drawing at true size: every point of the
// drawing's coordinate export (two decimals) is a vertex of the DXF contour, up to rounding.
TEST_F(ExportTest, SchnittLiegtAufDerSchablone) {
    const auto tabelle = Tabelle();
    Exportiere("dxf");
    DxfLeser leser;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in("blatt.dxf", &leser));
    const auto& zeile = tabelle[1];
    char lage[32];
    std::snprintf(lage, sizeof lage, "%.17g", zeile[kLage]);
    auto e = Cli({"zeichne", "windrad500.rvk", "--anzeige", "schnitt", "--schnitt", lage,
                  "--massstab", "1", "--format", "protokoll", "--export-datei", "schnitt.txt"});
    ASSERT_EQ(e.status, kErfolg) << e.fehler;
    const Polylinie& kontur = leser.linienzuege[Schnittname(zeile[kLage])].at(0);
    // The contour in the sheet is shifted down the sheet; the leading edge is its origin.
    double y0 = 0;
    for (const auto& p : kontur.punkte) {
        if (p[0] == 0) {
            y0 = p[1];
            break;
        }
    }
    std::vector<std::array<double, 2>> schablone;
    std::istringstream zeilen(LeseDatei("schnitt.txt"));
    for (double x = 0, y = 0; zeilen >> x >> y;) {
        schablone.push_back({x, y});
    }
    ASSERT_GE(schablone.size(), 2U * 59U * 11U) << "both contours, 11 lines or more a segment";
    for (std::size_t i = 0; i < schablone.size(); ++i) {
        const auto [x, y] = schablone[i];
        double naechster = 1e300;
        for (const auto& p : kontur.punkte) {
            naechster = std::fmin(naechster, std::hypot(p[0] - x, p[1] - y0 - y));
        }
        // Two decimals round by 0.005 in each coordinate. The walk's last step may pass its
        // segment's end (the next line starts further back): that point lies on the segment's
        // curve beyond the end (or beyond the trailing edge), which the cut contour stops at,
        // a few hundredths off near the nose.
        const bool jenseits =
            (i + 1 < schablone.size() && schablone[i + 1][0] < x) || x > Ausdehnung(kontur, 0);
        ASSERT_LT(naechster, jenseits ? 0.05 : 0.0075) << x << " " << y;
    }
}

// The SVG, rendered by Qt's own renderer: a group per section named by its r/R whose contour
// has the chord's size in mm (the viewBox counts 0.1 mm), and the planform group.
TEST_F(ExportTest, SvgHatJeSchnittEineGruppeInMillimetern) {
    const auto tabelle = Tabelle();
    const std::string svg = Exportiere("svg");
    EXPECT_NE(svg.find("mm\" height=\""), std::string::npos) << "width in mm";
    SichereQtAnwendung();
    QSvgRenderer bild(QByteArray::fromStdString(svg));
    ASSERT_TRUE(bild.isValid());
    const double mmJeEinheit = std::strtod(svg.substr(svg.find("width=\"") + 7).c_str(), nullptr) /
                               bild.viewBoxF().width();
    EXPECT_NEAR(mmJeEinheit, 0.1, 1e-4);
    for (const auto& zeile : tabelle) {
        const QString id = QString::fromStdString(Schnittname(zeile[kLage]));
        ASSERT_TRUE(bild.elementExists(id)) << id.toStdString();
        // The group holds the rotor-plane line, which reaches past the chord when turned:
        // its height is the larger, its width at least the chord with the pen.
        const QRectF rahmen = bild.boundsOnElement(id);
        EXPECT_GE(rahmen.width() * mmJeEinheit, zeile[kTiefe] * 1000 - 0.1);
        EXPECT_LE(rahmen.width() * mmJeEinheit, zeile[kTiefe] * 1000 * 1.4 + 85);
    }
    ASSERT_TRUE(bild.elementExists(kGrundrissname));
    EXPECT_NEAR(bild.boundsOnElement(kGrundrissname).width() * mmJeEinheit,
                (tabelle.back()[kRadius] - tabelle.front()[kRadius]) * 1000, 0.3);
}

// The STEP file read back: one valid solid from hub to tip whose volume is the integral of the
// section areas over the span (trapezoids over 20 stations of a taper close to linear: the
// rule's error is far below the 2 % allowed).
TEST_F(ExportTest, StepIstEinGeschlossenerKoerperVonNabeZuSpitze) {
    const auto tabelle = Tabelle({"--schnitte", "20"});
    Exportiere("dxf", {"--schnitte", "20"});
    Exportiere("step", {"--schnitte", "20"});
    DxfLeser leser;
    DL_Dxf dxf;
    ASSERT_TRUE(dxf.in("blatt.dxf", &leser));
    double volumen = 0;
    for (std::size_t i = 0; i + 1 < tabelle.size(); ++i) {
        const double a0 = Flaeche(leser.linienzuege[Schnittname(tabelle[i][kLage])].at(0));
        const double a1 = Flaeche(leser.linienzuege[Schnittname(tabelle[i + 1][kLage])].at(0));
        volumen += (a0 + a1) / 2 * (tabelle[i + 1][kRadius] - tabelle[i][kRadius]) * 1000;
    }
    const Stepbefund befund = LiesStep("blatt.step");
    ASSERT_TRUE(befund.m_Gelesen);
    EXPECT_EQ(befund.m_Koerper, 1);
    EXPECT_TRUE(befund.m_Gueltig);
    EXPECT_NEAR(befund.m_ZMax - befund.m_ZMin,
                (tabelle.back()[kRadius] - tabelle.front()[kRadius]) * 1000, 1e-3);
    EXPECT_NEAR(befund.m_VolumenMm3 / volumen, 1, 0.02);

    // The loft is bounded: 101 sections are refused before the kernel starts.
    auto e = Cli(
        {"export", "windrad500.rvk", "--format", "step", "-o", "viele.step", "--schnitte", "100"});
    EXPECT_EQ(e.status, kUnbrauchbar);
    EXPECT_NE(e.fehler.find("höchstens 100 Schnitten"), std::string::npos) << e.fehler;
    EXPECT_FALSE(fs::exists("viele.step"));
}

// The binary STL is closed: with the vertices merged by their exact position, every edge
// belongs to exactly two triangles.
TEST_F(ExportTest, StlIstGeschlossen) {
    const std::string stl = Exportiere("stl");
    ASSERT_GE(stl.size(), 84U);
    std::uint32_t dreiecke = 0;
    std::memcpy(&dreiecke, stl.data() + 80, 4);
    ASSERT_EQ(stl.size(), 84U + 50U * dreiecke);
    ASSERT_GT(dreiecke, 1000U);
    EXPECT_EQ(OffeneKanten(stl), 0);
}

// A rotor of tens of metres (the example sized for 1 m/s: about 46 m across) meshes to a
// tolerance that grows with it: a bounded mesh in seconds instead of gigabytes, still closed.
TEST_F(ExportTest, StlEinesGrossenRotorsBleibtBegrenzt) {
    ASSERT_EQ(Cli({"datenblatt", "windrad500.rvk", "Windgeschwindigkeit=1"}).status, kErfolg);
    const std::string stl = Exportiere("stl");
    ASSERT_GE(stl.size(), 84U);
    std::uint32_t dreiecke = 0;
    std::memcpy(&dreiecke, stl.data() + 80, 4);
    EXPECT_EQ(stl.size(), 84U + 50U * dreiecke);
    EXPECT_GT(dreiecke, 1000U);
    EXPECT_LE(dreiecke, kStlHoechsteDreiecke);
    EXPECT_LT(stl.size(), 20U << 20U) << "a mesh finer than any cut of that size";
}

// Where an export must not write: the open design and its profile file (whatever the name),
// another existing file without --ueberschreiben, a folder; and an unusable design writes
// nothing. Each ends with 2 and leaves every file as it was.
TEST_F(ExportTest, SchreibtNieWoEsNichtDarf) {
    fs::create_symlink("windrad500.rvk", "zeiger.rvk");
    // A design elsewhere reads the profile beside it.
    fs::create_directory("weg");
    fs::copy_file("windrad500.rvk", "weg/windrad500.rvk");
    fs::copy_file("naca4412.pro", "weg/naca4412.pro");
    fs::create_directory("ordner");
    std::ofstream("alt.csv") << "alt";
    auto kaputt = LeseDatei("windrad500.rvk");
    const double null = 0;
    std::memcpy(kaputt.data() + 16, &null, sizeof null); // no power
    std::ofstream("kaputt.rvk", std::ios::binary) << kaputt;
    auto ohne = LeseDatei("windrad500.rvk");
    std::memcpy(ohne.data() + 120, "fehlt.pro", 10); // the profile name
    std::ofstream("ohne.rvk", std::ios::binary) << ohne;
    struct Fall {
        const char* entwurf;
        const char* ziel;
        bool ueberschreiben;
        const char* grund;
    };
    const Fall faelle[] = {
        {"windrad500.rvk", "windrad500.rvk", true, "Datei des geöffneten Entwurfs"},
        {"windrad500.rvk", "./windrad500.rvk", true, "Datei des geöffneten Entwurfs"},
        {"windrad500.rvk", "zeiger.rvk", true, "Datei des geöffneten Entwurfs"},
        {"windrad500.rvk", "naca4412.pro", true, "Profildatei des Entwurfs"},
        {"weg/windrad500.rvk", "weg/naca4412.pro", true, "Profildatei des Entwurfs"},
        {"windrad500.rvk", "alt.csv", false, "--ueberschreiben"},
        {"windrad500.rvk", "ordner", true, "Ordner"},
        {"kaputt.rvk", "neu.csv", true, "Leistung"},
        {"ohne.rvk", "neu.csv", true, "Profildatei"},
    };
    const auto vorher = Namen(m_Ordner);
    std::map<std::string, std::string> inhalte;
    for (const auto& n : vorher) {
        if (fs::is_regular_file(n)) {
            inhalte[n] = LeseDatei(n);
        }
    }
    for (const auto& f : faelle) {
        for (const char* format : {"csv", "dxf", "svg", "step"}) {
            std::vector<std::string> args = {"export", f.entwurf, "--format", format, "-o", f.ziel};
            if (f.ueberschreiben) {
                args.emplace_back("--ueberschreiben");
            }
            auto e = Cli(args);
            EXPECT_EQ(e.status, kUnbrauchbar) << f.ziel << " " << format;
            EXPECT_NE(e.fehler.find(f.grund), std::string::npos) << e.fehler;
        }
    }
    EXPECT_EQ(Namen(m_Ordner), vorher);
    inhalte["weg/naca4412.pro"] = LeseDatei("naca4412.pro");
    for (const auto& [name, inhalt] : inhalte) {
        EXPECT_EQ(LeseDatei(name), inhalt) << name;
    }
}

// A write that fails half-way (a file size limit for the real program, as on a full disk)
// leaves the old file as it was and no temporary file beside it.
TEST_F(ExportTest, FehlgeschlagenesSchreibenLaesstDieAlteDatei) {
    for (const char* format : {"svg", "dxf"}) {
        const std::string ziel = std::string("alt.") + format;
        std::ofstream(ziel) << "alt";
        const auto vorher = Namen(m_Ordner);
        const std::string befehl = "sh -c \"trap '' XFSZ; ulimit -f 8; exec " +
                                   std::string(RUVEK_CLI) + " export windrad500.rvk --format " +
                                   format + " -o " + ziel +
                                   " --ueberschreiben\" >/dev/null 2>/dev/null";
        const int status = std::system(befehl.c_str());
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), kUnbrauchbar) << format;
        EXPECT_EQ(LeseDatei(ziel), "alt") << format;
        EXPECT_EQ(Namen(m_Ordner), vorher) << format;
    }
}

TEST_F(ExportTest, FalscherAufrufGibtEins) {
    const std::vector<std::vector<std::string>> faelle = {
        {"export", "windrad500.rvk", "-o", "x.csv"},
        {"export", "windrad500.rvk", "--format", "pdf", "-o", "x.pdf"},
        {"export", "windrad500.rvk", "--format", "csv"},
        {"export", "--format", "csv", "-o", "x.csv"},
        {"export", "windrad500.rvk", "--format", "csv", "-o", "x.csv", "--schnitte", "0"},
        {"export", "windrad500.rvk", "--format", "csv", "-o", "x.csv", "--schnitte", "1001"},
        {"export", "windrad500.rvk", "--format", "csv", "-o", "x.csv", "--schnitte", "drei"},
    };
    for (const auto& args : faelle) {
        auto e = Cli(args);
        EXPECT_EQ(e.status, kFalscherAufruf) << args.size();
        EXPECT_NE(e.fehler.find("Aufruf: ruvek-cli export"), std::string::npos) << e.fehler;
    }
    EXPECT_FALSE(fs::exists("x.csv"));
    auto hilfe = Cli({"export", "--help"});
    EXPECT_EQ(hilfe.status, kErfolg);
    EXPECT_NE(hilfe.aus.find("--format csv|json|dxf|svg|step|stl"), std::string::npos);
}

} // namespace
