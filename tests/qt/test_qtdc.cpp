// The surface over QPainter, checked on images at known resolutions: at 254 dpi one pixel is one
// logical unit, so positions can be checked to the pixel. Lines are drawn aliased (the painter's
// default), so a line of one pixel covers exactly one row.

#include "platform/qt/QtDC.h"
#include "platform/qt/Seitenausgabe.h"

#include <QBuffer>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>

#include <gtest/gtest.h>

#include <functional>

namespace {

using Zeichner = std::function<void(CQtDC&)>;

bool IstDunkel(QRgb p) {
    return qGray(p) < 128;
}
bool IstWeiss(QRgb p) {
    return qRed(p) > 240 && qGreen(p) > 240 && qBlue(p) > 240;
}
bool IstRot(QRgb p) {
    return qRed(p) > 200 && qGreen(p) < 60 && qBlue(p) < 60;
}

// Bounding box of the pixels that match.
struct Kasten {
    int links = 1 << 30, oben = 1 << 30, rechts = -1, unten = -1;
    [[nodiscard]] bool Leer() const { return rechts < 0; }
};

Kasten Umriss(const QImage& bild, const std::function<bool(QRgb)>& passt) {
    Kasten k;
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (passt(bild.pixel(x, y))) {
                k.links = std::min(k.links, x);
                k.rechts = std::max(k.rechts, x);
                k.oben = std::min(k.oben, y);
                k.unten = std::max(k.unten, y);
            }
        }
    }
    return k;
}

std::vector<int> DunkleZeilen(const QImage& bild, int spalte) {
    std::vector<int> zeilen;
    for (int y = 0; y < bild.height(); ++y) {
        if (IstDunkel(bild.pixel(spalte, y))) {
            zeilen.push_back(y);
        }
    }
    return zeilen;
}

int DunkleInZeile(const QImage& bild, int zeile, int von, int bis) {
    int n = 0;
    for (int x = von; x < bis; ++x) {
        n += IstDunkel(bild.pixel(x, zeile)) ? 1 : 0;
    }
    return n;
}

QImage LeeresBild(int dpi, int breite, int hoehe, QColor grund = Qt::white) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.setDotsPerMeterX(static_cast<int>(std::lround(dpi / 0.0254)));
    bild.setDotsPerMeterY(static_cast<int>(std::lround(dpi / 0.0254)));
    bild.fill(grund);
    return bild;
}

CFont Zeilendrucker(int hoehe) {
    CFont f;
    f.CreateFont(hoehe, 0, 0, 0, FW_NORMAL, false, false, false, ANSI_CHARSET, FF_MODERN,
                 "LinePrinter");
    return f;
}

CFont Titelschrift() {
    CFont f;
    f.CreateFont(75, 0, 0, 0, FW_MEDIUM, true, false, false, ANSI_CHARSET, FF_ROMAN, "");
    return f;
}

class QtDCTest : public testing::Test {
protected:
    static void SetUpTestSuite() { SichereQtAnwendung(); }

    // Draws on a fresh 1000 x 1000 pixel image; vorher runs on the painter first.
    static QImage Zeichne(const Zeichner& zeichne, int dpi = 254, QPointF rollLage = {},
                          QColor grund = Qt::white,
                          const std::function<void(QPainter&)>& vorher = {}) {
        QImage bild = LeeresBild(dpi, 1000, 1000, grund);
        QPainter maler(&bild);
        if (vorher) {
            vorher(maler);
        }
        CQtDC dc(maler, rollLage);
        zeichne(dc);
        return bild; // QImage copies on write: the painter's end does not touch this copy
    }
};

// ---------------------------------------------------------------------------------------------
// Mapping: logical unit -> device pixel, with resolution, scrolling and a prior transform.

struct Abbildungsfall {
    const char* name;
    int dpi;
    QPointF rollLage;
    double vorSkala; // the painter's own scale before the surface (print preview)
    int zeile;       // expected pixel row of y = -500
    int von, bis;    // expected first and last dark column of x = 100 .. 900
};

void PrintTo(const Abbildungsfall& f, std::ostream* os) {
    *os << f.name;
}

class Abbildung : public QtDCTest, public testing::WithParamInterface<Abbildungsfall> {};

TEST_P(Abbildung, LinieLiegtAufDerErwartetenPixelzeile) {
    const auto& f = GetParam();
    QImage bild = Zeichne(
        [](CQtDC& dc) {
            dc.MoveTo(100, -500);
            dc.LineTo(900, -500);
        },
        f.dpi, f.rollLage, Qt::white, [&](QPainter& m) { m.scale(f.vorSkala, f.vorSkala); });

    // Catches a missing flip (line at the top or off the image), a wrong scale or an ignored
    // scroll position or prior transform: exactly one row, the expected one.
    const int mitte = (f.von + f.bis) / 2;
    EXPECT_EQ(DunkleZeilen(bild, mitte), std::vector<int>{f.zeile});
    // The ends: the round cap may reach half a pixel beyond.
    EXPECT_TRUE(IstDunkel(bild.pixel(f.von, f.zeile)));
    EXPECT_TRUE(IstDunkel(bild.pixel(f.bis, f.zeile)));
    EXPECT_FALSE(IstDunkel(bild.pixel(f.von - 2, f.zeile)));
    EXPECT_FALSE(IstDunkel(bild.pixel(f.bis + 2, f.zeile)));
}

INSTANTIATE_TEST_SUITE_P(
    QtDC, Abbildung,
    testing::Values(Abbildungsfall{"EinPixelJeEinheit", 254, {}, 1.0, 500, 100, 899},
                    Abbildungsfall{"HalbeAufloesung", 127, {}, 1.0, 250, 50, 449},
                    Abbildungsfall{"Gerollt", 254, {30, 200}, 1.0, 300, 70, 869},
                    Abbildungsfall{"Vorschau", 254, {}, 0.5, 250, 50, 449}),
    [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Pens

struct Stiftfall {
    const char* name;
    int dpi;
    int breite; // logical units
    int zeilen; // expected dark rows across the line
};

void PrintTo(const Stiftfall& f, std::ostream* os) {
    *os << f.name;
}

class Stiftbreite : public QtDCTest, public testing::WithParamInterface<Stiftfall> {};

TEST_P(Stiftbreite, BreiteInEinheitenAberMindestensEinPixel) {
    const auto& f = GetParam();
    QImage bild = Zeichne(
        [&](CQtDC& dc) {
            CPen stift(PS_SOLID, f.breite, RGB(0, 0, 0));
            dc.SelectObject(stift);
            dc.MoveTo(100, -500);
            dc.LineTo(900, -500);
            dc.SelectStockObject(BLACK_PEN);
        },
        f.dpi);
    const int zeile = 500 * f.dpi / 254;
    auto zeilen = DunkleZeilen(bild, zeile);
    ASSERT_EQ(static_cast<int>(zeilen.size()), f.zeilen);
    // Centred on the line (the extra row of an even width may fall on either side).
    EXPECT_LE(std::abs(zeilen.front() + zeilen.back() - 2 * zeile), 1);
}

INSTANTIATE_TEST_SUITE_P(QtDC, Stiftbreite,
                         testing::Values(Stiftfall{"Null", 254, 0, 1}, Stiftfall{"Eins", 254, 1, 1},
                                         Stiftfall{"Drei", 254, 3, 3},
                                         Stiftfall{"Fuenf", 254, 5, 5},
                                         // half a pixel per unit: thin pens still show
                                         Stiftfall{"NullGrob", 127, 0, 1},
                                         Stiftfall{"EinsGrob", 127, 1, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// At a display scaling of 200 % a thin screen line is one logical pixel, two device pixels,
// not a hairline of one; a page keeps the width it writes, whatever the scaling.
TEST_F(QtDCTest, DuenneLinieIstBeiSkalierungEinLogischesPixel) {
    struct Fall {
        const char* name;
        double verhaeltnis;
        int breite; // logical units of the pen
        int zeilen; // dark device rows across the line
    };
    const Fall faelle[] = {
        {"Einfach", 1.0, 0, 1},
        {"Doppelt", 2.0, 0, 2},
        {"DoppeltEins", 2.0, 1, 2},
        {"DreifachBreit", 3.0, 6, 9},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // 127 dpi at the logical resolution: one unit is half a logical pixel.
        QImage bild = LeeresBild(127, 1000, 1000);
        bild.setDevicePixelRatio(f.verhaeltnis);
        {
            QPainter maler(&bild);
            CQtDC dc(maler);
            CPen stift(PS_SOLID, f.breite, RGB(0, 0, 0));
            dc.SelectObject(stift);
            dc.MoveTo(100, -500);
            dc.LineTo(900, -500);
        }
        EXPECT_EQ(static_cast<int>(DunkleZeilen(bild, 300).size()), f.zeilen);
    }
}

struct Musterfall {
    const char* name;
    int stil;
    double anteil; // share of the line that is inked: Qt's patterns dash 4-2, dot 1-2, 4-2-1-2
};

void PrintTo(const Musterfall& f, std::ostream* os) {
    *os << f.name;
}

class Linienmuster : public QtDCTest, public testing::WithParamInterface<Musterfall> {};

TEST_P(Linienmuster, AnteilDerTinteFolgtDemMuster) {
    const auto& f = GetParam();
    QImage bild = Zeichne([&](CQtDC& dc) {
        dc.SelectObject(CPen(f.stil, 3, RGB(0, 0, 0)));
        dc.MoveTo(0, -500);
        dc.LineTo(999, -500);
    });
    const double anteil = DunkleInZeile(bild, 500, 0, 999) / 999.0;
    // A few pixels of rounding at each of about a hundred dash ends.
    EXPECT_NEAR(anteil, f.anteil, 0.05);
    // Drawn in short steps, as a curve is, the pattern runs on from step to step instead of
    // starting again at every point (which turns a dashed curve solid).
    QImage stufen = Zeichne([&](CQtDC& dc) {
        dc.SelectObject(CPen(f.stil, 3, RGB(0, 0, 0)));
        dc.MoveTo(0, -500);
        for (int x = 5; x <= 999; x += 5) {
            dc.LineTo(x, -500);
        }
    });
    EXPECT_NEAR(DunkleInZeile(stufen, 500, 0, 999) / 999.0, f.anteil, 0.05);
}

INSTANTIATE_TEST_SUITE_P(QtDC, Linienmuster,
                         testing::Values(Musterfall{"Durchgezogen", PS_SOLID, 1.0},
                                         Musterfall{"Gestrichelt", PS_DASH, 4.0 / 6.0},
                                         Musterfall{"Gepunktet", PS_DOT, 1.0 / 3.0},
                                         Musterfall{"StrichPunkt", PS_DASHDOT, 5.0 / 9.0}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtDCTest, StiftfarbeWirdGezeichnet) {
    QImage bild = Zeichne([](CQtDC& dc) {
        dc.SelectObject(CPen(PS_SOLID, 5, RGB(255, 0, 0)));
        dc.MoveTo(100, -500);
        dc.LineTo(900, -500);
    });
    EXPECT_EQ(bild.pixel(500, 500), qRgb(255, 0, 0));
}

// ---------------------------------------------------------------------------------------------
// Shapes, current position

TEST_F(QtDCTest, RechteckUndEllipseDeckenDenGrundWeissAb) {
    QImage bild = Zeichne(
        [](CQtDC& dc) {
            dc.SelectObject(CPen(PS_SOLID, 3, RGB(255, 0, 0)));
            dc.Rectangle(100, -100, 450, -900);
            dc.Ellipse(550, -100, 900, -900);
        },
        254, {}, Qt::black);
    // Rectangle: outline on its edge, white inside, the ground outside untouched.
    EXPECT_TRUE(IstRot(bild.pixel(100, 500)));
    EXPECT_TRUE(IstRot(bild.pixel(450, 500)));
    EXPECT_TRUE(IstRot(bild.pixel(300, 900)));
    EXPECT_TRUE(IstWeiss(bild.pixel(300, 500)));
    EXPECT_EQ(bild.pixel(95, 500), qRgb(0, 0, 0));
    // Ellipse: white centre, outline at the middle of each side, ground in the box's corner.
    EXPECT_TRUE(IstWeiss(bild.pixel(725, 500)));
    EXPECT_TRUE(IstRot(bild.pixel(550, 500)));
    EXPECT_TRUE(IstRot(bild.pixel(725, 100)));
    EXPECT_EQ(bild.pixel(560, 110), qRgb(0, 0, 0));
}

TEST_F(QtDCTest, LineToZeichntVonDerAktuellenPositionUndRuecktSie) {
    CPoint anfang;
    CPoint vorher;
    CPoint ende;
    QImage bild = Zeichne([&](CQtDC& dc) {
        anfang = dc.MoveTo(100, -100);
        vorher = dc.MoveTo(100, -200);
        dc.LineTo(800, -200);
        dc.LineTo(800, -900);
        ende = dc.GetCurrentPosition();
    });
    EXPECT_EQ(anfang, (CPoint{0, 0}));
    EXPECT_EQ(vorher, (CPoint{100, -100}));
    EXPECT_EQ(ende, (CPoint{800, -900}));
    EXPECT_EQ(DunkleZeilen(bild, 450), std::vector<int>{200}); // first segment
    EXPECT_EQ(DunkleInZeile(bild, 550, 0, 1000), 1);           // second, vertical at x = 800
    EXPECT_TRUE(IstDunkel(bild.pixel(800, 550)));
    EXPECT_FALSE(IstDunkel(bild.pixel(100, 100))); // MoveTo draws nothing
}

// ---------------------------------------------------------------------------------------------
// Text

// DejaVu Sans Mono: ascent 1901, cap height 1493 of 2048 font units; cell 50 is em 43.
constexpr double kEm50 = 43.0;
constexpr double kOberlaenge50 = kEm50 * 1901 / 2048;  // 39.9
constexpr double kVersalhoehe50 = kEm50 * 1493 / 2048; // 31.3

TEST_F(QtDCTest, TextStehtAufrechtUnterhalbRechtsDesBezugspunkts) {
    QImage bild = Zeichne([](CQtDC& dc) {
        dc.SelectObject(Zeilendrucker(50));
        dc.TextOut(200, -200, "L");
    });
    Kasten k = Umriss(bild, IstDunkel);
    ASSERT_FALSE(k.Leer());
    // Top-left reference: ink right of x = 200, the capital's top one cap height above the
    // baseline, which lies one ascent below the reference point (±1 pixel of hinting).
    EXPECT_GE(k.links, 200);
    EXPECT_LT(k.rechts, 200 + 26);
    EXPECT_NEAR(k.oben, 200 + kOberlaenge50 - kVersalhoehe50, 1.5);
    EXPECT_NEAR(k.unten + 1, 200 + kOberlaenge50, 1.5);
    // Upright, not mirrored: the foot of the "L" is at the bottom.
    const int breite = k.rechts - k.links + 1;
    EXPECT_GT(DunkleInZeile(bild, k.unten, k.links, k.rechts + 1), breite / 2);
    EXPECT_LT(DunkleInZeile(bild, k.oben, k.links, k.rechts + 1), breite / 2);
}

TEST_F(QtDCTest, TextMitGrundlinieLiegtUeberDemBezugspunkt) {
    unsigned vorher = 99;
    QImage bild = Zeichne([&](CQtDC& dc) {
        dc.SelectObject(Zeilendrucker(50));
        vorher = dc.SetTextAlign(TA_BASELINE);
        dc.TextOut(200, -200, "L");
    });
    EXPECT_EQ(vorher, TA_TOP | TA_LEFT);
    Kasten k = Umriss(bild, IstDunkel);
    ASSERT_FALSE(k.Leer());
    EXPECT_GE(k.links, 200);
    EXPECT_NEAR(k.unten + 1, 200, 1.5);
    EXPECT_NEAR(k.oben, 200 - kVersalhoehe50, 1.5);
    const int breite = k.rechts - k.links + 1;
    EXPECT_GT(DunkleInZeile(bild, k.unten, k.links, k.rechts + 1), breite / 2);
}

TEST_F(QtDCTest, UndurchsichtigerHintergrundFuelltDieTextzelleWeiss) {
    CSize ausmass;
    int vorher = 0;
    QImage deckend = Zeichne(
        [&](CQtDC& dc) {
            dc.SelectObject(Zeilendrucker(50));
            ausmass = dc.GetTextExtent("WW");
            dc.TextOut(200, -200, "WW");
        },
        254, {}, Qt::black);
    QImage durchsichtig = Zeichne(
        [&](CQtDC& dc) {
            dc.SelectObject(Zeilendrucker(50));
            vorher = dc.SetBkMode(TRANSPARENT);
            dc.TextOut(200, -200, "WW");
        },
        254, {}, Qt::black);
    EXPECT_EQ(vorher, OPAQUE); // the default
    Kasten zelle = Umriss(deckend, IstWeiss);
    ASSERT_FALSE(zelle.Leer());
    EXPECT_EQ(zelle.links, 200);
    EXPECT_EQ(zelle.oben, 200);
    EXPECT_NEAR(zelle.rechts + 1, 200 + ausmass.cx, 1);
    EXPECT_NEAR(zelle.unten + 1, 200 + ausmass.cy, 1);
    EXPECT_TRUE(Umriss(durchsichtig, IstWeiss).Leer());
}

TEST_F(QtDCTest, TextfarbeWirdGezeichnet) {
    COLORREF vorher = 1;
    QImage bild = Zeichne([&](CQtDC& dc) {
        dc.SelectObject(Zeilendrucker(50));
        vorher = dc.SetTextColor(RGB(255, 0, 0));
        dc.TextOut(200, -200, "WWW");
    });
    EXPECT_EQ(vorher, RGB(0, 0, 0));
    EXPECT_FALSE(Umriss(bild, IstRot).Leer());
    EXPECT_TRUE(Umriss(bild, [](QRgb p) { return qGray(p) < 40; }).Leer()); // nothing black
}

struct Laengenfall {
    const char* name;
    int laenge;
    const char* gleichWie; // the text drawn whole that must give the same pixels
};

void PrintTo(const Laengenfall& f, std::ostream* os) {
    *os << f.name;
}

class Textlaenge : public QtDCTest, public testing::WithParamInterface<Laengenfall> {};

TEST_P(Textlaenge, LaengeZaehltZeichenNichtBytes) {
    const auto& f = GetParam();
    auto text = [](const std::string& s, int n) {
        return [s, n](CQtDC& dc) {
            dc.SelectObject(Zeilendrucker(50));
            dc.TextOut(100, -100, s, n);
        };
    };
    EXPECT_EQ(Zeichne(text("Größe", f.laenge)), Zeichne(text(f.gleichWie, -1)));
}

INSTANTIATE_TEST_SUITE_P(QtDC, Textlaenge,
                         testing::Values(Laengenfall{"DreiZeichen", 3, "Grö"},
                                         Laengenfall{"VierZeichen", 4, "Größ"},
                                         Laengenfall{"UeberDasEnde", 99, "Größe"},
                                         Laengenfall{"Null", 0, ""}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Fonts and metrics

struct Schriftfall {
    const char* name;
    CFont schrift;
    int zelle;
};

void PrintTo(const Schriftfall& f, std::ostream* os) {
    *os << f.name;
}

class Schriftmetrik : public QtDCTest, public testing::WithParamInterface<Schriftfall> {};

TEST_P(Schriftmetrik, ZellenhoeheInLogischenEinheiten) {
    const auto& f = GetParam();
    TEXTMETRIC tm;
    Zeichne([&](CQtDC& dc) {
        dc.SelectObject(f.schrift);
        ASSERT_TRUE(dc.GetTextMetrics(&tm));
    });
    // The em is a whole number of units, so the cell is met to within one unit.
    EXPECT_NEAR(tm.tmHeight, f.zelle, 1);
    EXPECT_EQ(tm.tmAscent + tm.tmDescent, tm.tmHeight);
    EXPECT_GT(tm.tmAscent, 3 * tm.tmDescent);
    EXPECT_GT(tm.tmAveCharWidth, f.zelle / 4);
    EXPECT_GE(tm.tmMaxCharWidth, tm.tmAveCharWidth);
}

CFont Systemschrift() {
    return CFont{}; // height 0: the default cell
}

INSTANTIATE_TEST_SUITE_P(QtDC, Schriftmetrik,
                         testing::Values(Schriftfall{"Zeilendrucker30", Zeilendrucker(30), 30},
                                         Schriftfall{"Zeilendrucker40", Zeilendrucker(40), 40},
                                         Schriftfall{"Zeilendrucker45", Zeilendrucker(45), 45},
                                         Schriftfall{"Zeilendrucker50", Zeilendrucker(50), 50},
                                         Schriftfall{"Titel75", Titelschrift(), 75},
                                         Schriftfall{"OhneHoehe", Systemschrift(), 40}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QtDCTest, ZeilendruckerFaelltAufFesteSchriftZurueck) {
    CSize iii;
    CSize www;
    TEXTMETRIC tm;
    QFont qt;
    Zeichne([&](CQtDC& dc) {
        dc.SelectObject(Zeilendrucker(50));
        iii = dc.GetTextExtent("iii");
        www = dc.GetTextExtent("WWW");
        dc.GetTextMetrics(&tm);
        qt = dc.QtSchrift();
    });
    EXPECT_EQ(iii, www);
    EXPECT_TRUE(QFontInfo(qt).fixedPitch());
    EXPECT_EQ(QFontInfo(qt).family(), "DejaVu Sans Mono");
    // Advance 1233 of 2048 font units at em 43: 25.9 units per character.
    EXPECT_NEAR(www.cx, 3 * 43.0 * 1233 / 2048, 1.5);
    EXPECT_EQ(tm.tmAveCharWidth, tm.tmMaxCharWidth);
    EXPECT_EQ(www.cy, tm.tmHeight);
}

TEST_F(QtDCTest, TitelschriftIstKursiveSerifenschrift) {
    CSize iii;
    CSize www;
    QFont qt;
    Zeichne([&](CQtDC& dc) {
        dc.SelectObject(Titelschrift());
        iii = dc.GetTextExtent("iii");
        www = dc.GetTextExtent("WWW");
        qt = dc.QtSchrift();
    });
    const QFontInfo info(qt);
    EXPECT_TRUE(info.family().contains("Serif")) << info.family().toStdString();
    EXPECT_FALSE(info.family().contains("Sans")) << info.family().toStdString();
    EXPECT_TRUE(info.italic());
    EXPECT_EQ(qt.weight(), QFont::Medium);
    EXPECT_LT(iii.cx * 2, www.cx); // proportional
}

TEST_F(QtDCTest, SystemschriftIstDerAnfangUndKommtZurueck) {
    TEXTMETRIC amAnfang;
    TEXTMETRIC danach;
    CSize iii;
    CSize www;
    Zeichne([&](CQtDC& dc) {
        dc.GetTextMetrics(&amAnfang);
        iii = dc.GetTextExtent("iii");
        www = dc.GetTextExtent("WWW");
        dc.SelectObject(Zeilendrucker(75));
        dc.SelectStockObject(SYSTEM_FONT);
        dc.GetTextMetrics(&danach);
    });
    EXPECT_NEAR(amAnfang.tmHeight, CQtDC::kSystemschriftHoehe, 1);
    EXPECT_EQ(danach.tmHeight, amAnfang.tmHeight);
    EXPECT_EQ(danach.tmAveCharWidth, amAnfang.tmAveCharWidth);
    EXPECT_LT(iii.cx * 2, www.cx);
}

TEST_F(QtDCTest, MassHaengtNichtVomGeraetAb) {
    // The same font measures the same in logical units on a coarse image, a fine image and a
    // PDF page: metrics are not device pixels.
    auto miss = [](QPaintDevice& geraet) {
        QPainter maler(&geraet);
        CQtDC dc(maler);
        dc.SelectObject(Zeilendrucker(45));
        TEXTMETRIC tm;
        dc.GetTextMetrics(&tm);
        return std::pair{dc.GetTextExtent("Leistungsbeiwert 0.42"), tm.tmHeight};
    };
    QImage grob = LeeresBild(96, 100, 100);
    QImage fein = LeeresBild(254, 100, 100);
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    auto [ausmassFein, hoeheFein] = miss(fein);
    for (QPaintDevice* geraet :
         {static_cast<QPaintDevice*>(&grob), static_cast<QPaintDevice*>(&pdf)}) {
        auto [ausmass, hoehe] = miss(*geraet);
        EXPECT_NEAR(ausmass.cx, ausmassFein.cx, 1);
        EXPECT_EQ(hoehe, hoeheFein);
    }
}

TEST_F(QtDCTest, TextausmassEntsprichtDerTinte) {
    CSize ausmass;
    QImage bild = Zeichne([&](CQtDC& dc) {
        dc.SelectObject(Zeilendrucker(50));
        dc.SetBkMode(TRANSPARENT);
        ausmass = dc.GetTextExtent("HHHHHHHH");
        dc.TextOut(100, -100, "HHHHHHHH");
    });
    Kasten k = Umriss(bild, IstDunkel);
    ASSERT_FALSE(k.Leer());
    // Ink spans the advances less the side bearings of the first and last "H" (a few units).
    EXPECT_NEAR(k.rechts + 1 - k.links, ausmass.cx, 8);
    EXPECT_LE(k.rechts + 1, 100 + ausmass.cx);
}

// ---------------------------------------------------------------------------------------------
// Device values and the painter's state

TEST_F(QtDCTest, GeraetewerteFuerBildPdfUndVorgabe) {
    QImage bild = LeeresBild(254, 10, 10);
    EXPECT_EQ(CQtDC::GeraetVon(&bild).m_Technologie, DT_RASDISPLAY);

    // A4 with 10 pt margins: 210 - 2 * 3.5278 = 202.94 mm by 297 - 7.06 = 289.94 mm.
    QBuffer puffer;
    puffer.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&puffer);
    QPainter maler(&pdf);
    {
        CQtDC dc(maler);
        EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
        EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 202);
        EXPECT_EQ(dc.GetDeviceCaps(VERTSIZE), 289);
    }
    {
        CQtDC dc(maler, QtGeraet{DT_RASDISPLAY, 320, 240});
        EXPECT_EQ(dc.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
        EXPECT_EQ(dc.GetDeviceCaps(HORZSIZE), 320);
        EXPECT_EQ(dc.GetDeviceCaps(VERTSIZE), 240);
    }
}

TEST_F(QtDCTest, MalerZustandKommtZurueck) {
    QImage bild = LeeresBild(254, 100, 100);
    QPainter maler(&bild);
    maler.translate(5, 7);
    const QTransform transform = maler.transform();
    const QPen stift = maler.pen();
    const QFont schrift = maler.font();
    {
        CQtDC dc(maler);
        dc.SelectObject(CPen(PS_DOT, 5, RGB(255, 0, 0)));
        dc.SelectObject(Titelschrift());
        EXPECT_EQ(dc.SetMapMode(MM_LOMETRIC), MM_LOMETRIC);
    }
    EXPECT_EQ(maler.transform(), transform);
    EXPECT_EQ(maler.pen(), stift);
    EXPECT_EQ(maler.font(), schrift);
}

} // namespace
