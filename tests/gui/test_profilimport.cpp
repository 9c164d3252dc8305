// Importing a profile from the desktop: the dialog's preview, writing only on OK and asking
// before a file is replaced; the data sheet's design point from the profile's polar; and the
// main window's command that opens the dialog.

#include "Fenster.h"
#include "Modal.h"

#include "app/Datenblattdialog.h"
#include "app/Profilimportdialog.h"
#include "app/Profilvorschau.h"
#include "doc/Datenblattwerte.h"
#include "engine/Auslegungspunkt.h"
#include "engine/ProfilSpeicher.h"
#include "platform/Feldtext.h"
#include "platform/Rueckmeldung.h"
#include "platform/SkriptMeldungen.h"
#include "view/Befehlstabelle.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace {

// NACA 0012 from its thickness formula, trailing edge over the upper side and back.
std::string Koordinaten() {
    std::string text = "Testprofil\n";
    const int n = 40;
    for (int i = -n; i <= n; ++i) {
        const double x = 0.5 * (1 - std::cos(3.14159265358979 * std::abs(i) / n));
        const double y = 0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x +
                                0.2843 * x * x * x - 0.1036 * x * x * x * x);
        char zeile[64];
        std::snprintf(zeile, sizeof zeile, "%.6f %.6f\n", x, i < 0 ? y : -y);
        text += zeile;
    }
    return text;
}

// A polar save file at Re 2e5 with stall at ±12 degrees.
std::string Polare() {
    std::string text = " Calculated polar for: Testprofil\n\n Mach =   0.000     Re =     0.200 e "
                       "6     Ncrit =   9.000\n\n   alpha    CL        CD       CDp       CM\n"
                       "  ------ -------- --------- --------- --------\n";
    for (int grad = -16; grad <= 16; ++grad) {
        const double a = grad;
        const double ca =
            std::abs(a) <= 12 ? 0.11 * a : std::copysign(1.32 - 0.1 * (std::abs(a) - 12), a);
        char zeile[96];
        std::snprintf(zeile, sizeof zeile, "  %7.3f  %7.4f  %8.5f  0.00500  0.0000\n", a, ca,
                      0.008 + 0.0004 * a * a);
        text += zeile;
    }
    return text;
}

std::string Lies(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

void Klicke(QWidget& d, const char* name) {
    auto* knopf = d.findChild<QPushButton*>(QString::fromUtf8(name));
    ASSERT_NE(knopf, nullptr) << name;
    QTest::mouseClick(knopf, Qt::LeftButton);
}

class Profilimportdialog : public testing::Test {
protected:
    void SetUp() override {
        m_Ordner = fs::temp_directory_path() /
                   ("ruvek_profilimport_" + std::to_string(::getpid()) + "_" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(m_Ordner);
        fs::create_directories(m_Ordner);
        std::ofstream(m_Ordner / "p.dat") << Koordinaten();
        std::ofstream(m_Ordner / "polare.txt") << Polare();
    }
    void TearDown() override { fs::remove_all(m_Ordner); }

    // What the core makes of the same files.
    std::string Erwartet(int punkte, bool mitPolaren) const {
        Importauftrag auftrag;
        auftrag.m_Koordinatendatei = (m_Ordner / "p.dat").string();
        auftrag.m_Koordinaten = Koordinaten();
        if (mitPolaren) {
            auftrag.m_Polaren = {{(m_Ordner / "polare.txt").string(), Polare()}};
        }
        auftrag.m_PunkteJeSeite = punkte;
        Importergebnis ergebnis;
        EXPECT_EQ(ImportiereProfil(auftrag, ergebnis), "");
        return ergebnis.m_Profiltext;
    }

    void Fuelle(CProfilimport& d, const char* polaren, int punkte = 60) const {
        d.Koordinatenfeld()->setText(QStringLiteral("p.dat"));
        d.Polarfeld()->setText(QString::fromUtf8(polaren));
        d.Punktefeld()->setValue(punkte);
        d.Zielfeld()->setText(QStringLiteral("neu"));
    }

    fs::path m_Ordner;
};

// The preview shows contour and polars and writes nothing; Cancel writes nothing either; OK
// writes what the core makes of the files, under the typed name with ".pro" added.
TEST_F(Profilimportdialog, VorschauUndSchreibenNurBeiOK) {
    CSkriptMeldungen meldungen;
    {
        CProfilimport d(m_Ordner.string());
        d.show();
        Fuelle(d, "polare.txt");
        Klicke(d, "Vorschauknopf");
        EXPECT_TRUE(d.Vorschau()->HatKontur());
        EXPECT_TRUE(d.Vorschau()->HatPolaren());
        EXPECT_FALSE(d.Vorschau()->grab().isNull());
        d.reject();
        EXPECT_TRUE(d.Geschrieben().empty());
    }
    EXPECT_FALSE(fs::exists(m_Ordner / "neu.pro"));

    CProfilimport d(m_Ordner.string());
    d.show();
    Fuelle(d, "", 30);
    Klicke(d, "Vorschauknopf");
    EXPECT_TRUE(d.Vorschau()->HatKontur());
    EXPECT_FALSE(d.Vorschau()->HatPolaren()) << "without polar files only the contour";
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.Geschrieben(), (m_Ordner / "neu.pro").string());
    EXPECT_EQ(Lies(m_Ordner / "neu.pro"), Erwartet(30, false));
    EXPECT_TRUE(meldungen.Texte().empty());
}

// An existing file is replaced only after Ja; an unusable input keeps the dialog open with the
// core's reason, in the message and in place of the preview.
TEST_F(Profilimportdialog, ErsetzenNurNachFrageUndFehlerHaltenOffen) {
    std::ofstream(m_Ordner / "neu.pro") << "alt\n";
    CSkriptMeldungen meldungen;
    CProfilimport d(m_Ordner.string());
    d.show();
    Fuelle(d, "polare.txt");
    meldungen.Antworte({Antwort::Nein});
    d.accept();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(Lies(m_Ordner / "neu.pro"), "alt\n");
    ASSERT_EQ(meldungen.Texte().size(), 1U);
    EXPECT_EQ(meldungen.Texte()[0], "Die Datei " + (m_Ordner / "neu.pro").string() +
                                        " gibt es schon. Soll sie ersetzt werden?");
    meldungen.Antworte({Antwort::Ja});
    d.accept();
    EXPECT_FALSE(d.isVisible());
    EXPECT_EQ(Lies(m_Ordner / "neu.pro"), Erwartet(60, true));

    std::ofstream(m_Ordner / "kaputt.dat") << "Kaputt\n1 0\nx y\n";
    CProfilimport k(m_Ordner.string());
    k.show();
    Fuelle(k, "polare.txt");
    k.Koordinatenfeld()->setText(QStringLiteral("kaputt.dat"));
    k.Zielfeld()->setText(QStringLiteral("k.pro"));
    k.accept();
    EXPECT_TRUE(k.isVisible());
    EXPECT_FALSE(fs::exists(m_Ordner / "k.pro"));
    ASSERT_EQ(meldungen.Texte().size(), 3U);
    const std::string grund = meldungen.Texte()[2];
    EXPECT_EQ(grund.find((m_Ordner / "kaputt.dat").string() + ": Zeile 3"), 0U) << grund;
    EXPECT_EQ(k.Hinweisfeld()->text(), QString::fromStdString("Keine Vorschau: " + grund));
    EXPECT_FALSE(k.Vorschau()->HatKontur());

    k.Reynoldsfeld()->setText(QStringLiteral("-5"));
    k.Koordinatenfeld()->setText(QStringLiteral("p.dat"));
    EXPECT_FALSE(k.ZeigeVorschau());
    EXPECT_EQ(k.Hinweisfeld()->text(),
              QStringLiteral("Keine Vorschau: Die Reynoldszahl muss eine positive Zahl sein."));
}

// "Aus Polare" fills lift coefficient and glide ratio at the typed angle as the core reads
// them; with no angle or 0 it proposes the angle of the best glide ratio. A profile without
// polars, or an angle outside them, leaves the fields and says why.
TEST(Datenblattdialog, AusPolare) {
    CSkriptMeldungen meldungen;
    const std::string beispiele = RUVEK_BEISPIELE;
    RadDaten daten{};
    CDatenblatt d(DatenblattAusRadDaten(daten), beispiele);
    d.show();
    d.Feld(kFeldProfilDatei)->setText(QStringLiteral("naca4412.pro"));
    ProfilSpeicher speicher;
    const ProfilDaten profil = speicher.LeseProfil("naca4412.pro", beispiele);
    auto text = [](double wert) {
        return QString::fromStdString(FeldtextZahl(VerengeAufFloat(wert)));
    };

    Auslegungspunkt beste;
    ASSERT_EQ(BesteGleitzahl(profil, beste), "");
    Auslegungspunkt bei5;
    ASSERT_EQ(BerechneAuslegungspunkt(profil, 5, bei5), "");
    struct Fall {
        const char* winkel;
        const Auslegungspunkt* punkt;
    };
    // Each fill is told in the status bar, with the profile's file and the values.
    std::vector<std::string> rueckmeldungen;
    RueckmeldungsHandler vorher = SetzeRueckmeldungsHandler(
        [&rueckmeldungen](const std::string& t) { rueckmeldungen.push_back(t); });
    for (const Fall& f : {Fall{"5", &bei5}, Fall{"", &beste}, Fall{"0", &beste}}) {
        d.Feld(kFeldAnstellwinkel)->setText(QString::fromUtf8(f.winkel));
        Klicke(d, "AusPolare");
        EXPECT_EQ(d.Feld(kFeldAnstellwinkel)->text(), text(f.punkt->m_Alpha)) << f.winkel;
        EXPECT_EQ(d.Feld(kFeldAuftriebsbeiwert)->text(), text(f.punkt->m_Ca)) << f.winkel;
        EXPECT_EQ(d.Feld(kFeldGleitzahl)->text(), text(f.punkt->m_Gleitzahl)) << f.winkel;
        ASSERT_FALSE(rueckmeldungen.empty());
        EXPECT_EQ(rueckmeldungen.back(),
                  "Aus der Polare von " + beispiele + "/naca4412.pro: Anstellwinkel " +
                      text(f.punkt->m_Alpha).toStdString() + "°, Auftriebsbeiwert " +
                      text(f.punkt->m_Ca).toStdString() + ", Gleitzahl " +
                      text(f.punkt->m_Gleitzahl).toStdString() + " eingetragen");
    }
    EXPECT_EQ(rueckmeldungen.size(), 3U);
    SetzeRueckmeldungsHandler(std::move(vorher));
    EXPECT_TRUE(meldungen.Texte().empty());

    const QString ca = d.Feld(kFeldAuftriebsbeiwert)->text();
    d.Feld(kFeldAnstellwinkel)->setText(QStringLiteral("95"));
    Klicke(d, "AusPolare");
    d.Feld(kFeldProfilDatei)->setText(QStringLiteral("naca0012_kontur.pro"));
    d.Feld(kFeldAnstellwinkel)->setText(QStringLiteral("5"));
    Klicke(d, "AusPolare");
    EXPECT_EQ(meldungen.Texte(),
              (std::vector<std::string>{
                  "naca4412.pro: Der Anstellwinkel 95 Grad liegt außerhalb der Polaren.",
                  "naca0012_kontur.pro: Die Profildatei enthält keine Auftriebs- und "
                  "Widerstandspolare."}));
    EXPECT_EQ(d.Feld(kFeldAuftriebsbeiwert)->text(), ca);
}

// "Profil importieren…" stands after "Speichern unter..." and opens the dialog.
TEST(Hauptfenster, ProfilImportierenOeffnetDenDialog) {
    gui_test::Fenster f;
    QAction* befehl = f.rahmen.Befehl(befehl::kProfilImport);
    ASSERT_NE(befehl, nullptr);
    EXPECT_EQ(befehl->text(), QStringLiteral("Profil &importieren…"));
    bool geoeffnet = false;
    gui_test::BeiModal<CProfilimport>([&](CProfilimport& d) {
        geoeffnet = true;
        d.reject();
    });
    befehl->trigger();
    EXPECT_TRUE(geoeffnet);
}

} // namespace
