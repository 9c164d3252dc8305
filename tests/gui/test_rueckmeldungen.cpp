// What the window says after it has done something (the status bar names what was written),
// what it asks before a print replaces a file, the chart's export, the previews of every page
// of the complete and the large print, and an imported profile offered to the design.

#include "Fenster.h"
#include "Modal.h"
#include "app/Druck.h"
#include "app/Profilimportdialog.h"
#include "app/Schnittdialog.h"
#include "drawings/Anzeige.h"
#include "platform/SkriptMeldungen.h"
#include "view/Befehlstabelle.h"

#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QSpinBox>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace {

using gui_test::BeiModal;
using gui_test::Fenster;
using gui_test::PdfSeiten;

QString Status(Fenster& f) {
    return f.rahmen.statusBar()->currentMessage();
}

QByteArray Inhalt(const QString& pfad) {
    QFile datei(pfad);
    return datei.open(QIODevice::ReadOnly) ? datei.readAll() : QByteArray();
}

void Schreibe(const QString& pfad, const QByteArray& inhalt) {
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly | QIODevice::Truncate));
    datei.write(inhalt);
}

// On a chart "Exportieren…" asks for a CSV file and writes the curves on the page; the status
// bar names the file.
TEST(Rueckmeldungen, KennlinieWirdAlsCsvExportiert) {
    Fenster f;
    QTemporaryDir ordner;
    f.Logik().Stelle(kAnzeigeCp, kMassstabRad);
    f.Male();
    const std::string erwartet = f.Logik().KennlinieAlsCsv();
    ASSERT_FALSE(erwartet.empty());
    const QString ziel = ordner.filePath("cp.csv");
    QString titel;
    BeiModal<QFileDialog>([&](QFileDialog& d) {
        titel = d.windowTitle();
        d.findChild<QLineEdit*>("fileNameEdit")->setText(ziel);
        QMetaObject::invokeMethod(&d, "accept");
    });
    f.rahmen.Befehl(befehl::kFertigungsexport)->trigger();
    EXPECT_EQ(titel, QStringLiteral("Kennlinie exportieren"));
    EXPECT_EQ(Inhalt(ziel).toStdString(), erwartet);
    EXPECT_EQ(Status(f).toStdString(), "Kennlinie geschrieben: " + ziel.toStdString());
}

// A print into a PDF file that no dialog asked about ("Direkt drucken" after a first print)
// asks before it replaces the file: Nein keeps it, Ja replaces it.
TEST(Rueckmeldungen, DirektdruckFragtVorDemErsetzen) {
    Fenster f;
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath("seite.pdf");
    f.lauf.m_Drucker.Drucker().setOutputFormat(QPrinter::PdfFormat);
    f.lauf.m_Drucker.Drucker().setOutputFileName(pdf);
    CSkriptMeldungen meldungen;
    // As the program installs it for a window: a file may be replaced once the user said so.
    SetzeDruckschutz([] { return Ausgabeschutz{{}, true}; });
    BeiModal<QPrintDialog>([](QPrintDialog& d) { d.accept(); });
    f.Ansicht().Ausfuehren(befehl::kDrucken);
    EXPECT_TRUE(meldungen.Texte().empty()); // the file was new
    EXPECT_EQ(PdfSeiten(pdf), 1);
    EXPECT_EQ(Status(f), QStringLiteral("Gedruckt in ") + pdf);

    Schreibe(pdf, "alt");
    meldungen.Antworte({Antwort::Nein});
    f.Ansicht().Ausfuehren(befehl::kDirektDrucken);
    ASSERT_EQ(meldungen.Texte().size(), 1U);
    EXPECT_EQ(meldungen.Texte()[0],
              "Die Datei " + pdf.toStdString() + " gibt es schon. Soll sie ersetzt werden?");
    EXPECT_EQ(Inhalt(pdf), QByteArray("alt"));

    meldungen.Antworte({Antwort::Ja});
    f.Ansicht().Ausfuehren(befehl::kDirektDrucken);
    EXPECT_EQ(meldungen.Texte().size(), 2U);
    EXPECT_EQ(PdfSeiten(pdf), 1);
    SetzeDruckschutz({});
}

// "Seitenansicht komplett" shows every page of the complete print and leaves the window as it
// was; "Drucken" in the preview prints those pages through the program's print run, which
// never writes over the open design.
TEST(Rueckmeldungen, SeitenansichtKomplettZeigtAlleSeiten) {
    QTemporaryDir ordner;
    gui_test::KopiereBeispiele(ordner.path(), {"windrad500.rvk", "naca4412.pro"});
    Anwendungslauf lauf;
    CSkriptMeldungen meldungen;
    gui_test::Rahmen fenster(lauf);
    ASSERT_TRUE(fenster.Oeffne(ordner.filePath("windrad500.rvk")));
    fenster.show();
    fenster.Dokument().m_Daten.m_Nabe = 0.2;
    fenster.Dokument().m_Daten.m_AnzahlSchnitte = 4;
    const double schnitt = fenster.Dokument().m_Daten.m_SchnittPosition;
    const QByteArray entwurf = Inhalt(ordner.filePath("windrad500.rvk"));
    QPrinter& drucker = lauf.m_Drucker.Drucker();
    drucker.setOutputFormat(QPrinter::PdfFormat);

    int seiten = -1;
    BeiModal<QPrintPreviewDialog>([&](QPrintPreviewDialog& d) {
        auto* vorschau = d.findChild<QPrintPreviewWidget*>();
        ASSERT_NE(vorschau, nullptr);
        seiten = vorschau->pageCount();
        drucker.setOutputFileName(ordner.filePath("vorschau.pdf"));
        vorschau->print();
        drucker.setOutputFileName(ordner.filePath("windrad500.rvk"));
        vorschau->print();
        d.reject();
    });
    fenster.Ansicht().Ausfuehren(befehl::kSeitenansichtKomplett);
    EXPECT_EQ(seiten, 7);
    EXPECT_EQ(PdfSeiten(ordner.filePath("vorschau.pdf")), 7);
    ASSERT_EQ(meldungen.Texte().size(), 1U);
    EXPECT_NE(meldungen.Texte()[0].find("windrad500.rvk kann nicht geschrieben werden"),
              std::string::npos)
        << meldungen.Texte()[0];
    EXPECT_EQ(Inhalt(ordner.filePath("windrad500.rvk")), entwurf);
    EXPECT_EQ(fenster.Ansicht().Logik().Anzeige(), kAnzeigeRad);
    EXPECT_EQ(fenster.Dokument().m_Daten.m_SchnittPosition, schnitt);
}

// "Seitenansicht Profil-Großdruck…" asks for the section first, then shows all its pages (at
// 1:0.3 the 3 kW example's section takes two).
TEST(Rueckmeldungen, SeitenansichtGrossdruckZeigtAlleSeiten) {
    Fenster f("windrad3000.rvk");
    CSkriptMeldungen meldungen;
    int seiten = -1;
    BeiModal<CFluegelElement>([&seiten](CFluegelElement& d) {
        d.findChild<QLineEdit*>("1047")->setText("0.3");
        BeiModal<QPrintPreviewDialog>([&seiten](QPrintPreviewDialog& v) {
            auto* vorschau = v.findChild<QPrintPreviewWidget*>();
            ASSERT_NE(vorschau, nullptr);
            seiten = vorschau->pageCount();
            v.reject();
        });
        d.accept();
    });
    f.Ansicht().Ausfuehren(befehl::kSeitenansichtGrossdruck);
    EXPECT_EQ(seiten, 2); // the pages the print of the same section makes
    EXPECT_EQ(f.Logik().Anzeige(), kAnzeigeRad);
}

} // namespace

namespace {

// A design in a folder of its own, with its profile and an xfoil-made coordinate file.
struct Eigener {
    Eigener() : fenster(lauf) {
        gui_test::KopiereBeispiele(ordner.path(), {"windrad500.rvk", "naca4412.pro"});
        EXPECT_TRUE(
            QFile::copy(QString(RUVEK_QUELLEN) + "/fuzz/samen/koordinaten/naca2415_selig.dat",
                        ordner.filePath("naca2415.dat")));
        EXPECT_TRUE(fenster.Oeffne(ordner.filePath("windrad500.rvk")));
        fenster.show();
    }
    // "Profil importieren…" writing neu.pro beside the design.
    void Importiere() {
        BeiModal<CProfilimport>([](CProfilimport& d) {
            d.Koordinatenfeld()->setText(QStringLiteral("naca2415.dat"));
            d.Zielfeld()->setText(QStringLiteral("neu"));
            d.accept();
        });
        fenster.rahmen.Befehl(befehl::kProfilImport)->trigger();
    }
    QString Status() { return fenster.rahmen.statusBar()->currentMessage(); }

    QTemporaryDir ordner;
    Anwendungslauf lauf;
    gui_test::Rahmen fenster;
};

// After an import the status bar names the file, and the active design is offered it: Nein
// leaves the design as it is, Ja makes it the design's profile (a change of the design).
TEST(Rueckmeldungen, ImportiertesProfilWirdDemEntwurfAngeboten) {
    Eigener e;
    CSkriptMeldungen meldungen;
    const std::string neu = e.ordner.filePath("neu.pro").toStdString();
    meldungen.Antworte({Antwort::Nein});
    e.Importiere();
    ASSERT_EQ(meldungen.Texte().size(), 1U);
    EXPECT_EQ(meldungen.Texte()[0],
              "Soll der Entwurf „windrad500.rvk“ das Profil " + neu + " verwenden?");
    EXPECT_EQ(ProfilDateiName(e.fenster.Dokument().m_Daten), "naca4412.pro");
    EXPECT_FALSE(e.fenster.Dokument().IsModified());
    EXPECT_EQ(e.Status().toStdString(), "Profildatei geschrieben: " + neu);

    meldungen.Antworte({Antwort::Ja, Antwort::Ja}); // and yes to replacing neu.pro
    e.Importiere();
    EXPECT_EQ(ProfilDateiName(e.fenster.Dokument().m_Daten), "neu.pro");
    EXPECT_TRUE(e.fenster.Dokument().IsModified());
    EXPECT_EQ(e.Status(),
              QStringLiteral("Der Entwurf „windrad500.rvk“ verwendet jetzt das Profil neu.pro."));
}

// A section export asked for in the section dialog says where it wrote.
TEST(Rueckmeldungen, SchnittexportNenntSeineDatei) {
    Eigener e;
    CSkriptMeldungen meldungen;
    RadDaten& d = e.fenster.Dokument().m_Daten;
    const std::string ziel = e.ordner.filePath("schnitt.txt").toStdString();
    ASSERT_LT(ziel.size(), sizeof d.m_SchnittDatei);
    std::snprintf(d.m_SchnittDatei, sizeof d.m_SchnittDatei, "%s", ziel.c_str());
    d.m_SchnittSpeichern = 1;
    e.fenster.Ansicht().Logik().Stelle(kAnzeigeSchnitt);
    e.fenster.Ansicht().viewport()->repaint();
    QTest::qWait(50);
    EXPECT_TRUE(QFile::exists(QString::fromStdString(ziel)));
    EXPECT_EQ(e.Status().toStdString(), "Schnittdaten geschrieben: " + ziel);
    EXPECT_TRUE(meldungen.Texte().empty());
}

} // namespace
