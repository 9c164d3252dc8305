// The document window's commands as a user gives them: chart commands through their interval
// dialog, the right-click dialogs of each display, the method-5 fallback and the large print.

#include "Fenster.h"
#include "Modal.h"

#include "app/Anwendung.h"
#include "app/ChildFrame.h"
#include "app/Festigkeitsdialog.h"
#include "app/Generatordialog.h"
#include "app/Kennliniendialog.h"
#include "app/ProgressFenster.h"
#include "app/QtMeldungen.h"
#include "app/RuvekView.h"
#include "app/Schnittanzahldialog.h"
#include "app/Schnittdialog.h"
#include "doc/RuvekDoc.h"
#include "platform/SkriptMeldungen.h"
#include "platform/qt/Seitenausgabe.h"
#include "view/Befehlstabelle.h"

#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

namespace {

using gui_test::BeiModal;
using gui_test::Fenster;
using gui_test::PdfSeiten;

// Cancel in the interval dialog repaints but keeps the display that was shown.
TEST(Befehle, KennlinienbefehlMitAbbruchBehaeltDieAnzeige) {
    Fenster f;
    f.Ansicht().Ausfuehren(befehl::kFluegel);
    bool gesehen = false;
    BeiModal<CKennlneDlg>([&](CKennlneDlg& d) {
        gesehen = true;
        d.reject();
    });
    f.Ansicht().Ausfuehren(befehl::kCpKennlinie);
    EXPECT_TRUE(gesehen);
    EXPECT_EQ(f.Logik().Anzeige(), kAnzeigeFluegel);
}

// A chart the design cannot make (manual X limits at 0) says so once and leaves the window on
// the rotor.
TEST(Befehle, NichtBerechenbaresDiagrammFaelltAufDenRotorZurueck) {
    Fenster f;
    QString meldung;
    BeiModal<CKennlneDlg>([&](CKennlneDlg& d) {
        d.findChild<QLineEdit*>("1032")->setText("0");
        d.findChild<QLineEdit*>("1033")->setText("0");
        QCheckBox* automatik = d.findChild<QCheckBox*>("1038");
        automatik->setChecked(false);
        BeiModal<QMessageBox>([&](QMessageBox& box) {
            meldung = box.text();
            box.accept();
        });
        d.accept();
    });
    f.Ansicht().Ausfuehren(befehl::kCmKennlinie);
    EXPECT_EQ(f.Logik().Anzeige(), kAnzeigeCm);
    f.Male();
    QTest::qWait(100);
    EXPECT_TRUE(meldung.startsWith(QString::fromUtf8("Die Grenzen für die X-Achse")))
        << meldung.toStdString();
    EXPECT_EQ(f.Logik().Anzeige(), kAnzeigeRad);
}

// Method 5 without polars: one message, then the optimal blade from then on.
TEST(Befehle, Methode5OhnePolarenWirdOptimalMitEinerMeldung) {
    Fenster f;
    std::strcpy(f.Daten().m_ProfilDatei, "naca0012_kontur.pro");
    f.Daten().m_Methode = 6;
    int boxen = 0;
    QString text;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxen;
            text = box->text();
            box->accept();
        }
    });
    wache.start(10);
    f.Male();
    f.Male();
    QTest::qWait(100);
    wache.stop();
    EXPECT_EQ(boxen, 1);
    EXPECT_TRUE(text.contains("Methode 5")) << text.toStdString();
    EXPECT_EQ(f.Daten().m_Methode, 1);
    EXPECT_FALSE(f.fenster->Dokument().IsModified());
}

// The right button opens the settings of the display; the rotor, the large-print page and the
// drag chart have none.
TEST(Befehle, RechtsklickOeffnetDenDialogDerAnzeige) {
    Fenster f;
    struct Fall {
        int anzeige;
        const char* dialog; // the class name, empty for none
    };
    for (const Fall& fall :
         {Fall{kAnzeigeSchnitt, "CFluegelElement"}, Fall{kAnzeigeFluegel, "CSchnittDlg"},
          Fall{kAnzeigeCp, "CKennlneDlg"}, Fall{kAnzeigeBetrieb, "CKennlneDlg"},
          Fall{kAnzeigeRad, ""}, Fall{kAnzeigeGrossdruck, ""}, Fall{kAnzeigeWiderstand, ""}}) {
        SCOPED_TRACE(fall.anzeige);
        f.Logik().Stelle(fall.anzeige, f.Logik().Massstabsart());
        f.Daten().m_NeuBerechnen = 0;
        std::string gesehen;
        BeiModal<QDialog>(
            [&](QDialog& d) {
                gesehen = d.metaObject()->className();
                d.reject();
            },
            300);
        f.Rechtsklick();
        QTest::qWait(fall.dialog[0] == '\0' ? 350 : 20);
        EXPECT_EQ(gesehen, fall.dialog);
        EXPECT_EQ(f.Logik().Anzeige(), fall.anzeige);
    }
}

// The large print of the 3 kW example, enlarged 1:0.3, ends after the page that completes both
// contours (the second; ruvek-cli grossdruck --massstab 0.3 prints the same two), all pages in
// the one PDF the dialog chose, and the window returns to the rotor.
TEST(Befehle, GrossdruckDes3kWBeispielsEndetNachSeinerLetztenSeite) {
    Fenster f("windrad3000.rvk");
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath("gross.pdf");
    f.lauf.m_Drucker.Drucker().setOutputFormat(QPrinter::PdfFormat);
    f.lauf.m_Drucker.Drucker().setOutputFileName(pdf);
    int druckdialoge = 0;
    BeiModal<CFluegelElement>([&](CFluegelElement& d) {
        d.findChild<QLineEdit*>("1047")->setText("0.3");
        BeiModal<QPrintDialog>([&](QPrintDialog& p) {
            ++druckdialoge;
            p.accept();
        });
        d.accept();
    });
    f.Ansicht().Ausfuehren(befehl::kProfilGrossdruck);
    EXPECT_EQ(druckdialoge, 1);
    EXPECT_EQ(PdfSeiten(pdf), 2);
    EXPECT_EQ(f.Daten().m_GrossdruckOben, -1);
    EXPECT_EQ(f.Daten().m_GrossdruckUnten, -1);
    EXPECT_EQ(f.Logik().Anzeige(), kAnzeigeRad);
}

// Rasterises the first page of a PDF at 254 dpi: one pixel per 0.1 mm.
QImage Seite254(const QString& pdf, const QString& ziel) {
    QProcess pdftoppm;
    pdftoppm.start("pdftoppm", {"-r", "254", "-png", "-singlefile", pdf, ziel});
    pdftoppm.waitForFinished(30000);
    return QImage(ziel + ".png");
}

// A section printed from the window is the page the core's PDF writer makes, whose 10-mm grid
// lies 100 pixels apart at 254 dpi: the window's print measures true size.
TEST(Befehle, GedruckterSchnittIstDieSeiteDesPdfSchreibers) {
    Fenster f;
    QTemporaryDir ordner;
    f.Logik().OnFluegelschnitt({0.5F, 0, 1.0F, ""});
    f.lauf.m_Drucker.Drucker().setOutputFormat(QPrinter::PdfFormat);
    f.lauf.m_Drucker.Drucker().setOutputFileName(ordner.filePath("fenster.pdf"));
    BeiModal<QPrintDialog>([](QPrintDialog& p) { p.accept(); });
    f.Ansicht().Ausfuehren(befehl::kDrucken);

    CPdfAusgabe seite(ordner.filePath("kern.pdf").toStdString(), Ausgabeschutz{{}, true});
    CDC* dc = seite.NaechsteSeite();
    ASSERT_NE(dc, nullptr);
    f.Logik().Male(*dc);
    ASSERT_TRUE(seite.Beende());

    const QImage fenster = Seite254(ordner.filePath("fenster.pdf"), ordner.filePath("fenster"));
    const QImage kernbild = Seite254(ordner.filePath("kern.pdf"), ordner.filePath("kern"));
    ASSERT_FALSE(fenster.isNull());
    EXPECT_EQ(fenster.size(), kernbild.size());
    EXPECT_TRUE(fenster == kernbild);
}

} // namespace

namespace {

// "Generatorbetrieb": the dialog refuses a generator that cannot be used and stays open; its
// OK shows the generator's page and gives the generator to every window of the program (and
// its settings), so another window's operating field draws it too; an empty entry takes it
// away.
TEST(Befehle, GeneratorbetriebGiltFuerAlleFenster) {
    Fenster f;
    CChildFrame* zweites = f.rahmen.Vorlage().NeuesFenster(*f.fenster);
    ASSERT_NE(zweites, nullptr);
    CSkriptMeldungen meldungen;
    int dialoge = 0;
    std::function<void(QDialog&)> beimDialog = [&](QDialog& d) {
        ASSERT_EQ(d.objectName(), QStringLiteral("CGeneratorDlg"));
        auto* angabe = d.findChild<QLineEdit*>(QStringLiteral("Angabe"));
        ASSERT_NE(angabe, nullptr);
        if (++dialoge == 1) {
            angabe->setText(QStringLiteral("gibt-es-nicht.csv"));
            QTimer::singleShot(0, &d, [&d, &beimDialog] {
                BeiModal<QDialog>(beimDialog);
                QTest::keyClick(&d, Qt::Key_Return);
            });
            return;
        }
        angabe->setText(QStringLiteral("batterie:U=24,k=0.12,R=0.6,eta=0.85"));
        QTest::keyClick(&d, Qt::Key_Return);
    };
    BeiModal<QDialog>(beimDialog);
    f.Ansicht().Ausfuehren(befehl::kGenerator);
    EXPECT_EQ(dialoge, 2);
    ASSERT_EQ(meldungen.Texte().size(), 1u);
    EXPECT_NE(meldungen.Texte()[0].find("gibt-es-nicht.csv"), std::string::npos);
    EXPECT_EQ(f.Logik().Anzeige(), kAnzeigeGenerator);
    ASSERT_TRUE(zweites->Ansicht().Logik().Generator().has_value());
    EXPECT_EQ(zweites->Ansicht().Logik().Generator()->m_Angabe,
              "batterie:U=24,k=0.12,R=0.6,eta=0.85");
    ASSERT_TRUE(LadeGeneratorwahl().has_value());
    EXPECT_EQ(LadeGeneratorwahl()->m_Angabe, "batterie:U=24,k=0.12,R=0.6,eta=0.85");

    // An empty entry takes the generator away again, in every window and for the next start.
    BeiModal<QDialog>([](QDialog& d) {
        d.findChild<QLineEdit*>(QStringLiteral("Angabe"))->clear();
        QTest::keyClick(&d, Qt::Key_Return);
    });
    f.Ansicht().Ausfuehren(befehl::kGenerator);
    EXPECT_FALSE(f.Logik().Generator().has_value());
    EXPECT_FALSE(zweites->Ansicht().Logik().Generator().has_value());
    EXPECT_FALSE(LadeGeneratorwahl().has_value());
    EXPECT_EQ(meldungen.Texte().size(), 1U); // no refusal for the empty entry
}

} // namespace

namespace {

// "Festigkeit" shows the strength page; its right click opens the settings, whose OK gives them
// to every window and keeps them in the program's settings.
TEST(Befehle, FestigkeitUndIhreEinstellungen) {
    Fenster f;
    CChildFrame* zweites = f.rahmen.Vorlage().NeuesFenster(*f.fenster);
    ASSERT_NE(zweites, nullptr);
    CSkriptMeldungen meldungen;
    f.Ansicht().Ausfuehren(befehl::kFestigkeit);
    EXPECT_EQ(f.Logik().Anzeige(), kAnzeigeFestigkeit);
    BeiModal<QDialog>([](QDialog& d) {
        ASSERT_EQ(d.objectName(), QStringLiteral("CFestigkeitDlg"));
        auto* werkstoff = d.findChild<QComboBox*>(QStringLiteral("Werkstoff"));
        ASSERT_NE(werkstoff, nullptr);
        werkstoff->setCurrentIndex(werkstoff->findData(QStringLiteral("pla")));
        QTest::keyClick(&d, Qt::Key_Return);
    });
    f.Rechtsklick();
    EXPECT_EQ(zweites->Ansicht().Logik().Festigkeit().m_Werkstoff.m_Name, "pla");
    EXPECT_EQ(f.Logik().Festigkeit().m_Werkstoff.m_Name, "pla");
    EXPECT_EQ(LadeFestigkeitsvorgaben().m_Werkstoff.m_Name, "pla");
    EXPECT_TRUE(meldungen.Texte().empty());
}

} // namespace
