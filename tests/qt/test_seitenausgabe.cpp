// Page writers: true size in the PDF (measured on a rendering by poppler at a known resolution),
// the SVG's and PNG's structure and pixels, German failure texts, and that a failed write leaves
// the old file alone.

#include "Testhilfen.h"
#include "platform/Prozess.h"
#include "platform/qt/QtDC.h"
#include "platform/qt/Seitenausgabe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Grey 128 is the cut between ink and paper, so a pixel that antialiasing has tinted lightly does
// not count as part of a line.
bool IstDunkel(QRgb p) {
    return qGray(p) < 128;
}

// Asks for a face that the SVG test expects to see replaced by "DejaVu Sans Mono". The height is
// in logical units and positive, which means the whole character cell: 50 gives a tmHeight of
// about 50.
CFont Zeilendrucker(int hoehe) {
    CFont f;
    f.CreateFont(hoehe, 0, 0, 0, FW_NORMAL, false, false, false, ANSI_CHARSET, FF_MODERN,
                 "LinePrinter");
    return f;
}

// Standard output of a tool, or nothing when it cannot run.
std::optional<QString> Werkzeug(const QString& programm, const QStringList& argumente) {
    QProcess p;
    p.start(programm, argumente);
    // A false return from waitForFinished covers a program that never started as well as one that
    // is still running after 30 seconds. A crash and a non-zero exit code count as failure too, so
    // callers never look at half-finished output.
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        return std::nullopt;
    }
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Looks along the PATH. Tests that need poppler's tools call this first and skip themselves, so a
// machine without the tools does not report failures.
bool HatWerkzeug(const char* name) {
    return !QStandardPaths::findExecutable(name).isEmpty();
}

// Middle of each run of dark pixels along one row (or column).
std::vector<double> Striche(const QImage& bild, int fest, bool waagrecht) {
    std::vector<double> mitten;
    const int n = waagrecht ? bild.width() : bild.height();
    // fest is the coordinate that stays put: the row for a horizontal scan, the column for a
    // vertical one.
    int anfang = -1;
    // The loop goes one step past the last pixel. There dunkel is false without reading the image,
    // which closes a run that reaches the edge.
    for (int i = 0; i <= n; ++i) {
        const bool dunkel =
            i < n && IstDunkel(waagrecht ? bild.pixel(i, fest) : bild.pixel(fest, i));
        if (dunkel && anfang < 0) {
            anfang = i;
        } else if (!dunkel && anfang >= 0) {
            // Dark pixels 34 to 36 end with i = 37 and give (34 + 36) / 2 + 0.5 = 35.5, the middle
            // of the stretch from 34 to 37.
            mitten.push_back((anfang + i - 1) / 2.0 + 0.5); // pixel i covers [i, i + 1)
            anfang = -1;
        }
    }
    return mitten;
}

// A file that is missing or cannot be opened reads as empty, so comparing the result with known
// content also catches a file that has vanished.
QByteArray Inhalt(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile f(pfad);
    // ASSERT_TRUE leaves just this helper when it fails; the calling test is marked as failed but
    // runs on. The content is flushed when f goes out of scope, so the caller can rely on it after
    // the return.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(inhalt);
}

// Gives each test its own temporary folder, which disappears with its content when the fixture is
// destroyed. Tests can therefore compare the folder's complete listing to find leftovers.
class SeitenausgabeTest : public testing::Test {
protected:
    // Fonts need a running Qt application, so it has to exist before the first page is drawn. The
    // parameterised suites below inherit this and call it again in the same process.
    static void SetUpTestSuite() { SichereQtAnwendung(); }
    // A fatal failure here keeps the test body from running, so no test writes to a folder that
    // was not created.
    void SetUp() override { ASSERT_TRUE(m_Ordner.isValid()); }
    std::string Pfad(const char* name) const { return m_Ordner.filePath(name).toStdString(); }

    QTemporaryDir m_Ordner;
};

// ---------------------------------------------------------------------------------------------
// PDF

// A4 with 10 pt margins: the printable area starts 10 pt = 3.5278 mm in from the page's edges.
constexpr double kRandMm = 10 * 25.4 / 72;

// Draws a square of 1000 units and one letter, has poppler turn the page into pixels, and measures
// the lines there. The device values are copied out of the callback and checked once the file is
// finished.
TEST_F(SeitenausgabeTest, PdfIstMassstabsgetreu) {
    if (!HatWerkzeug("pdftoppm")) {
        GTEST_SKIP() << "pdftoppm fehlt";
    }
    const std::string pdf = Pfad("seite.pdf");
    int technologie = 0;
    int breite = 0;
    int hoehe = 0;
    TEXTMETRIC tm;
    CPdfAusgabe ausgabe(pdf, testhilfen::Ersetzen());
    ASSERT_TRUE(ausgabe.Seite([&](CDC& dc) {
        technologie = dc.GetDeviceCaps(TECHNOLOGY);
        breite = dc.GetDeviceCaps(HORZSIZE);
        hoehe = dc.GetDeviceCaps(VERTSIZE);
        dc.SelectObject(CPen(PS_SOLID, 3, RGB(0, 0, 0)));
        // Logical y grows upwards, so the square reaches down the page from the origin of the
        // printable area. Its 1000 units of 0.1 mm are 100 mm.
        dc.Rectangle(0, 0, 1000, -1000);
        dc.SelectObject(Zeilendrucker(50));
        dc.GetTextMetrics(&tm);
        // x = 1500 keeps the letter well clear of the square's right edge at 1000, so that it can
        // be cut out and measured alone.
        dc.TextOut(1500, -200, "L");
    })) << ausgabe.Fehler();
    // The file has to be finished before another program can read it.
    ASSERT_TRUE(ausgabe.Beende()) << ausgabe.Fehler();
    EXPECT_EQ(technologie, DT_RASPRINTER);
    EXPECT_EQ(breite, 202); // 210 - 7.06 = 202.94 mm, truncated
    EXPECT_EQ(hoehe, 289);  // 297 - 7.06 = 289.94 mm
    EXPECT_NEAR(tm.tmHeight, 50, 1);

    // At 254 dpi one pixel of the rendering is one logical unit (0.1 mm).
    const QString prefix = m_Ordner.filePath("seite");
    // With -singlefile the tool adds no page number to the name, and -gray makes it a PGM file, so
    // the result is exactly prefix + ".pgm".
    ASSERT_TRUE(Werkzeug(
        "pdftoppm", {"-r", "254", "-gray", "-singlefile", QString::fromStdString(pdf), prefix}));
    QImage bild(prefix + ".pgm");
    ASSERT_FALSE(bild.isNull());
    EXPECT_NEAR(bild.width(), 2100, 2);
    EXPECT_NEAR(bild.height(), 2970, 2);

    // Qt rounds margins to whole points: positions within 2 units, the size exactly so.
    const double rand = kRandMm * 10;
    // rand is 35.28, so both scans run at pixel 535, through the middle of the square. The row
    // crosses its left and right edges; the column crosses its top and bottom edges. The letter
    // sits higher up and is not met.
    auto senkrechte = Striche(bild, static_cast<int>(rand + 500), true);
    auto waagrechte = Striche(bild, static_cast<int>(rand + 500), false);
    // Fatal checks, because the next lines read the first two entries.
    ASSERT_GE(senkrechte.size(), 2U);
    ASSERT_GE(waagrechte.size(), 2U);
    EXPECT_NEAR(senkrechte[0], rand, 2);
    EXPECT_NEAR(senkrechte[1] - senkrechte[0], 1000, 2);
    EXPECT_NEAR(waagrechte[0], rand, 2);
    EXPECT_NEAR(waagrechte[1] - waagrechte[0], 1000, 2);

    // The text stands below and right of its top-left reference point, upright.
    QImage rechts = bild.copy(static_cast<int>(rand) + 1400, 0, 400, 600);
    int oben = -1;
    int unten = -1;
    for (int y = 0; y < rechts.height(); ++y) {
        for (int x = 0; x < rechts.width(); ++x) {
            if (IstDunkel(rechts.pixel(x, y))) {
                // oben keeps the first dark row found, while unten is overwritten until the last
                // one. Both stay at -1 if nothing was drawn.
                oben = oben < 0 ? y : oben;
                unten = y;
            }
        }
    }
    ASSERT_GE(oben, 0);
    // The reference point is at row 235.28 and the cell is 50 units high, so the ink must lie
    // between 235.28 and 285.28. Text placed with its baseline on the reference point would end
    // above that band.
    EXPECT_GT(oben, rand + 200);
    EXPECT_LT(unten, rand + 250);
    EXPECT_GT(Striche(rechts, unten, true).size(), 0U);
}

TEST_F(SeitenausgabeTest, PdfMitMehrerenSeitenUndDurchsuchbaremText) {
    if (!HatWerkzeug("pdfinfo") || !HatWerkzeug("pdftotext")) {
        GTEST_SKIP() << "pdfinfo oder pdftotext fehlt";
    }
    const std::string pdf = Pfad("drei.pdf");
    {
        CPdfAusgabe ausgabe(pdf, testhilfen::Ersetzen());
        // One call of Seite makes one page. The umlaut and the sharp s in the last word test that
        // the text can be read back as characters and not merely seen.
        for (const char* text : {"Rotorblatt", "Leistungsbeiwert", "Größe"}) {
            ASSERT_TRUE(ausgabe.Seite([&](CDC& dc) {
                dc.SelectObject(Zeilendrucker(50));
                dc.TextOut(100, -100, text);
            }));
        }
        EXPECT_TRUE(ausgabe.Beende());
        EXPECT_FALSE(ausgabe.Seite({})); // finished
    }
    auto info = Werkzeug("pdfinfo", {QString::fromStdString(pdf)});
    ASSERT_TRUE(info);
    // White space before the 3 and a line break after it keep 13 or 30 pages from matching.
    EXPECT_TRUE(info->contains(QRegularExpression("Pages:\\s+3\\n"))) << info->toStdString();
    // The final "-" sends the text to standard output, where Werkzeug reads it. Starting at page 2
    // makes the missing first word a proof that the pages were really separated.
    auto text = Werkzeug("pdftotext", {"-f", "2", "-l", "3", QString::fromStdString(pdf), "-"});
    ASSERT_TRUE(text);
    EXPECT_TRUE(text->contains("Leistungsbeiwert"));
    EXPECT_TRUE(text->contains("Größe"));
    EXPECT_FALSE(text->contains("Rotorblatt")); // that was page 1
}

TEST_F(SeitenausgabeTest, PdfMitVorgegebenerDruckflaeche) {
    if (!HatWerkzeug("pdfinfo")) {
        GTEST_SKIP() << "pdfinfo fehlt";
    }
    const std::string pdf = Pfad("klein.pdf");
    int breite = 0;
    int hoehe = 0;
    {
        // The two numbers are the printable area in millimetres, not the sheet; the sheet gets the
        // margins on top. This test leaves out Beende on purpose, so pdfinfo may run only after
        // the block has ended.
        CPdfAusgabe ausgabe(pdf, testhilfen::Ersetzen(), 150, 100);
        ASSERT_TRUE(ausgabe.Seite([&](CDC& dc) {
            breite = dc.GetDeviceCaps(HORZSIZE);
            hoehe = dc.GetDeviceCaps(VERTSIZE);
        }));
    } // the destructor finishes the file
    EXPECT_EQ(breite, 150);
    EXPECT_EQ(hoehe, 100);
    auto info = Werkzeug("pdfinfo", {QString::fromStdString(pdf)});
    ASSERT_TRUE(info);
    auto treffer = QRegularExpression("Page size:\\s+([0-9.]+) x ([0-9.]+) pts").match(*info);
    ASSERT_TRUE(treffer.hasMatch()) << info->toStdString();
    // The printable size plus 2 x 10 pt, rounded up to whole points (150 mm = 425.2 pt).
    const double breitePt = 150 / 25.4 * 72 + 20;
    const double hoehePt = 100 / 25.4 * 72 + 20;
    // The width is 425.2 + 20 = 445.2 pt, and the range from there to below 446.2 holds one whole
    // number, 446. The height of 303.46 pt likewise leaves only 304.
    EXPECT_GE(treffer.captured(1).toDouble(), breitePt);
    EXPECT_LT(treffer.captured(1).toDouble(), breitePt + 1);
    EXPECT_GE(treffer.captured(2).toDouble(), hoehePt);
    EXPECT_LT(treffer.captured(2).toDouble(), hoehePt + 1);
}

TEST_F(SeitenausgabeTest, PdfOhneSeiteHatEineLeereSeite) {
    if (!HatWerkzeug("pdfinfo")) {
        GTEST_SKIP() << "pdfinfo fehlt";
    }
    const std::string pdf = Pfad("leer.pdf");
    CPdfAusgabe ausgabe(pdf, testhilfen::Ersetzen());
    // Finishing without a single call of Seite is a success and still leaves a readable file.
    ASSERT_TRUE(ausgabe.Beende());
    auto info = Werkzeug("pdfinfo", {QString::fromStdString(pdf)});
    ASSERT_TRUE(info);
    EXPECT_TRUE(info->contains(QRegularExpression("Pages:\\s+1\\n")));
}

// ---------------------------------------------------------------------------------------------
// SVG and PNG

void LinieBei500(CDC& dc) {
    dc.MoveTo(100, -500);
    dc.LineTo(900, -500);
}

TEST_F(SeitenausgabeTest, SvgIstDieSchirmseiteInMillimetern) {
    const std::string svg = Pfad("seite.svg");
    std::string fehler;
    int technologie = 0;
    ASSERT_TRUE(SchreibeSvg(
        svg, testhilfen::Ersetzen(),
        [&](CDC& dc) {
            technologie = dc.GetDeviceCaps(TECHNOLOGY);
            LinieBei500(dc);
            dc.SelectObject(Zeilendrucker(50));
            dc.TextOut(100, -1000, "Drehzahl");
        },
        fehler))
        << fehler;
    // The SVG page presents itself as a screen, while the PDF page above presents itself as a
    // printer, and drawing code can tell them apart by this value.
    EXPECT_EQ(technologie, DT_RASDISPLAY);
    const QByteArray inhalt = Inhalt(QString::fromStdString(svg));
    // The page is 2000 x 3000 units of 0.1 mm. The size in millimetres and the viewBox together
    // fix that scale for any reader.
    EXPECT_TRUE(inhalt.contains("width=\"200mm\" height=\"300mm\""));
    EXPECT_TRUE(inhalt.contains("viewBox=\"0 0 2000 3000\""));
    // Real text, naming the face actually used rather than the missing "LinePrinter".
    EXPECT_TRUE(inhalt.contains(">Drehzahl</text>"));
    EXPECT_TRUE(inhalt.contains("font-family=\"DejaVu Sans Mono\""));

    QSvgRenderer leser(QString::fromStdString(svg));
    ASSERT_TRUE(leser.isValid());
    QImage bild(2000, 3000, QImage::Format_RGB32);
    // A new QImage has undefined content, so the background must be set before rendering.
    bild.fill(Qt::white);
    {
        // The inner block ends the painter before the pixels are read.
        QPainter maler(&bild);
        leser.render(&maler);
    }
    // One user unit per pixel; the renderer antialiases, so the darkest row is the line.
    int dunkelste = -1;
    // 256 is above the lightest grey, 255, so the first row is accepted whatever its colour. On a
    // tie the upper row stays, so a line spread evenly over rows 499 and 500 would yield 499 and
    // fail the test.
    int grau = 256;
    for (int y = 490; y < 510; ++y) {
        if (qGray(bild.pixel(500, y)) < grau) {
            grau = qGray(bild.pixel(500, y));
            dunkelste = y;
        }
    }
    EXPECT_EQ(dunkelste, 500);
    EXPECT_LT(grau, 128);
}

struct Pngfall {
    const char* name;
    int dpi;
    int breite, hoehe; // 2000 and 3000 units at dpi, rounded: 2000 * 96 / 254 = 755.9
    // Worked out as 500 * dpi / 254: 250 at 127 dpi, and 188.98, thus 189, at 96 dpi.
    int zeile;         // row of y = -500
    int toleranz;      // 0 where a logical unit is a whole number of pixels
};

// GoogleTest finds this by its argument type and shows the case's name; otherwise it would print
// the bytes of the struct.
void PrintTo(const Pngfall& f, std::ostream* os) {
    *os << f.name;
}

class Png : public SeitenausgabeTest, public testing::WithParamInterface<Pngfall> {};

TEST_P(Png, GroesseAufloesungUndPixel) {
    const auto& f = GetParam();
    const std::string png = Pfad("seite.png");
    std::string fehler;
    ASSERT_TRUE(SchreibePng(png, testhilfen::Ersetzen(), f.dpi, LinieBei500, fehler)) << fehler;
    QImage bild(QString::fromStdString(png));
    ASSERT_FALSE(bild.isNull());
    EXPECT_EQ(bild.width(), f.breite);
    EXPECT_EQ(bild.height(), f.hoehe);
    // PNG stores the resolution as whole pixels per metre: 96 dpi becomes 3780, which reads back
    // as 96.01 and rounds to 96.
    EXPECT_EQ(bild.logicalDpiX(), f.dpi);
    EXPECT_EQ(bild.pixel(0, 0), qRgb(255, 255, 255)); // white, not transparent
    // The image is 2000 units wide, so a quarter of it is x = 500 at every resolution, in the
    // middle of the line.
    const int spalte = f.breite / 4;
    std::vector<int> zeilen;
    for (int y = 0; y < bild.height(); ++y) {
        if (IstDunkel(bild.pixel(spalte, y))) {
            zeilen.push_back(y);
        }
    }
    // Every row was examined, so this also rules out a second line and one thicker than a pixel.
    // The line must be one pixel thick at each of the resolutions.
    ASSERT_EQ(zeilen.size(), 1U);
    EXPECT_NEAR(zeilen[0], f.zeile, f.toleranz);
}

INSTANTIATE_TEST_SUITE_P(Seitenausgabe, Png,
                         testing::Values(Pngfall{"EinPixelJeEinheit", 254, 2000, 3000, 500, 0},
                                         Pngfall{"HalbeAufloesung", 127, 1000, 1500, 250, 0},
                                         Pngfall{"Bildschirm", 96, 756, 1134, 189, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------------------------
// Failures

enum class Format { Pdf, Svg, Png };

// Brings the three writers to one form, so the failure tests can run the same checks on each. The
// result is the success flag, and fehler receives the writer's text.
bool SchreibeSeite(Format format, const std::string& pfad, std::string& fehler) {
    switch (format) {
    case Format::Pdf: {
        CPdfAusgabe ausgabe(pfad, testhilfen::Ersetzen());
        // Beende is skipped when the page has already failed. The text is fetched on the next line
        // because it belongs to ausgabe, which ends with this block.
        bool gut = ausgabe.Seite(LinieBei500) && ausgabe.Beende();
        fehler = ausgabe.Fehler();
        return gut;
    }
    case Format::Svg:
        return SchreibeSvg(pfad, testhilfen::Ersetzen(), LinieBei500, fehler);
    case Format::Png:
        return SchreibePng(pfad, testhilfen::Ersetzen(), 100, LinieBei500, fehler);
    }
    return false;
}

struct Fehlerfall {
    const char* name;
    Format format;
    const char* pfad; // below the test's folder; "" for no name
    // The line expected after the general sentence; it is empty for a file without a name, whose
    // message has no second line.
    const char* grund;
};

void PrintTo(const Fehlerfall& f, std::ostream* os) {
    *os << f.name;
}

class Schreibfehler : public SeitenausgabeTest, public testing::WithParamInterface<Fehlerfall> {};

TEST_P(Schreibfehler, MeldetDenGrundAufDeutsch) {
    const auto& f = GetParam();
    // The folder is made for every case. It is the target for those that write onto a folder, and
    // for all of them the one entry that may exist afterwards.
    ASSERT_TRUE(QDir(m_Ordner.path()).mkdir("ordner.x"));
    // An empty name must be handed on as it is, since Pfad would turn it into a path inside the
    // test's folder.
    const std::string pfad = std::strlen(f.pfad) == 0 ? "" : Pfad(f.pfad);
    std::string fehler;
    EXPECT_FALSE(SchreibeSeite(f.format, pfad, fehler));
    const std::string erwartet =
        pfad.empty() ? "Eine Datei ohne Namen kann nicht geschrieben werden."
                     : "Die Datei " + pfad + " kann nicht geschrieben werden.\n" + f.grund;
    EXPECT_EQ(fehler, erwartet);
    // Nothing is left behind: no temporary file beside the target.
    EXPECT_EQ(QDir(m_Ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"ordner.x"});
}

constexpr const char* kOhneOrdner = "Der Ordner ist nicht vorhanden.";
constexpr const char* kOrdner = "An dieser Stelle steht ein Ordner.";

// Three bad targets times three formats. The expected reason depends on the target alone, so all
// writers must word it alike.
INSTANTIATE_TEST_SUITE_P(
    Seitenausgabe, Schreibfehler,
    testing::Values(Fehlerfall{"PdfOhneOrdner", Format::Pdf, "fehlt/a.pdf", kOhneOrdner},
                    Fehlerfall{"SvgOhneOrdner", Format::Svg, "fehlt/a.svg", kOhneOrdner},
                    Fehlerfall{"PngOhneOrdner", Format::Png, "fehlt/a.png", kOhneOrdner},
                    Fehlerfall{"PdfAufOrdner", Format::Pdf, "ordner.x", kOrdner},
                    Fehlerfall{"SvgAufOrdner", Format::Svg, "ordner.x", kOrdner},
                    Fehlerfall{"PngAufOrdner", Format::Png, "ordner.x", kOrdner},
                    Fehlerfall{"PdfOhneNamen", Format::Pdf, "", ""},
                    Fehlerfall{"SvgOhneNamen", Format::Svg, "", ""},
                    Fehlerfall{"PngOhneNamen", Format::Png, "", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SeitenausgabeTest, FehlschlagLaesstDieAlteDateiStehen) {
    const QString png = m_Ordner.filePath("alt.png");
    const QString pdf = m_Ordner.filePath("alt.pdf");
    Schreibe(png, "alt");
    Schreibe(pdf, "alt");
    std::string fehler;
    // A resolution of 0 is outside the permitted 1 to 1200 dpi. Because a file of that name
    // exists, the message gains a last line saying that it is unchanged.
    EXPECT_FALSE(SchreibePng(png.toStdString(), testhilfen::Ersetzen(), 0, LinieBei500, fehler));
    EXPECT_EQ(fehler, "Die Datei " + png.toStdString() +
                          " kann nicht geschrieben werden.\nDie Auflösung von 0 dpi ist nicht "
                          "möglich; möglich sind 1 bis 1200 dpi.\nDie vorhandene Datei bleibt "
                          "unverändert.");
    {
        // Every ordered comparison with NaN is false, so a test such as "width <= 0" would let
        // this width through.
        CPdfAusgabe ausgabe(pdf.toStdString(), testhilfen::Ersetzen(), std::nan(""), 100);
        EXPECT_FALSE(ausgabe.Seite(LinieBei500));
        // Once a page has failed, finishing fails as well, and the error text still gives the
        // first reason.
        EXPECT_FALSE(ausgabe.Beende());
        EXPECT_EQ(ausgabe.Fehler(), "Die Datei " + pdf.toStdString() +
                                        " kann nicht geschrieben werden.\nDie Seitengröße ist "
                                        "ungültig.\nDie vorhandene Datei bleibt unverändert.");
    }
    // Read after the block above, so the PDF writer's destructor has run too and must not have
    // replaced the file.
    EXPECT_EQ(Inhalt(png), "alt");
    EXPECT_EQ(Inhalt(pdf), "alt");
}

TEST_F(SeitenausgabeTest, ErfolgErsetztDieAlteDateiOhneReste) {
    const QString png = m_Ordner.filePath("seite.png");
    Schreibe(png, "alt");
    // Group read permission is set so that the replacement can be seen to take over the old file's
    // permissions rather than get those of a newly created file.
    QFile::setPermissions(png, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
    std::string fehler;
    ASSERT_TRUE(SchreibePng(png.toStdString(), testhilfen::Ersetzen(), 50, LinieBei500, fehler))
        << fehler;
    EXPECT_TRUE(Inhalt(png).startsWith("\x89PNG"));
    // Qt reports the rights of the current user in addition to those of the owner, hence the two
    // extra flags.
    EXPECT_EQ(QFile::permissions(png), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                           QFile::WriteUser | QFile::ReadGroup);
    EXPECT_EQ(QDir(m_Ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{"seite.png"});
}

// A FIFO, a device or a link that leads nowhere would become a plain file by the rename.
TEST_F(SeitenausgabeTest, ErsetztNurGewoehnlicheDateien) {
    // Opening a FIFO for writing normally blocks until someone reads from it, so a writer that
    // simply opened its target would hang here.
    const std::string fifo = Pfad("rohr");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string verweis = Pfad("verweis");
    // Creating a link does not need its target, and nothing creates "nirgends" later, so the link
    // leads nowhere throughout the test.
    ASSERT_EQ(::symlink(Pfad("nirgends").c_str(), verweis.c_str()), 0);
    struct Ziel {
        std::string pfad, grund;
        QFileInfo vorher;
    };
    const Ziel ziele[] = {
        {fifo, "Das ist keine gewöhnliche Datei.", QFileInfo(QString::fromStdString(fifo))},
        {verweis, "Der symbolische Verweis führt zu keiner vorhandenen Datei.",
         QFileInfo(QString::fromStdString(verweis))},
    };
    for (const Ziel& z : ziele) {
        for (Format format : {Format::Pdf, Format::Svg, Format::Png}) {
            SCOPED_TRACE(z.pfad + " " + std::to_string(static_cast<int>(format)));
            std::string fehler;
            EXPECT_FALSE(SchreibeSeite(format, z.pfad, fehler));
            EXPECT_EQ(fehler,
                      "Die Datei " + z.pfad + " kann nicht geschrieben werden.\n" + z.grund);
        }
    }
    struct stat st {};
    // lstat looks at the entry itself. Plain stat would follow the link below and fail, because
    // its target does not exist.
    ASSERT_EQ(::lstat(fifo.c_str(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode)) << "the FIFO stays a FIFO";
    ASSERT_EQ(::lstat(verweis.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode)) << "the link stays a link";
    // A file here would mean that a writer had followed the link and created its target.
    EXPECT_FALSE(QFileInfo::exists(m_Ordner.filePath("nirgends")));
    // Without QDir::System the listing leaves out FIFOs and broken links, which are exactly the
    // two entries expected.
    EXPECT_EQ(
        QDir(m_Ordner.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System),
        (QStringList{"rohr", "verweis"}));
}

// ---------------------------------------------------------------------------------------------
// Page limits

// A printer page the writers cannot hold is refused, never drawn as another page.
TEST_F(SeitenausgabeTest, UngueltigeDruckerseiteWirdAbgelehnt) {
    // One millimetre too wide, a height of zero and a negative width: each page has one bad side
    // and one good one, so both sides have to be checked.
    for (Druckerseite seite : {Druckerseite{kGroessteDruckseiteMm + 1, 200}, Druckerseite{200, 0},
                               Druckerseite{-5, 200}}) {
        SCOPED_TRACE(std::to_string(seite.m_BreiteMm) + " x " + std::to_string(seite.m_HoeheMm));
        const std::string svg = Pfad("seite.svg");
        const std::string png = Pfad("seite.png");
        std::string fehler;
        EXPECT_FALSE(SchreibeSvg(svg, testhilfen::Ersetzen(), LinieBei500, fehler, &seite));
        EXPECT_EQ(fehler, "Die Datei " + svg +
                              " kann nicht geschrieben werden.\nDie Seitengröße "
                              "ist ungültig.");
        // At 10 dpi the resolution itself is valid, so the page size is what the message must
        // name.
        EXPECT_FALSE(SchreibePng(png, testhilfen::Ersetzen(), 10, LinieBei500, fehler, &seite));
        EXPECT_EQ(fehler, "Die Datei " + png +
                              " kann nicht geschrieben werden.\nDie Seitengröße "
                              "ist ungültig.");
    }
    EXPECT_TRUE(QDir(m_Ordner.path()).isEmpty());
    std::string fehler;
    // The limit is inclusive: a page of exactly this size on both sides is accepted.
    const Druckerseite groesste{kGroessteDruckseiteMm, kGroessteDruckseiteMm};
    EXPECT_TRUE(
        SchreibeSvg(Pfad("gross.svg"), testhilfen::Ersetzen(), LinieBei500, fehler, &groesste))
        << fehler;
}

struct Bildfall {
    const char* name;
    // Without a value the writers' usual screen page of 200 x 300 mm is meant.
    std::optional<Druckerseite> seite;
    int groessteDpi; // worked out by hand from the rounded pixel counts
};

// The budget counts the pixels the writer allocates: the largest dpi fits, one more does not.
TEST(Bildgrenze, GroessteDpiHaeltDasPixelbudget) {
    // For the strip, 33701 x 7414 is 249.9 million pixels and 33740 x 7423 is 250.5 million,
    // either side of the 250 million allowed. The screen page needs just 133.9 million at 1200
    // dpi, so there the general dpi limit decides.
    const Bildfall faelle[] = {
        {"Bildschirmseite", std::nullopt, kGroessteDpi}, // 9449 x 14173 at 1200 dpi
        {"Streifen", Druckerseite{1000, 220}, 856},      // 33701 x 7414; 857: 33740 x 7423
        {"groesste Seite", Druckerseite{5000, 5000}, 80} // 15748 x 15748; 81: 15945 x 15945
    };
    for (const Bildfall& f : faelle) {
        // The functions under test take a null pointer to mean the screen page.
        const Druckerseite* seite = f.seite ? &*f.seite : nullptr;
        EXPECT_EQ(GroessteDpi(seite), f.groessteDpi) << f.name;
        const Bildmass passt = PngMass(f.groessteDpi, seite);
        // The cast comes before the multiplication because the product can exceed an int: 5000 x
        // 5000 mm at 1200 dpi would be about 56 thousand million pixels.
        EXPECT_LE(static_cast<long long>(passt.m_Breite) * passt.m_Hoehe, kGroessteBildpunkte)
            << f.name;
        // An empty text means that the resolution is accepted.
        EXPECT_EQ(PruefePngAufloesung(f.groessteDpi, seite), "") << f.name;
        // At the general limit one more dpi is refused whatever the size, and the image could
        // still fit the budget, so the counter-check is left out.
        if (f.groessteDpi < kGroessteDpi) {
            const Bildmass zuviel = PngMass(f.groessteDpi + 1, seite);
            EXPECT_GT(static_cast<long long>(zuviel.m_Breite) * zuviel.m_Hoehe, kGroessteBildpunkte)
                << f.name;
        }
    }
}

TEST_F(SeitenausgabeTest, ZuGrossesBildWirdAbgelehntMitDerGroesstenDpi) {
    const std::string png = Pfad("streifen.png");
    const Druckerseite streifen{1000, 220};
    std::string fehler;
    // 1200 dpi is permitted in general; it is the 491 million pixels of this strip that lead to
    // the refusal. The message names the same 856 dpi as the table above.
    EXPECT_FALSE(SchreibePng(png, testhilfen::Ersetzen(), 1200, LinieBei500, fehler, &streifen));
    EXPECT_EQ(fehler, "Die Datei " + png +
                          " kann nicht geschrieben werden.\nMit 1200 dpi hätte das Bild 47244 × "
                          "10394 Bildpunkte, mehr als 250 Millionen; auf dieser Seite sind "
                          "höchstens 856 dpi möglich.");
    EXPECT_TRUE(QDir(m_Ordner.path()).isEmpty());
}

// A file-size limit makes the write fail part way; the child process takes the limit with it.
// The failure is told, with its reason, and only by the program: libpng would print its own
// English error to stderr, and a buffered file could be committed cut short.
TEST_F(SeitenausgabeTest, SchreibfehlerWirdGemeldetNichtGedrucktOderUebergangen) {
    // In this style the child starts the test program afresh and runs this test from its
    // beginning, instead of forking a process in which Qt may have threads. It therefore has its
    // own m_Ordner and its own path in png.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string png = Pfad("seite.png");
    // The application is set up before the limit is lowered to 10 bytes, so that its start is not
    // affected. Crossing the limit raises SIGXFSZ, which by default kills the process, so exit
    // code 0 also proves that the signal was not fatal. The pattern "^$" demands that nothing was
    // written to stderr.
    EXPECT_EXIT(
        {
            BereiteProzessVor();
            SichereQtAnwendung();
            rlimit klein{};
            ::getrlimit(RLIMIT_FSIZE, &klein);
            klein.rlim_cur = 10;
            ::setrlimit(RLIMIT_FSIZE, &klein);
            std::string fehler;
            const bool gut = SchreibePng(png, testhilfen::Ersetzen(), 100, LinieBei500, fehler);
            const bool gemeldet = fehler == "Die Datei " + png +
                                                " kann nicht geschrieben werden.\nDie Datei würde "
                                                "zu groß.";
            m_Ordner.remove(); // the child's own folder: it ends without destructors
            std::_Exit(!gut && gemeldet ? 0 : 1);
        },
        testing::ExitedWithCode(0), "^$");
}

// ---------------------------------------------------------------------------------------------
// Locale and the application

TEST_F(SeitenausgabeTest, SvgHaengtNichtVomGebietsschemaAb) {
    // Writes the same drawing under a given name, so that any difference between two files comes
    // from the locale in force.
    auto schreibe = [&](const char* name) {
        std::string fehler;
        EXPECT_TRUE(SchreibeSvg(
            Pfad(name), testhilfen::Ersetzen(),
            [](CDC& dc) {
                // A dash pattern is a list of numbers in SVG, where a decimal comma would read as
                // a separator.
                dc.SelectObject(CPen(PS_DASHDOT, 3, RGB(255, 0, 0)));
                // The box from 33 to 1234 has its middle at 633.5, so the drawing involves a
                // number that is not whole.
                dc.Ellipse(33, -77, 1234, -2345);
                dc.SelectObject(Zeilendrucker(45));
                // The text holds both spellings to show that drawn text keeps its comma while the
                // file's own numbers use a point.
                dc.TextOut(17, -1001, "0,5 und 0.5");
            },
            fehler));
    };
    schreibe("c.svg");
    {
        testhilfen::Gebietsschema deutsch(testhilfen::kDeutsch);
        // Where the German locale is not installed, the second file would be written under the
        // same locale as the first and the comparison would prove nothing.
        if (!deutsch.Gesetzt()) {
            GTEST_SKIP() << testhilfen::kDeutsch << " fehlt";
        }
        schreibe("de.svg");
    }
    // Same file name length, so even the title is the same.
    EXPECT_EQ(Inhalt(m_Ordner.filePath("c.svg")).replace("c.svg", "x"),
              Inhalt(m_Ordner.filePath("de.svg")).replace("de.svg", "x"));
}

// Runs in a fresh copy of the test program (no application yet), with the platform variable
// unset and a German locale in the environment.
TEST(SichereQtAnwendung, WaehltOffscreenUndSetztZahlenUndDatenAufC) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The first setlocale call merely finds out whether the German locale is installed; the
    // process then goes back to "C", so that SichereQtAnwendung has to pick the locale up from the
    // environment. LC_MONETARY shows that it did, while numbers and dates must be back at "C". The
    // empty pattern allows any output on stderr.
    EXPECT_EXIT(
        {
            unsetenv("QT_QPA_PLATFORM");
            const bool deutsch = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
            std::setlocale(LC_ALL, "C");
            setenv("LC_ALL", "de_DE.UTF-8", 1);
            SichereQtAnwendung();
            auto ist = [](int kategorie, const char* wert) {
                // With a null pointer setlocale reports the current setting and changes nothing.
                return std::strcmp(std::setlocale(kategorie, nullptr), wert) == 0;
            };
            const bool gut = QGuiApplication::instance() != nullptr &&
                             QGuiApplication::platformName() == "offscreen" &&
                             ist(LC_NUMERIC, "C") && ist(LC_TIME, "C") &&
                             (!deutsch || ist(LC_MONETARY, "de_DE.UTF-8"));
            std::_Exit(gut ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

} // namespace
