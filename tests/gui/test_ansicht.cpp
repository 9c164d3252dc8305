// The document window's view on the offscreen platform: paints, the computation of a chart
// before its paint with the progress window and its cancel question, keys, zoom and printing.

#include "Fenster.h"
#include "Modal.h"

#include "app/Anwendung.h"
#include "app/ProgressFenster.h"
#include "app/QtMeldungen.h"
#include "app/RuvekView.h"
#include "doc/RuvekDoc.h"
#include "view/Befehlstabelle.h"

#include <QAbstractButton>
#include <QFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

using gui_test::BeiModal;
using gui_test::Fenster;
using gui_test::PdfSeiten;

TEST(Ansicht, GeometrieanzeigenZeichnenAufDenBildschirm) {
    Fenster f;
    for (int anzeige : {kAnzeigeRad, kAnzeigeFluegel, kAnzeigeSchnitt}) {
        f.Logik().Stelle(anzeige, MassstabsartFuer(anzeige));
        f.Male();
        EXPECT_TRUE(f.HatZeichnung()) << anzeige;
        EXPECT_EQ(f.Logik().Anzeige(), anzeige);
    }
}

// The chart's curve is computed after the paint that found it due, with the progress window
// open and the main window disabled; the next paint draws the stored curve.
TEST(Ansicht, DiagrammWirdMitFortschrittBerechnetDannGezeichnet) {
    Fenster f;
    f.Logik().Stelle(kAnzeigeCp, f.Logik().Massstabsart());
    f.Daten().m_NeuBerechnen = 1;
    bool fensterGesehen = false;
    bool gesperrt = false;
    QTimer beobachter;
    QObject::connect(&beobachter, &QTimer::timeout, [&] {
        if (f.fortschritt.Fenster() != nullptr && f.fortschritt.Fenster()->isVisible()) {
            fensterGesehen = true;
            gesperrt = gesperrt || !f.rahmen.isEnabled();
        }
    });
    beobachter.start(0);
    f.Male();
    QTest::qWait(50);
    beobachter.stop();
    EXPECT_EQ(f.Daten().m_NeuBerechnen, 0);
    EXPECT_TRUE(fensterGesehen);
    EXPECT_TRUE(gesperrt);
    EXPECT_TRUE(f.rahmen.isEnabled());
    EXPECT_EQ(f.fortschritt.Fenster(), nullptr);
    f.Male();
    EXPECT_EQ(f.Logik().Anzeige(), kAnzeigeCp);
    EXPECT_TRUE(f.HatZeichnung());
}

// The yield pages from their commands: the first paint asks for the computation, which runs
// after it; the window then shows the page, and another paint computes nothing again.
TEST(Ansicht, ErtragsseitenAusIhrenBefehlen) {
    for (const int id : {befehl::kJahresertrag, befehl::kFluegelvergleich}) {
        Fenster f;
        ASSERT_TRUE(f.Ansicht().Ausfuehren(id)) << id;
        EXPECT_EQ(f.Logik().Anzeige(),
                  id == befehl::kJahresertrag ? kAnzeigeJahresertrag : kAnzeigeFluegelvergleich);
        f.Male();
        EXPECT_FALSE(f.Logik().BrauchtVorbereitung()) << id;
        f.Male();
        EXPECT_TRUE(f.HatZeichnung()) << id;
        EXPECT_FALSE(f.fenster->Dokument().IsModified());
    }
}

// Cancel in the progress window asks; Ja stops the run (the chart is not drawn, the view shows
// the rotor), Nein lets it go on to the end.
TEST(Ansicht, AbgebrochenerLaufFragtUndFolgtDerAntwort) {
    for (const bool ja : {true, false}) {
        SCOPED_TRACE(ja ? "Ja" : "Nein");
        Fenster f;
        f.Logik().Stelle(kAnzeigeCp, f.Logik().Massstabsart());
        f.Daten().m_NeuBerechnen = 1;
        QString frage;
        QString hinweis;
        bool geklickt = false;
        QTimer abbrecher;
        QObject::connect(&abbrecher, &QTimer::timeout, [&] {
            if (!geklickt && f.fortschritt.Fenster() != nullptr) {
                geklickt = true;
                QTest::mouseClick(f.fortschritt.Fenster()->Abbrechen(), Qt::LeftButton);
                BeiModal<QMessageBox>([&, ja](QMessageBox& box) {
                    frage = box.text();
                    box.button(ja ? QMessageBox::Yes : QMessageBox::No)->click();
                    if (ja) {
                        // The chart then says that it has no curve.
                        BeiModal<QMessageBox>([&](QMessageBox& meldung) {
                            hinweis = meldung.text();
                            meldung.accept();
                        });
                    }
                });
            }
        });
        abbrecher.start(0);
        f.Male();
        QTest::qWait(100);
        abbrecher.stop();
        EXPECT_EQ(frage, QString::fromUtf8("Wollen Sie die Kennlinienberechnung abbrechen ?"));
        EXPECT_EQ(hinweis,
                  ja ? QString::fromUtf8("Kennlinie kann nicht berechnet werden!") : QString());
        EXPECT_TRUE(f.rahmen.isEnabled());
        EXPECT_EQ(f.Logik().Anzeige(), ja ? kAnzeigeRad : kAnzeigeCp);
    }
}

TEST(Ansicht, NurBildUndPfeiltastenRollenSenkrecht) {
    Fenster f;
    QScrollBar* senkrecht = f.Ansicht().verticalScrollBar();
    ASSERT_GT(senkrecht->maximum(), 0);
    QTest::keyClick(&f.Ansicht(), Qt::Key_PageDown);
    const int seite = senkrecht->value();
    EXPECT_GT(seite, 0);
    QTest::keyClick(&f.Ansicht(), Qt::Key_Down);
    EXPECT_EQ(senkrecht->value(), std::min(senkrecht->maximum(), seite + senkrecht->singleStep()));
    const int vorher = senkrecht->value();
    const int waagerecht = f.Ansicht().horizontalScrollBar()->value();
    for (Qt::Key taste : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Home, Qt::Key_End}) {
        QTest::keyClick(&f.Ansicht(), taste);
    }
    EXPECT_EQ(senkrecht->value(), vorher);
    EXPECT_EQ(f.Ansicht().horizontalScrollBar()->value(), waagerecht);
    QTest::keyClick(&f.Ansicht(), Qt::Key_PageUp);
    QTest::keyClick(&f.Ansicht(), Qt::Key_Up);
    EXPECT_LT(senkrecht->value(), vorher);
}

TEST(Ansicht, StrgTastenUndRadZoomenDieSeite) {
    Fenster f;
    const QSize normal = f.Ansicht().Seitengroesse();
    QTest::keyClick(&f.Ansicht(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(f.Ansicht().Zoom(), 1.25);
    EXPECT_GT(f.Ansicht().Seitengroesse().width(), normal.width());
    QTest::keyClick(&f.Ansicht(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&f.Ansicht(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(f.Ansicht().Zoom(), 0.8);
    QTest::keyClick(&f.Ansicht(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(f.Ansicht().Zoom(), 1.0);
    EXPECT_EQ(f.Ansicht().Seitengroesse(), normal);
    f.Male();
    EXPECT_TRUE(f.HatZeichnung());

    // The wheel: one notch with Ctrl zooms, one without scrolls and keeps the zoom.
    auto rad = [&f](int rasten, Qt::KeyboardModifiers tasten) {
        const QPointF mitte(100, 100);
        QWheelEvent ereignis(mitte, f.Ansicht().viewport()->mapToGlobal(mitte), QPoint(),
                             QPoint(0, 120 * rasten), Qt::NoButton, tasten, Qt::NoScrollPhase,
                             false);
        QApplication::sendEvent(f.Ansicht().viewport(), &ereignis);
    };
    rad(1, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(f.Ansicht().Zoom(), 1.25);
    rad(-2, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(f.Ansicht().Zoom(), 0.8);
    QTest::keyClick(&f.Ansicht(), Qt::Key_0, Qt::ControlModifier);
    QScrollBar* senkrecht = f.Ansicht().verticalScrollBar();
    const int oben = senkrecht->value();
    rad(-1, Qt::NoModifier);
    EXPECT_GT(senkrecht->value(), oben);
    EXPECT_DOUBLE_EQ(f.Ansicht().Zoom(), 1.0);
}

TEST(Ansicht, ProjektionsbefehlIstInDenSchnittanzeigenAus) {
    Fenster f;
    ASSERT_TRUE(f.Ansicht().Ausfuehren(befehl::kProjektion));
    Befehlszustand z = f.Logik().Zustand(befehl::kProjektion);
    EXPECT_TRUE(z.m_Aktiv);
    EXPECT_TRUE(z.m_Markiert);
    f.Logik().Stelle(kAnzeigeSchnitt, f.Logik().Massstabsart());
    z = f.Logik().Zustand(befehl::kProjektion);
    EXPECT_FALSE(z.m_Aktiv);
    EXPECT_FALSE(z.m_Markiert);
    EXPECT_EQ(f.Logik().Projektion(), 0);
}

// The complete print's jobs all go into the one PDF file the print dialog chose.
TEST(Ansicht, KomplettdruckSchreibtJedeSeiteInEinPdf) {
    Fenster f;
    QTemporaryDir ordner;
    const QString pdf = ordner.filePath("komplett.pdf");
    f.lauf.m_Drucker.Drucker().setOutputFormat(QPrinter::PdfFormat);
    f.lauf.m_Drucker.Drucker().setOutputFileName(pdf);
    f.Daten().m_Nabe = 0.2;
    f.Daten().m_AnzahlSchnitte = 4;
    int dialoge = 0;
    BeiModal<QPrintDialog>([&](QPrintDialog& d) {
        ++dialoge;
        d.accept();
    });
    f.Ansicht().Ausfuehren(befehl::kDruckenKomplett);
    EXPECT_EQ(dialoge, 1);
    EXPECT_EQ(PdfSeiten(pdf), 7);
    EXPECT_EQ(f.Logik().Anzeige(), kAnzeigeSchnitt);
}

// A design opened from another folder than the working directory finds the profile beside it.
TEST(Ansicht, EntwurfAusAnderemOrdnerFindetSeinProfil) {
    QTemporaryDir ordner;
    gui_test::KopiereBeispiele(ordner.path(), {"windrad500.rvk", "naca4412.pro"});
    Anwendungslauf lauf;
    CQtMeldungen meldungen;
    gui_test::Rahmen fenster(lauf);
    std::filesystem::current_path(std::filesystem::temp_directory_path());
    int boxen = 0;
    QTimer wache;
    QObject::connect(&wache, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++boxen;
            box->accept();
        }
    });
    wache.start(10);
    ASSERT_TRUE(fenster.Oeffne(ordner.filePath("windrad500.rvk")));
    fenster.show();
    fenster.Ansicht().viewport()->repaint();
    QTest::qWait(50);
    wache.stop();
    EXPECT_EQ(boxen, 0);
    EXPECT_EQ(fenster.Ansicht().Logik().Anzeige(), kAnzeigeRad);
    EXPECT_EQ(fenster.Ansicht().Logik().Profile().m_Ersatzprofil, 0);
}

} // namespace
