// The main window in daily use with two designs open: the design a dialog belongs to stays in
// front, the window list and its keys, cascading, the title without Qt warnings, the splash on
// top, refusals that keep what was typed and put the cursor where the message points, and a
// page that says why it is empty.

#include "Fenster.h"
#include "Modal.h"

#include "app/Datenblattdialog.h"
#include "app/Kennliniendialog.h"
#include "app/Schnittanzahldialog.h"
#include "app/Schnittdialog.h"
#include "app/SplashWnd.h"
#include "doc/Datenblattwerte.h"
#include "doc/Kennlinienintervalle.h"
#include "view/Befehlstabelle.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace befehl;
using gui_test::BeiModal;

void KlickeKnopf(QWidget& d, int id) {
    QTest::mouseClick(d.findChild<QPushButton*>(QString::number(id)), Qt::LeftButton);
}

void Tippe(QLineEdit* feld, const char* text) {
    feld->setFocus();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Delete);
    QTest::keyClicks(feld, QString::fromUtf8(text));
}

QLineEdit* Feld(QWidget& d, int id) {
    return d.findChild<QLineEdit*>(QString::number(id));
}

// Both example designs, tiled side by side in a main window of their own run.
struct ZweiEntwuerfe {
    ZweiEntwuerfe() : rahmen(lauf, zuletzt), fortschritt(&rahmen) {
        std::filesystem::current_path(RUVEK_BEISPIELE);
        erstes = rahmen.Vorlage().DateiOeffnen(QStringLiteral("windrad500.rvk"));
        zweites = rahmen.Vorlage().DateiOeffnen(QStringLiteral("windrad3000.rvk"));
        EXPECT_NE(erstes, nullptr);
        EXPECT_NE(zweites, nullptr);
        rahmen.resize(1500, 1000);
        rahmen.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&rahmen));
        rahmen.Befehl(kNebeneinander)->trigger();
        Warte();
    }
    QMdiArea& Flaeche() { return rahmen.Flaeche(); }
    // What a window manager may do as a modal window closes: activate the other design.
    void Streue() {
        Flaeche().setActiveSubWindow(zweites);
        gestreut = true;
    }
    // Lets paints, their computations and queued messages run until every window is drawn.
    void Warte() {
        for (int n = 0; n < 200; ++n) {
            QTest::qWait(20);
            const bool fertig = !erstes->Ansicht().Logik().BrauchtVorbereitung() &&
                                !zweites->Ansicht().Logik().BrauchtVorbereitung() &&
                                QApplication::activeModalWidget() == nullptr;
            if (fertig && n > 3) {
                return;
            }
        }
    }

    Anwendungslauf lauf;
    CQtMeldungen meldungen;
    CZuletztliste zuletzt{4};
    CMainFrame rahmen;
    CQtFortschritt fortschritt;
    CChildFrame* erstes = nullptr;
    CChildFrame* zweites = nullptr;
    bool gestreut = false;
};

// After a command's dialog (and its curve run, and any message box) the window it was given
// for is still the active one, so the next Save or Print goes to the same design. Offscreen
// there is no window manager to hand the activation to another window as the modal window
// closes: the test does that itself while the modal window is open.
TEST(Fenster, DerEntwurfDesDialogsBleibtVorn) {
    struct Fall {
        const char* name;
        std::function<void(ZweiEntwuerfe&)> befehl;
    };
    const Fall faelle[] = {
        {"Datenblatt",
         [](ZweiEntwuerfe& z) {
             BeiModal<CDatenblatt>([&z](CDatenblatt& d) {
                 z.Streue();
                 KlickeKnopf(d, 1);
             });
             z.rahmen.Befehl(kDatenblatt)->trigger();
         }},
        {"Meldung",
         [](ZweiEntwuerfe& z) {
             BeiModal<CDatenblatt>([&z](CDatenblatt& d) {
                 Tippe(Feld(d, kFeldLeistung), "0");
                 BeiModal<QMessageBox>([&z](QMessageBox& box) {
                     BeiModal<CDatenblatt>([](CDatenblatt& d2) { KlickeKnopf(d2, 2); });
                     z.Streue();
                     box.accept();
                 });
                 KlickeKnopf(d, 1);
             });
             z.rahmen.Befehl(kDatenblatt)->trigger();
         }},
        {"IntervalleMitKurvenlauf",
         [](ZweiEntwuerfe& z) {
             BeiModal<CKennlneDlg>([&z](CKennlneDlg& d) {
                 z.Streue();
                 KlickeKnopf(d, 1);
             });
             z.rahmen.Befehl(kCpKennlinie)->trigger();
             // The curve run comes after the dialog, from the chart's first paint; the other
             // window takes the activation while it runs.
             z.erstes->Ansicht().viewport()->repaint();
             QTimer::singleShot(0, [&z] { z.Streue(); });
         }},
        {"Schnitt",
         [](ZweiEntwuerfe& z) {
             BeiModal<CFluegelElement>([&z](CFluegelElement& d) {
                 z.Streue();
                 KlickeKnopf(d, 1);
             });
             z.rahmen.Befehl(kFluegelschnitt)->trigger();
         }},
        {"Schnittanzahl",
         [](ZweiEntwuerfe& z) {
             z.rahmen.Befehl(kFluegel)->trigger();
             z.Warte();
             BeiModal<CSchnittDlg>([&z](CSchnittDlg& d) {
                 z.Streue();
                 KlickeKnopf(d, 1);
             });
             QTest::mouseClick(z.erstes->Ansicht().viewport(), Qt::RightButton, {}, QPoint(50, 50));
         }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        ZweiEntwuerfe z;
        // The second design was opened last; the first is brought to the front, as a click
        // would.
        z.Flaeche().setActiveSubWindow(z.erstes);
        ASSERT_EQ(z.rahmen.AktivesFenster(), z.erstes);
        f.befehl(z);
        z.Warte();
        EXPECT_TRUE(z.gestreut);
        EXPECT_EQ(z.rahmen.AktivesFenster(), z.erstes);
        EXPECT_EQ(z.Flaeche().activeSubWindow(), z.erstes);
    }
}

// The window list of "Fenster": every open window numbered, the active one ticked, choosing
// one brings it to the front; Ctrl+F6 and Ctrl+Shift+F6 go round the windows.
TEST(Fenster, FensterlisteUndFensterwechsel) {
    ZweiEntwuerfe z;
    z.Flaeche().setActiveSubWindow(z.erstes);
    QMenu* menue = z.rahmen.Fenstermenue();
    ASSERT_NE(menue, nullptr);
    z.rahmen.AktualisiereFensterliste();
    std::vector<QAction*> liste;
    for (QAction* a : menue->actions()) {
        if (a->isCheckable() && a->text().startsWith('&')) {
            liste.push_back(a);
        }
    }
    ASSERT_EQ(liste.size(), 2U);
    EXPECT_EQ(liste[0]->text(), "&1 windrad500.rvk");
    EXPECT_EQ(liste[1]->text(), "&2 windrad3000.rvk");
    EXPECT_TRUE(liste[0]->isChecked());
    EXPECT_FALSE(liste[1]->isChecked());
    liste[1]->trigger();
    EXPECT_EQ(z.rahmen.AktivesFenster(), z.zweites);

    QTest::keyClick(&z.rahmen, Qt::Key_F6, Qt::ControlModifier);
    EXPECT_EQ(z.rahmen.AktivesFenster(), z.erstes);
    QTest::keyClick(&z.rahmen, Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(z.rahmen.AktivesFenster(), z.zweites);
}

// "Überlappend" leaves windows one can work in: two thirds of the area each.
TEST(Fenster, UeberlappendZweiDrittelDerFlaeche) {
    ZweiEntwuerfe z;
    z.rahmen.Befehl(kUeberlappend)->trigger();
    const QSize flaeche = z.Flaeche().viewport()->size();
    for (CChildFrame* f : {z.erstes, z.zweites}) {
        EXPECT_EQ(f->width(), flaeche.width() * 2 / 3);
        EXPECT_EQ(f->height(), flaeche.height() * 2 / 3);
    }
    EXPECT_NE(z.erstes->pos(), z.zweites->pos());
}

// Tiled windows leave the main window's title without a placeholder: changing, switching and
// maximising must not make Qt warn on stderr.
std::vector<QString>* g_Warnungen = nullptr;

void Sammle(QtMsgType art, const QMessageLogContext& /*ort*/, const QString& text) {
    // The offscreen platform's own notes are not the program's.
    if (g_Warnungen != nullptr && art != QtDebugMsg && art != QtInfoMsg &&
        !text.startsWith(QStringLiteral("This plugin does not support"))) {
        g_Warnungen->push_back(text);
    }
}

TEST(Fenster, KeineQtWarnungImTitel) {
    std::vector<QString> warnungen;
    g_Warnungen = &warnungen;
    const QtMessageHandler vorher = qInstallMessageHandler(Sammle);
    {
        ZweiEntwuerfe z;
        z.erstes->Dokument().MeldeAenderung(Datenaenderung::Datenblatt);
        z.Flaeche().setActiveSubWindow(z.zweites);
        z.Flaeche().setActiveSubWindow(z.erstes);
        z.erstes->showMaximized();
        z.zweites->Dokument().MeldeAenderung(Datenaenderung::Datenblatt);
        z.rahmen.Befehl(kNebeneinander)->trigger();
        z.Warte();
    }
    qInstallMessageHandler(vorher);
    g_Warnungen = nullptr;
    for (const QString& w : warnungen) {
        ADD_FAILURE() << w.toStdString();
    }
}

// The splash is above the main window, which a stacking window manager raises maximised.
TEST(Fenster, StartbildLiegtObenauf) {
    QWidget haupt;
    CSplashWnd::SetzeAnzeigedauer(60000);
    CSplashWnd::SplashErlauben(1);
    CSplashWnd::SplashZeigen(&haupt);
    ASSERT_NE(CSplashWnd::s_pSplash, nullptr);
    EXPECT_TRUE(CSplashWnd::s_pSplash->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    delete CSplashWnd::s_pSplash;
    CSplashWnd::SplashErlauben(0);
    CSplashWnd::SetzeAnzeigedauer(0);
}

// The section dialog refused for a missing export name opens again with what was entered.
TEST(Fenster, SchnittdialogBehaeltDieEingabenNachDerMeldung) {
    gui_test::Fenster f;
    int gezeigt = 0;
    QString position;
    bool haken = false;
    QString meldung;
    std::function<void(CFluegelElement&)> zweites = [&](CFluegelElement& d) {
        ++gezeigt;
        position = Feld(d, 1030)->text();
        haken = d.findChild<QCheckBox*>(QStringLiteral("1048"))->isChecked();
        KlickeKnopf(d, 2);
    };
    BeiModal<CFluegelElement>([&](CFluegelElement& d) {
        ++gezeigt;
        Tippe(Feld(d, 1030), "0.4");
        QTest::mouseClick(d.findChild<QCheckBox*>(QStringLiteral("1048")), Qt::LeftButton);
        BeiModal<QMessageBox>([&](QMessageBox& box) {
            meldung = box.text();
            BeiModal<CFluegelElement>(zweites);
            box.accept();
        });
        KlickeKnopf(d, 1);
    });
    const double vorher = f.Daten().m_SchnittPosition;
    f.rahmen.Befehl(kFluegelschnitt)->trigger();
    QTest::qWait(50);
    EXPECT_EQ(meldung, "Bitte Dateiname für Profildaten angeben!");
    EXPECT_EQ(gezeigt, 2);
    EXPECT_EQ(position, "0.4");
    EXPECT_TRUE(haken);
    EXPECT_EQ(f.Daten().m_SchnittPosition, vorher); // Cancel at the end: nothing stored
}

// The data sheet opens on its first field; after a rule's message the cursor is on the field
// the rule names, with its text selected, not on the field edited last.
TEST(Fenster, DatenblattFokusAufDemGenanntenFeld) {
    gui_test::Fenster f;
    QString ersterFokus;
    QString fokus;
    QString ausgewaehlt;
    BeiModal<CDatenblatt>([&](CDatenblatt& d) {
        ersterFokus = d.focusWidget() != nullptr ? d.focusWidget()->objectName() : QString();
        Tippe(Feld(d, kFeldNabe), "1.5");
        Tippe(Feld(d, kFeldLeistung), "600");
        BeiModal<QMessageBox>([&](QMessageBox& box) {
            BeiModal<CDatenblatt>([&](CDatenblatt& d2) {
                fokus = d2.focusWidget() != nullptr ? d2.focusWidget()->objectName() : QString();
                ausgewaehlt = Feld(d2, kFeldNabe)->selectedText();
                KlickeKnopf(d2, 2);
            });
            box.accept();
        });
        KlickeKnopf(d, 1);
    });
    f.rahmen.Befehl(kDatenblatt)->trigger();
    QTest::qWait(50);
    EXPECT_EQ(ersterFokus, QString::number(kFeldLeistung));
    EXPECT_EQ(fokus, QString::number(kFeldNabe));
    EXPECT_EQ(ausgewaehlt, "1.5");
}

// A design the engine refuses says why, on the page and in the status bar.
TEST(Fenster, NichtBerechenbarerEntwurfSagtWarum) {
    gui_test::Fenster f;
    f.Daten().m_Leistung = 1e30;
    f.fenster->Dokument().MeldeAenderung(Datenaenderung::Datenblatt);
    f.Male();
    f.Male();
    const QString text = f.rahmen.statusBar()->currentMessage();
    EXPECT_TRUE(text.startsWith("Der Entwurf kann nicht berechnet werden: ")) << text.toStdString();
    EXPECT_TRUE(f.HatZeichnung()); // the reason stands on the page
    // In every display, the charts included.
    f.Ansicht().OnRad();
    f.Male();
    EXPECT_TRUE(f.rahmen.statusBar()->currentMessage().startsWith("Der Entwurf kann nicht"));
}

// Moving the mouse over a chart shows λ and the curve's value in the status bar.
TEST(Fenster, MausUeberDemDiagrammZeigtDieWerte) {
    gui_test::Fenster f;
    CQtFortschritt fortschritt(&f.rahmen);
    const KennlinienWerte k = KennlinienWerteAusRadDaten(f.Daten());
    f.Logik().Kennlinienbefehl(kAnzeigeCp, &k);
    for (int n = 0; n < 50 && (f.Logik().BrauchtVorbereitung() || n < 3); ++n) {
        f.Male();
    }
    f.Male();
    ASSERT_EQ(f.Logik().Anzeige(), kAnzeigeCp);
    QTest::mouseMove(f.Ansicht().viewport(), QPoint(350, 300));
    QTest::qWait(20);
    const QString text = f.rahmen.statusBar()->currentMessage();
    EXPECT_TRUE(text.startsWith(QString::fromUtf8("λ = "))) << text.toStdString();
    EXPECT_TRUE(text.contains("Cp = ")) << text.toStdString();
}

// "Ganze Seite" (Ctrl+9) fits the page in the window; Ctrl + wheel zooms about the mouse; the
// status bar names the zoom.
TEST(Fenster, GanzeSeiteUndZoomUmDieMaus) {
    gui_test::Fenster f;
    CRuvekView& v = f.Ansicht();
    QTest::keyClick(&f.rahmen, Qt::Key_9, Qt::ControlModifier);
    const QSize seite = v.Seitengroesse();
    const QSize sicht = v.viewport()->size();
    EXPECT_LE(seite.width(), sicht.width() + 1);
    EXPECT_LE(seite.height(), sicht.height() + 1);
    EXPECT_TRUE(std::abs(seite.width() - sicht.width()) <= 1 ||
                std::abs(seite.height() - sicht.height()) <= 1);
    EXPECT_EQ(f.rahmen.statusBar()->currentMessage(),
              QStringLiteral("Vergrößerung: %1 %").arg(std::lround(v.Zoom() * 100)));

    v.SetzeZoom(1.0);
    const QPointF maus(300, 200);
    const double vorherX = (v.horizontalScrollBar()->value() + maus.x()) / v.Zoom();
    const double vorherY = (v.verticalScrollBar()->value() + maus.y()) / v.Zoom();
    QWheelEvent rad(maus, v.viewport()->mapToGlobal(maus), QPoint(), QPoint(0, 240), Qt::NoButton,
                    Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(v.viewport(), &rad);
    EXPECT_DOUBLE_EQ(v.Zoom(), 1.25 * 1.25);
    EXPECT_NEAR((v.horizontalScrollBar()->value() + maus.x()) / v.Zoom(), vorherX, 1.0);
    EXPECT_NEAR((v.verticalScrollBar()->value() + maus.y()) / v.Zoom(), vorherY, 1.0);
}

} // namespace
