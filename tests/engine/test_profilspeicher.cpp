/*
 * Runs LeseProfil on small profile files written into a test folder and checks the points, counts
 * and messages that come back. Helpers build data lines whose values follow from their index, the
 * fixture holds folder, message collector and reader for one test, and a table of refused contents
 * drives a parameterised suite of its own. The reader remembers one file by its name, so in
 * several tests the order of the calls is the thing under test. Points are addressed from index 1,
 * and a missing or refused file is expected to yield a three-point chord plus a message.
 */
#include "engine/ProfilSpeicher.h"

#include "platform/SkriptMeldungen.h"
#include "platform/Text.h"

#include "Testhilfen.h"

#include <gtest/gtest.h>

#include <cctype>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Common ending of the refusal messages, which are built as path, colon, reason and this text. The
// message for a file that is not found has its own wording and does not carry it.
const std::string kUnbrauchbar = " – die Datei kann nicht verwendet werden.";

// Data lines the reader accepts: contour x from 0 to 1 with y = 0.01·k, polar angles from -4°
// in steps of 1° with coefficient 0.1·k.
std::string Konturzeilen(int n) {
    std::string text;
    for (int k = 1; k <= n; ++k) {
        // A single point has no spacing, so n = 1 is handled apart; the quotient would be 0/0 and
        // print as nan, which the reader refuses.
        double x = n == 1 ? 0.5 : (k - 1.0) / (n - 1.0);
        // Six decimals keep neighbouring x values apart even for the largest contour tested: 5000
        // points lie 1/4999, about 0.0002, apart. With three decimals neighbours would print alike
        // and be refused as equal x values.
        text += Formatiere("%.6f %.4f\n", x, 0.01 * k);
    }
    return text;
}

std::string Polarzeilen(int n) {
    std::string text;
    for (int k = 1; k <= n; ++k) {
        // The angles must ascend and stay within what the reader takes: for the 31 points used
        // below they run from -4 to 26 with coefficients from 0.1 to 3.1.
        text += Formatiere("%d %.2f\n", k - 5, 0.1 * k);
    }
    return text;
}

// The data section in the order the reader consumes it: contour 1, contour 2, lift polar, drag
// polar. The counts must match a, b, c and d of the header, because nothing in the file separates
// the sections.
std::string Koerper(int a, int b, int c, int d) {
    return Konturzeilen(a) + Konturzeilen(b) + Polarzeilen(c) + Polarzeilen(d);
}

// GoogleTest constructs a new fixture for each test, so every test starts with an empty message
// list and a reader that has not cached a name yet.
class ProfilSpeicherTest : public ::testing::Test {
protected:
    std::string Pfad(const std::string& name) const { return m_Ordner.Pfad(name); }

    std::string Schreibe(const std::string& name, const std::string& inhalt) const {
        return m_Ordner.Schreibe(name, inhalt);
    }

    // The substitute of a missing or refused file: chord line, no polars.
    static void ErwarteErsatzprofil(const ProfilDaten& d) {
        // The counts are asserted first because the loop below reads up to index 3. A failing
        // ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_EQ(d.m_AnzahlKontur1, 3);
        ASSERT_EQ(d.m_AnzahlKontur2, 3);
        for (const Punkt* kontur : {d.m_Kontur1, d.m_Kontur2}) {
            EXPECT_EQ(kontur[1].x, 0.0);
            EXPECT_EQ(kontur[2].x, 0.5);
            EXPECT_EQ(kontur[3].x, 1.0);
            for (int k = 1; k <= 3; ++k) {
                EXPECT_EQ(kontur[k].y, 0.0);
            }
        }
        EXPECT_EQ(d.m_AnzahlAuftrieb, 0);
        EXPECT_EQ(d.m_AnzahlWiderstand, 0);
    }

    testhilfen::Profilordner m_Ordner{"ruvek-profil"};
    // The collector is not handed to the reader; it only has to exist while LeseProfil runs for
    // the messages to show up in Texte(). It is declared ahead of the reader and so also outlives
    // it.
    CSkriptMeldungen m_Meldungen;
    ProfilSpeicher m_Speicher;
};

TEST_F(ProfilSpeicherTest, KopfzeilenFormen) {
    struct Fall {
        const char* name;
        const char* kopf;
        // Counts expected for contour 1, contour 2, lift polar and drag polar; they also decide
        // how many data lines are written.
        int a, b, c, d;
    };
    // The value may follow its letter after an equals sign, a colon or blanks. A missing c or d
    // means no polar. Numbers are parsed as floating point and then cut, so 5.9 gives 5 and 40e-1
    // gives 4. 5000 is the upper limit; 5001 is among the refusals further down.
    const Fall faelle[] = {
        {"Gleichheitszeichen", "a=60 b=60 c=31 d=31", 60, 60, 31, 31},
        {"Doppelpunkte", "a:6 b:5 c:4 d:3", 6, 5, 4, 3},
        {"Leerzeichen", "a 6 b 5 c 4 d 3", 6, 5, 4, 3},
        {"ohne c und d", "a=5 b=5", 5, 5, 0, 0},
        {"abgeschnitten, nicht gerundet", "a=5.9 b=4.99 c=2.5", 5, 4, 2, 0},
        {"Exponent und Leerraum vor der Zahl", "a=  5e0 b=40e-1", 5, 4, 0, 0},
        {"groesste erlaubte Anzahl", "a=5000 b=2", 5000, 2, 0, 0},
        {"Kontur ohne Punkte", "a=0 b=0 c=1", 0, 0, 1, 0},
    };
    for (const Fall& f : faelle) {
        std::string pfad =
            Schreibe(f.name, std::string(f.kopf) + "\n" + Koerper(f.a, f.b, f.c, f.d));
        ProfilDaten d = m_Speicher.LeseProfil(pfad);
        EXPECT_EQ(d.m_AnzahlKontur1, f.a) << f.name;
        EXPECT_EQ(d.m_AnzahlKontur2, f.b) << f.name;
        EXPECT_EQ(d.m_AnzahlAuftrieb, f.c) << f.name;
        EXPECT_EQ(d.m_AnzahlWiderstand, f.d) << f.name;
        // The polar pointers are expected to be set even when the count is 0, so a caller may pass
        // them on without a null check.
        EXPECT_TRUE(d.m_Auftriebspunkte != nullptr && d.m_Widerstandspunkte != nullptr) << f.name;
        if (f.b > 0) {
            // The second contour starts after exactly a lines: its first point is x = 0.
            EXPECT_EQ(d.m_Kontur2[1].x, f.b == 1 ? 0.5 : 0.0) << f.name;
            // The value read comes from decimal text and the expected one from a product, so the
            // two may differ in the last bits; the comparison allows for that.
            EXPECT_DOUBLE_EQ(d.m_Kontur2[f.b].y, 0.01 * f.b) << f.name;
        }
        // Texte()[0] is evaluated only when the expectation fails, that is when at least one
        // message exists. The same pattern is used in the tests below.
        EXPECT_TRUE(m_Meldungen.Texte().empty()) << f.name << ": " << m_Meldungen.Texte()[0];
    }
}

// One comment line is skipped ahead of each line that is wanted. Of two in a row the second is
// read as data: "* 0.5 0.06 ist der dritte Punkt" supplies point 3, because text in front of the
// numbers is passed over. Skipping whole blocks of comments would leave this contour one point
// short.
TEST_F(ProfilSpeicherTest, KommentarzeilenVorKopfUndDaten) {
    std::string pfad = Schreibe("kommentar.pro", "* Kopf folgt\n"
                                                 "a=4 b=0 c=1\n"
                                                 "* vor Punkt 1\n"
                                                 "0 0\n"
                                                 "0.25 0.05\n"
                                                 "* zwei Kommentare:\n"
                                                 "* 0.5 0.06 ist der dritte Punkt\n"
                                                 "1 0\n"
                                                 "*\n"
                                                 "3 0.7\n");
    ProfilDaten d = m_Speicher.LeseProfil(pfad);
    ASSERT_TRUE(m_Meldungen.Texte().empty()) << m_Meldungen.Texte()[0];
    ASSERT_EQ(d.m_AnzahlKontur1, 4);
    EXPECT_EQ(d.m_Kontur1[2].x, 0.25);
    EXPECT_EQ(d.m_Kontur1[3].x, 0.5);
    EXPECT_EQ(d.m_Kontur1[3].y, 0.06);
    EXPECT_EQ(d.m_Kontur1[4].x, 1.0);
    EXPECT_EQ(d.m_Auftriebspunkte[1].x, 3.0);
}

TEST_F(ProfilSpeicherTest, DatenzeilenFormen) {
    struct Fall {
        const char* name;
        const char* zeile;
        double x, y;
    };
    // Pins how two numbers are found in a line. A number starts at a digit or a sign, so the point
    // in ".5" is passed over and 5 is read. A minus inside "1-2" ends the first number and starts
    // the second. Anything after the second number is ignored, including the carriage return of a
    // Windows line end.
    const Fall faelle[] = {
        {"Leerzeichen und Vorzeichen", "  -0.012   0.045", -0.012, 0.045},
        {"Bezeichner davor", "x=0.5 y=-0.02", 0.5, -0.02},
        {"einzelner Dezimalpunkt wird uebersprungen", ".5 .25", 5, 25},
        {"Minus beendet die erste Zahl", "1-2", 1, -2},
        {"Rest der Zeile zaehlt nicht", "7.5 0.9 1 2 3", 7.5, 0.9},
        {"Windows-Zeilenende", "2\t0.3\r", 2, 0.3},
        {"Exponent", "1e1 -2.5E-2", 10, -0.025},
    };
    for (const Fall& f : faelle) {
        // A one-point lift polar takes any finite pair.
        std::string pfad = Schreibe(f.name, std::string("a=0 b=0 c=1\n") + f.zeile + "\n");
        ProfilDaten d = m_Speicher.LeseProfil(pfad);
        ASSERT_EQ(d.m_AnzahlAuftrieb, 1) << f.name;
        EXPECT_EQ(d.m_Auftriebspunkte[1].x, f.x) << f.name;
        EXPECT_EQ(d.m_Auftriebspunkte[1].y, f.y) << f.name;
    }
    EXPECT_TRUE(m_Meldungen.Texte().empty());
}

TEST_F(ProfilSpeicherTest, LangeZeileWirdNach79ZeichenGeteilt) {
    // 78 characters and the line break fit one read; from 80 on the rest is the next read.
    std::string passt = "1 0.1" + std::string(73, ' ') + "\n";
    // The first five characters and 74 blanks fill a read of 79, so "3 0.3" arrives as a line of
    // its own. Two lines of the file thus supply the three points announced by c=3.
    std::string geteilt = "2 0.2" + std::string(74, ' ') + "3 0.3\n";
    ASSERT_EQ(passt.size(), 79u);
    std::string pfad = Schreibe("lang.pro", "a=0 b=0 c=3\n" + passt + geteilt);
    ProfilDaten d = m_Speicher.LeseProfil(pfad);
    ASSERT_TRUE(m_Meldungen.Texte().empty()) << m_Meldungen.Texte()[0];
    ASSERT_EQ(d.m_AnzahlAuftrieb, 3);
    EXPECT_EQ(d.m_Auftriebspunkte[1].y, 0.1);
    EXPECT_EQ(d.m_Auftriebspunkte[2].y, 0.2);
    EXPECT_EQ(d.m_Auftriebspunkte[3].y, 0.3);
}

TEST_F(ProfilSpeicherTest, KurzeDateiWiederholtIhreLetzteZeile) {
    // Five points are announced but four lines follow, so point 5 becomes a copy of "1 0.01". The
    // equal x of points 4 and 5 is accepted here; the three-point curves of a five-point contour
    // end at point 4.
    std::string pfad = Schreibe("kurz.pro", "a=5 b=0\n0 0\n0.2 0.05\n0.6 0.04\n1 0.01\n");
    ProfilDaten d = m_Speicher.LeseProfil(pfad);
    ASSERT_TRUE(m_Meldungen.Texte().empty()) << m_Meldungen.Texte()[0];
    ASSERT_EQ(d.m_AnzahlKontur1, 5);
    EXPECT_EQ(d.m_Kontur1[5].x, 1.0);
    EXPECT_EQ(d.m_Kontur1[5].y, 0.01);
}

TEST_F(ProfilSpeicherTest, GleicherNameLiestNurEinmal) {
    std::string erste = Schreibe("eins.pro", "a=4 b=0\n" + Konturzeilen(4));
    std::string zweite = Schreibe("zwei.pro", "a=3 b=0\n" + Konturzeilen(3));
    EXPECT_EQ(m_Speicher.LeseProfil(erste).m_AnzahlKontur1, 4);
    // The file changes on disk while its name is still the cached one. The next read must
    // therefore return the old 4 points, not 6.
    Schreibe("eins.pro", "a=6 b=0\n" + Konturzeilen(6));
    EXPECT_EQ(m_Speicher.LeseProfil(erste).m_AnzahlKontur1, 4) << "the file was read again";
    // Reading another name replaces the cached file. Only after that does the first name lead back
    // to the disk and deliver the 6 points.
    EXPECT_EQ(m_Speicher.LeseProfil(zweite).m_AnzahlKontur1, 3);
    EXPECT_EQ(m_Speicher.LeseProfil(erste).m_AnzahlKontur1, 6) << "the cache kept old data";
    EXPECT_EQ(m_Speicher.m_Dateiname, erste);
    EXPECT_TRUE(m_Meldungen.Texte().empty());
}

TEST_F(ProfilSpeicherTest, NameRelativZumArbeitsverzeichnis) {
    Schreibe("relativ.pro", "a=4 b=4\n" + Koerper(4, 4, 0, 0));
    ProfilDaten d;
    {
        // The changed working directory is confined to this block, so the checks below run after
        // the guard object is gone.
        testhilfen::Arbeitsverzeichnis hier(m_Ordner.Pfad());
        d = m_Speicher.LeseProfil("relativ.pro");
    }
    EXPECT_EQ(d.m_AnzahlKontur1, 4);
    EXPECT_TRUE(m_Meldungen.Texte().empty());
}

TEST_F(ProfilSpeicherTest, FehlendeDateiEinmalGemeldetUndPolarenGeleert) {
    // A profile with polars is loaded first so that the substitute has something to clear:
    // leftover counts of 3 would show up in ErwarteErsatzprofil.
    std::string gut = Schreibe("mitpolaren.pro", "a=4 b=4 c=3 d=3\n" + Koerper(4, 4, 3, 3));
    ASSERT_EQ(m_Speicher.LeseProfil(gut).m_AnzahlAuftrieb, 3);
    std::string fehlt = Pfad("profil1.dat");
    ErwarteErsatzprofil(m_Speicher.LeseProfil(fehlt));
    ErwarteErsatzprofil(m_Speicher.LeseProfil(fehlt));
    // Two reads, one message: the name of a missing file is remembered as well, and the second
    // call answers from the cache.
    ASSERT_EQ(m_Meldungen.Texte().size(), 1u);
    EXPECT_EQ(m_Meldungen.Texte()[0], fehlt + " nicht gefunden!");
    // Another name in between: the missing file is reported again.
    m_Speicher.LeseProfil(gut);
    m_Speicher.LeseProfil(fehlt);
    EXPECT_EQ(m_Meldungen.Texte().size(), 2u);
}

TEST_F(ProfilSpeicherTest, LeererNameWirdNieGespeichert) {
    // Here the second call reports again, whereas a missing file with a name stays quiet on its
    // second call.
    ErwarteErsatzprofil(m_Speicher.LeseProfil(""));
    ErwarteErsatzprofil(m_Speicher.LeseProfil(""));
    ASSERT_EQ(m_Meldungen.Texte().size(), 2u);
    EXPECT_EQ(m_Meldungen.Texte()[1], " nicht gefunden!");
}

TEST_F(ProfilSpeicherTest, VerzeichnisStattDateiWirdAbgelehnt) {
    std::string pfad = m_Ordner.Pfad().string();
    ErwarteErsatzprofil(m_Speicher.LeseProfil(pfad));
    ASSERT_EQ(m_Meldungen.Texte().size(), 1u);
    // fopen may refuse a directory itself or let the first read fail.
    const std::string& text = m_Meldungen.Texte()[0];
    EXPECT_TRUE(text == pfad + " nicht gefunden!" ||
                text == pfad + ": Fehler beim Lesen" + kUnbrauchbar)
        << text;
}

// A FIFO, a terminal or a device would block the reader for ever or feed it without end; the
// FIFO here even holds a whole profile, which must not be taken either.
TEST_F(ProfilSpeicherTest, NurGewoehnlicheDateienWerdenGelesen) {
    const std::string fifo = Pfad("rohr.pro");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Opening for reading and writing lets the open succeed on Linux although no reader exists;
    // write-only with O_NONBLOCK would fail. The descriptor has to stay open through the loop,
    // since a FIFO drops its contents once the last one is closed.
    const int schreiber = ::open(fifo.c_str(), O_RDWR | O_NONBLOCK);
    ASSERT_GE(schreiber, 0);
    // The profile is 136 bytes long, well within the capacity of a pipe, so the write below can
    // complete in one go without a reader.
    const std::string profil = "a=4 b=4\n" + Koerper(4, 4, 0, 0);
    ASSERT_EQ(::write(schreiber, profil.data(), profil.size()),
              static_cast<ssize_t>(profil.size()));
    for (const std::string& pfad : {fifo, std::string("/dev/null"), std::string("/dev/zero")}) {
        // Messages are cleared for each path so that the count of 1 below belongs to this path
        // alone.
        m_Meldungen.Leere();
        ErwarteErsatzprofil(m_Speicher.LeseProfil(pfad));
        ASSERT_EQ(m_Meldungen.Texte().size(), 1u) << pfad;
        EXPECT_EQ(m_Meldungen.Texte()[0], pfad + ": keine gewöhnliche Datei" + kUnbrauchbar);
    }
    ::close(schreiber);
}

TEST_F(ProfilSpeicherTest, ByteOrderMarkAmAnfangWirdUebersprungen) {
    const std::string bom = "\xEF\xBB\xBF";
    struct Fall {
        const char* name;
        std::string inhalt;
    };
    // If the mark stayed in front of a comment, the line would no longer begin with an asterisk
    // and would be taken for the header. The partial mark does no harm because the header search
    // passes over bytes in front of a. Its literal is split since a hex escape would otherwise
    // swallow the following letter a, itself a hex digit.
    const Fall faelle[] = {
        {"vor dem Kommentar", bom + "* NACA 4412\na=4 b=4\n" + Koerper(4, 4, 0, 0)},
        {"vor der Kopfzeile", bom + "a=4 b=4\n" + Koerper(4, 4, 0, 0)},
        // Only a whole mark is skipped: the bytes of a partial one stay in the line.
        {"halbe Marke", "\xEF"
                        "a=4 b=4\n" +
                            Koerper(4, 4, 0, 0)},
    };
    for (const Fall& f : faelle) {
        m_Meldungen.Leere();
        ProfilDaten d = m_Speicher.LeseProfil(Schreibe(f.name, f.inhalt));
        EXPECT_TRUE(m_Meldungen.Texte().empty()) << f.name << ": " << m_Meldungen.Texte()[0];
        EXPECT_EQ(d.m_AnzahlKontur1, 4) << f.name;
        EXPECT_EQ(d.m_AnzahlKontur2, 4) << f.name;
    }
}

// Loads the example profiles by name from the folder given by RUVEK_BEISPIELE, so a change to
// those files or to the limits of the reader shows up here.
TEST_F(ProfilSpeicherTest, BeispielprofileSindBrauchbar) {
    for (const char* name : {"naca0012_kontur.pro", "naca2415.pro", "naca4412.pro"}) {
        ProfilDaten d = m_Speicher.LeseProfil(std::string(RUVEK_BEISPIELE) + "/" + name);
        EXPECT_EQ(d.m_AnzahlKontur1, 60) << name;
        EXPECT_EQ(d.m_AnzahlKontur2, 60) << name;
    }
    EXPECT_TRUE(m_Meldungen.Texte().empty()) << m_Meldungen.Texte()[0];
}

// One refused file: name labels the test, inhalt is written to disk as it stands.
struct Ablehnung {
    const char* name;
    std::string inhalt;
    // The middle part of the expected message, between the path and kUnbrauchbar.
    std::string grund;
};

// A contour of four good points, as the lines 2..5 after a header.
const std::string kVierPunkte = "0 0\n0.3 0.06\n0.6 0.05\n1 0\n";

const Ablehnung kAblehnungen[] = {
    {"ohne a", "b=4\n" + kVierPunkte, "Kopfzeile ohne Anzahl der Punkte (a=…)"},
    {"ohne b", "a=4\n" + kVierPunkte, "Kopfzeile ohne Anzahl der Punkte (b=…)"},
    {"a ohne Zahl", "a=x b=4\n", "Kopfzeile ohne Anzahl der Punkte (a=…)"},
    {"negative Anzahl", "a=4 b=4 c=-3\n", "Kopfzeile mit negativer Anzahl der Punkte (c=-3)"},
    {"zu viele Punkte", "a=5001 b=4\n", "Kopfzeile mit mehr als 5000 Punkten (a=5001)"},
    {"riesige Anzahl", "a=1e300 b=4\n", "Kopfzeile mit mehr als 5000 Punkten (a=1e300)"},
    {"unendliche Anzahl", "a=4 b=inf\n", "Kopfzeile mit mehr als 5000 Punkten (b=inf)"},
    {"NaN als Anzahl", "a=nan b=4\n", "Kopfzeile mit ungültiger Anzahl der Punkte (a=nan)"},
    {"leere Datei", "", "Datei ist leer"},
    {"nur Byte-Order-Mark", "\xEF\xBB\xBF", "Datei ist leer"},
    {"Zeile ohne Zahl", "a=4 b=0\n0 0\nabc\n0.6 0.05\n1 0\n", "Zeile 3 enthält keine zwei Zahlen"},
    {"Zeile mit einer Zahl", "a=4 b=0\n0 0\n0.3\n", "Zeile 3 enthält keine zwei Zahlen"},
    {"Vorzeichen ohne Ziffer", "a=0 b=0 c=1\n- -\n", "Zeile 2 enthält keine zwei Zahlen"},
    {"unendlich", "a=4 b=0\n0 0\n0.3 -inf\n", "Zeile 3 enthält eine ungültige Zahl"},
    {"Ueberlauf", "a=0 b=0 c=2\n0 1\n1e999 0\n", "Zeile 3 enthält eine ungültige Zahl"},
    {"NaN", "a=0 b=0 c=1\n+nan 0\n", "Zeile 2 enthält eine ungültige Zahl"},
    {"negatives x", "a=4 b=0\n0 0\n* Kommentar\n-0.3 0.06\n0.6 0.05\n1 0\n",
     "Kontur 1, Zeile 4: negativer x-Wert"},
    {"gleiche x in einem Kurvenstueck", "a=0 b=4\n0 0\n0.3 0.06\n0.3 0.05\n1 0\n",
     "Kontur 2, Zeilen 2 bis 4: gleiche x-Werte"},
    {"gleiche x in kurzer Kontur", "a=2 b=0\n0.5 0\n0.5 1\n",
     "Kontur 1, Zeilen 2 und 3: gleiche x-Werte"},
    {"x zu dicht", "a=4 b=0\n1 0.06\n1.0000000000000002 0.05\n2 0\n3 0\n",
     "Kontur 1, Zeilen 2 bis 4: Punkte zu dicht oder Werte zu groß"},
    {"Konturwerte zu gross", "a=4 b=0\n0 0\n0.3 1e305\n0.6 -1e305\n1 0\n",
     "Kontur 1, Zeilen 2 bis 4: Punkte zu dicht oder Werte zu groß"},
    // The contours are drawn at the chord's scale: a point a thousand chords behind the
    // trailing edge, or a fit that swings there between close points, draws off every page.
    {"Kontur weit hinter der Sehne", "a=4 b=0\n0 0\n0.3 0.06\n0.6 0.05\n1000 0\n",
     "Kontur 1, Zeilen 2 bis 5: Punkte zu dicht oder Werte zu groß"},
    {"Kontur schwingt weit aus", "a=0 b=4\n0 0\n0.3 0.06\n0.3000001 -0.05\n1 0\n",
     "Kontur 2, Zeilen 2 bis 4: Punkte zu dicht oder Werte zu groß"},
    {"Polare ueber eine Drehung", "a=0 b=0 c=2\n0 0.1\n400 0.2\n",
     "Auftriebspolare, Zeilen 2 und 3: Punkte zu dicht oder Werte zu groß"},
    {"Beiwert ueber hundert", "a=0 b=0 c=0 d=2\n0 0.01\n5 150\n",
     "Widerstandspolare, Zeilen 2 und 3: Punkte zu dicht oder Werte zu groß"},
    {"gleiche Winkel", "a=0 b=0 c=3\n-2 0\n4 0.5\n4 0.6\n",
     "Auftriebspolare, Zeilen 3 und 4: Winkel nicht aufsteigend"},
    {"absteigende Winkel", "a=0 b=0 c=0 d=2\n4 0.01\n-2 0.02\n",
     "Widerstandspolare, Zeilen 2 und 3: Winkel nicht aufsteigend"},
    {"Winkel zu dicht", "a=0 b=0 c=2\n0 0\n1e-310 1\n",
     "Auftriebspolare, Zeilen 2 und 3: Punkte zu dicht oder Werte zu groß"},
    {"Datei endet in der zweiten Kontur", "a=4 b=4\n" + kVierPunkte,
     "Datei endet vor Punkt 1 der Kontur 2"},
    {"nur die Kopfzeile", "a=4 b=4\n", "Datei endet vor Punkt 1 der Kontur 1"},
    {"Datei endet in der Polare", "a=0 b=0 c=3\n-2 0\n4 0.5\n",
     "Datei endet vor Punkt 3 der Auftriebspolare"},
    {"79 Zeichen und Zeilenumbruch", "a=0 b=0 c=2\n1 0.1" + std::string(74, ' ') + "\n2 0.2\n",
     "Zeile 2 enthält keine zwei Zahlen"},
};

// GoogleTest finds this overload through the namespace of the type and prints the case name in its
// output; without it the struct would appear as a dump of its bytes.
void PrintTo(const Ablehnung& ablehnung, std::ostream* os) {
    *os << ablehnung.name;
}

// Needs no shared members, as each case builds its own collector, reader and folder in the test
// body.
class Abgelehnt : public ::testing::TestWithParam<Ablehnung> {};

TEST_P(Abgelehnt, EineMeldungMitGrundErsatzprofil) {
    CSkriptMeldungen meldungen;
    ProfilSpeicher speicher;
    testhilfen::Profilordner ordner("ruvek-abgelehnt");
    std::string pfad = ordner.Schreibe("abgelehnt.pro", GetParam().inhalt);
    ProfilDaten d = speicher.LeseProfil(pfad);
    // The second read of the same name must neither report again nor produce other points.
    ProfilDaten nochmal = speicher.LeseProfil(pfad);
    ASSERT_EQ(meldungen.Texte().size(), 1u) << "refused files are reported once per name";
    EXPECT_EQ(meldungen.Texte()[0], pfad + ": " + GetParam().grund + kUnbrauchbar);
    ASSERT_EQ(d.m_AnzahlKontur1, 3);
    EXPECT_EQ(d.m_Kontur1[2].x, 0.5);
    EXPECT_EQ(d.m_Kontur2[3].x, 1.0);
    EXPECT_EQ(d.m_AnzahlAuftrieb, 0);
    EXPECT_EQ(d.m_AnzahlWiderstand, 0);
    // Compares addresses, not coordinates: both results point at the same stored contour, so the
    // second call was answered from the cache.
    EXPECT_EQ(nochmal.m_Kontur1, d.m_Kontur1);
}

// Test names may hold only letters, digits and underscores, so "x zu dicht" becomes "x_zu_dicht".
// They must also be unique: two case names that differ only in replaced characters would collide.
std::string FallName(const ::testing::TestParamInfo<Ablehnung>& info) {
    std::string name;
    for (char z : std::string(info.param.name)) {
        // The cast is needed because isalnum is undefined for negative char values, as the bytes
        // of an umlaut can be.
        name += std::isalnum(static_cast<unsigned char>(z)) ? z : '_';
    }
    return name;
}

INSTANTIATE_TEST_SUITE_P(Gruende, Abgelehnt, ::testing::ValuesIn(kAblehnungen), FallName);

TEST_F(ProfilSpeicherTest, DezimalpunktAuchUnterDeutschemGebietsschema) {
    ProfilDaten d;
    {
        // The locale applies until the end of the block, so the file is read under it while the
        // checks run afterwards. With a decimal comma, strtod would stop at the point and read
        // 0.25 as 0.
        testhilfen::Gebietsschema deutsch(testhilfen::kDeutsch);
        if (!deutsch.Gesetzt()) {
            // Leaves the whole test, so a machine without this locale reports it as skipped rather
            // than failed.
            GTEST_SKIP() << testhilfen::kDeutsch << " ist nicht installiert";
        }
        // Written as literal text, so the points in the numbers do not depend on how Formatiere
        // prints under this locale.
        std::string pfad = Schreibe("deutsch.pro", "a=4.5 b=0 c=1\n0 0\n0.25 0.05\n0.5 0.06\n"
                                                   "1 0.002\n2.5 0.75\n");
        d = m_Speicher.LeseProfil(pfad);
    }
    ASSERT_EQ(d.m_AnzahlKontur1, 4);
    EXPECT_EQ(d.m_Kontur1[2].x, 0.25);
    EXPECT_EQ(d.m_Kontur1[4].y, 0.002);
    EXPECT_EQ(d.m_Auftriebspunkte[1].x, 2.5);
    EXPECT_TRUE(m_Meldungen.Texte().empty());
}

} // namespace

namespace {

// The name as typed stays the key: a second design folder with the same name is the same
// profile for the cache; a relative name prefers the design's folder.
TEST_F(ProfilSpeicherTest, RelativerNameZuerstImOrdnerDesEntwurfs) {
    const std::string inhalt = "a=4 b=0\n0 0\n0.25 0.05\n0.5 0.06\n1 0.002\n";
    std::filesystem::create_directories(Pfad("entwurf"));
    Schreibe("entwurf/neben.pro", inhalt);
    // The folder is put in front only if the file exists there. With a file missing from it, no
    // folder given or an absolute name, the name comes back unchanged.
    EXPECT_EQ(ProfilPfad("neben.pro", Pfad("entwurf")), Pfad("entwurf/neben.pro"));
    EXPECT_EQ(ProfilPfad("fehlt.pro", Pfad("entwurf")), "fehlt.pro");
    EXPECT_EQ(ProfilPfad("neben.pro", ""), "neben.pro");
    EXPECT_EQ(ProfilPfad("/abs/neben.pro", Pfad("entwurf")), "/abs/neben.pro");

    ProfilDaten d = m_Speicher.LeseProfil("neben.pro", Pfad("entwurf"));
    EXPECT_EQ(d.m_AnzahlKontur1, 4);
    // A substitute would have 3 points and no message might be noticed otherwise; the flag being 0
    // confirms that the file itself was loaded.
    EXPECT_EQ(d.m_Ersatzprofil, 0);
    EXPECT_EQ(m_Speicher.m_Dateiname, "neben.pro");
    EXPECT_TRUE(m_Meldungen.Texte().empty());
}

} // namespace
