// The start picture, the splash window and the about box on the offscreen platform: when the
// splash comes and what makes it go, that its filter lets every event through, and how the
// about box is closed.

#include "Modal.h"

#include "app/AboutDlg.h"
#include "app/Dialogeinheiten.h"
#include "app/SplashWnd.h"
#include "app/Startbild.h"
#include "platform/SkriptMeldungen.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

namespace {

using gui_test::BeiModal;

// Whether the picture has dark ink (the rotor's outline, the name) inside r.
bool HatTinte(const QImage& bild, const QRect& r) {
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence the <=
    // in both loops. QRect(410, 60, 52, 120) is searched from x 410 to 461 and y 60 to 179. The
    // coordinates are image pixels, since pixel() takes no account of the device pixel ratio.
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            // qGray weighs the three channels into one value from 0 to 255. A single pixel below
            // 80 is enough, so thin outlines count while light shading does not.
            if (qGray(bild.pixel(x, y)) < 80) {
                return true;
            }
        }
    }
    return false;
}

TEST(Startbild, HatDieGroesseDesBildesBeiJedemPixelverhaeltnis) {
    // The expected size is in device pixels: ratio 1.5 gives 492 x 426 and ratio 2 gives 656 x
    // 568. These ratios have exact binary values, so comparing them with EXPECT_EQ is sound.
    for (const qreal verhaeltnis : {1.0, 1.5, 2.0}) {
        const QImage bild = Startbild(verhaeltnis);
        EXPECT_EQ(bild.devicePixelRatio(), verhaeltnis);
        EXPECT_EQ(bild.size(), QSize(qCeil(328 * verhaeltnis), qCeil(284 * verhaeltnis)));
    }
    // A size no picture can be made for has to come back as a null image. One case has no width,
    // the other is far too wide although its height is ordinary.
    EXPECT_TRUE(Startbild(QSize(0, 10), 1.0).isNull());
    EXPECT_TRUE(Startbild(QSize(100000, 100), 1.0).isNull());
}

// The rotor comes from the program's front view of a built-in design: it is drawn without any
// file and without a message, whatever the working folder holds.
TEST(Startbild, ZeigtDenRotorOhneDateiUndOhneMeldung) {
    // Stands before the drawing call so that a message raised while the rotor is drawn would be
    // recorded.
    const CSkriptMeldungen meldungen;
    // At ratio 2 an image position is twice its logical one, which is why the places below are
    // written as 2 * n. The upper blade's area at (205, 30) starts at pixel (410, 60).
    const QImage bild = Startbild(2.0);
    EXPECT_TRUE(meldungen.Texte().empty());
    // The upper blade above the hub, the hub's white disc, the lower right blade; the lower
    // left corner stays clear for the about box's version line.
    EXPECT_TRUE(HatTinte(bild, QRect(2 * 205, 2 * 30, 2 * 26, 2 * 60)));
    EXPECT_EQ(bild.pixel(2 * 223, 2 * 121), qRgb(255, 255, 255));
    EXPECT_TRUE(HatTinte(bild, QRect(2 * 260, 2 * 140, 2 * 50, 2 * 40)));
    EXPECT_FALSE(HatTinte(bild, QRect(2 * 50, 2 * 248, 2 * 130, 2 * 20)));
}

// A main window with a document window, as the splash shows over it; the splash's class
// values start from a fresh run and a long duration, so only a test's own action hides it.
class Splash : public ::testing::Test {
public:
    // The splash's state belongs to the class and outlives a test, so it is cleared before
    // anything is built. The long duration has to be set after that, because Aufraeumen sets it to
    // 0.
    void SetUp() override {
        Aufraeumen();
        haupt.setGeometry(50, 50, 700, 500);
        // The main window takes ownership of the MDI area here, and the subwindow made below takes
        // the contents. That is why the fixture deletes neither of them.
        haupt.setCentralWidget(mdi);
        inhalt = new QWidget;
        dokument = mdi->addSubWindow(inhalt);
        dokument->setGeometry(10, 10, 300, 200);
        haupt.show();
        // A fatal failure in SetUp keeps the test body from running, so no test sends input to a
        // window that never appeared.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt));
        CSplashWnd::SetzeAnzeigedauer(60000);
    }
    void TearDown() override { Aufraeumen(); }
    // Deletes a splash that is still there (deleting null does nothing), withdraws the permission,
    // and finally runs pending deferred deletes, which would otherwise wait for an event loop. It
    // touches class state only, so it can be static and also be called between the cases of one
    // test.
    static void Aufraeumen() {
        delete CSplashWnd::s_pSplash;
        CSplashWnd::SplashErlauben(0);
        CSplashWnd::SetzeAnzeigedauer(0);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // Shows a splash and returns it.
    QPointer<CSplashWnd> Zeige() {
        // Permission has to come before the call that shows. The returned QPointer turns null by
        // itself when the splash is destroyed; it is also null if no splash appeared, so callers
        // assert on it first.
        CSplashWnd::SplashErlauben(1);
        CSplashWnd::SplashZeigen(&haupt);
        return CSplashWnd::s_pSplash;
    }
    // The splash is gone: no class pointer, hidden, and deleted once deferred deletes run.
    static testing::AssertionResult Verborgen(QPointer<CSplashWnd>& splash) {
        // Hiding is checked before deferred deletes run, because it must have happened at once,
        // while the deletion may still be pending. A splash that an event loop has already deleted
        // is null here and passes as well.
        if (CSplashWnd::s_pSplash != nullptr || (splash != nullptr && splash->isVisible())) {
            return testing::AssertionFailure() << "the splash still shows";
        }
        // The tests do not return to an event loop after the input, so a pending deleteLater is
        // carried out by hand.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (splash != nullptr) {
            return testing::AssertionFailure() << "the hidden splash was not deleted";
        }
        return testing::AssertionSuccess();
    }

    // Declared ahead of the main window, so it is built before that window and destroyed after it.
    CSplashFilter filter;
    QMainWindow haupt;
    QMdiArea* mdi = new QMdiArea;
    QWidget* inhalt = nullptr;
    QMdiSubWindow* dokument = nullptr;
};

TEST_F(Splash, KommtNurErlaubtUndNurEinmalImLauf) {
    CSplashWnd::SplashZeigen(&haupt);
    EXPECT_EQ(CSplashWnd::s_pSplash, nullptr) << "shown without permission";

    QPointer<CSplashWnd> splash = Zeige();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    CSplashWnd::SplashZeigen(&haupt);
    EXPECT_EQ(CSplashWnd::s_pSplash, splash) << "a second splash beside the first";

    // Hiding the splash does not bring back the right to show it: the next call comes without a
    // new SplashErlauben and must leave the class pointer null.
    CSplashWnd::SplashVerbergen();
    EXPECT_TRUE(Verborgen(splash));
    CSplashWnd::SplashZeigen(&haupt);
    EXPECT_EQ(CSplashWnd::s_pSplash, nullptr) << "shown twice in one run";
}

TEST_F(Splash, IstRahmenlosSoGrossWieDasBildUndMittigAufDemBildschirm) {
    QPointer<CSplashWnd> splash = Zeige();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isWindow());
    EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(splash->size(), QSize(kStartbildBreite, kStartbildHoehe));
    // Pixels divided by the ratio must give the window's size, so the picture is neither stretched
    // nor shrunk when painted on a scaled screen.
    EXPECT_EQ(splash->m_Bild.deviceIndependentSize(), QSizeF(kStartbildBreite, kStartbildHoehe));
    EXPECT_EQ(splash->m_Bild.devicePixelRatio(), splash->devicePixelRatioF());
    const QPoint mitte = splash->screen()->availableGeometry().center();
    // The sum of the horizontal and vertical distance may reach 2, which leaves one pixel each way
    // for the rounding of centres to whole pixels.
    EXPECT_LE((splash->geometry().center() - mitte).manhattanLength(), 2);
}

TEST_F(Splash, VergehtNachSeinerZeit) {
    // Replaces the long duration from SetUp and has to be set before the splash is shown.
    CSplashWnd::SetzeAnzeigedauer(50);
    QPointer<CSplashWnd> splash = Zeige();
    ASSERT_NE(splash, nullptr);
    // qWaitFor keeps events running, so the timer can fire, and it returns as soon as the pointer
    // is null. The 5000 ms are only the upper limit.
    EXPECT_TRUE(QTest::qWaitFor([] { return CSplashWnd::s_pSplash == nullptr; }, 5000));
    EXPECT_TRUE(Verborgen(splash));
}

TEST_F(Splash, VergehtMitDemHauptfenster) {
    // A parent of its own on the heap, because the fixture's main window has to outlive the test
    // body.
    auto* eltern = new QWidget;
    eltern->show();
    CSplashWnd::SplashErlauben(1);
    CSplashWnd::SplashZeigen(eltern);
    ASSERT_NE(CSplashWnd::s_pSplash, nullptr);
    // Qt destroys the splash as a child of this widget, without SplashVerbergen being called. The
    // class pointer must be cleared on this path too, or Aufraeumen would delete the same object a
    // second time.
    delete eltern;
    EXPECT_EQ(CSplashWnd::s_pSplash, nullptr);
}

// What the user does while the splash shows, and whether it goes.
struct Eingabe {
    // Becomes part of the test's name, so it must be unique and consist of letters, digits and
    // underscores.
    const char* name;
    std::function<void(Splash&, CSplashWnd&)> tue;
    bool verbirgt;
};

// A mouse press as the window system delivers it, through the application's filters.
void Druecke(QWidget* ziel, QEvent::Type art, Qt::MouseButton knopf, QPoint lage) {
    // The button is given both as the one that caused the event and as the one held down.
    // sendEvent delivers before it returns, so the event can live on the stack.
    QMouseEvent druck(art, lage, ziel->mapToGlobal(lage), knopf, knopf, Qt::NoModifier);
    QApplication::sendEvent(ziel, &druck);
}

// The title bar of the document window: above its contents.
QPoint Titelleiste(QMdiSubWindow& fenster) {
    // The top of the contents is the height of the bar above them, and half of it is the bar's
    // middle. With the width of 300 from SetUp, x is 150.
    return {fenster.width() / 2, fenster.widget()->geometry().top() / 2};
}

// Takes only the parameter interface, because Splash is already a test class and TestWithParam
// would add a second Test base.
class SplashEingabe : public Splash, public ::testing::WithParamInterface<Eingabe> {};

TEST_P(SplashEingabe, VerbirgtNurBeiTasteOderRahmenklick) {
    QPointer<CSplashWnd> splash = Zeige();
    ASSERT_NE(splash, nullptr);
    // The reference is good only until the action hides the splash, so the checks below go through
    // the QPointer.
    GetParam().tue(*this, *splash);
    if (GetParam().verbirgt) {
        EXPECT_TRUE(Verborgen(splash));
    } else {
        EXPECT_EQ(CSplashWnd::s_pSplash, splash);
        EXPECT_TRUE(splash != nullptr && splash->isVisible());
    }
}

// A key hides the splash whichever window receives it. A mouse press does so only on a frame or
// title bar, and only with the left, right or middle button.
INSTANTIATE_TEST_SUITE_P(
    Eingaben, SplashEingabe,
    ::testing::Values(
        Eingabe{"TasteImHauptfenster",
                [](Splash& s, CSplashWnd&) { QTest::keyClick(&s.haupt, Qt::Key_A); }, true},
        Eingabe{"EscImSplash", [](Splash&, CSplashWnd& w) { QTest::keyClick(&w, Qt::Key_Escape); },
                true},
        Eingabe{
            "AltMitBuchstabe",
            [](Splash& s, CSplashWnd&) { QTest::keyClick(s.inhalt, Qt::Key_X, Qt::AltModifier); },
            true},
        Eingabe{"KlickInsBild",
                [](Splash&, CSplashWnd& w) {
                    QTest::mouseClick(&w, Qt::LeftButton, {}, QPoint(100, 100));
                },
                false},
        Eingabe{"KlickInsDokument",
                [](Splash& s, CSplashWnd&) {
                    QTest::mouseClick(s.inhalt, Qt::LeftButton, {}, QPoint(20, 20));
                },
                false},
        Eingabe{"RechtsklickInsHauptfenster",
                [](Splash& s, CSplashWnd&) {
                    // The document window covers 300 x 200 from (10, 10), so (600, 400) lies on
                    // the bare MDI area.
                    QTest::mouseClick(s.mdi->viewport(), Qt::RightButton, {}, QPoint(600, 400));
                },
                false},
        Eingabe{"LinksAufDenRahmen",
                [](Splash& s, CSplashWnd&) {
                    // The negative y lies above the window's client area, where its frame is.
                    Druecke(&s.haupt, QEvent::NonClientAreaMouseButtonPress, Qt::LeftButton,
                            QPoint(5, -5));
                },
                true},
        Eingabe{"RechtsAufDenRahmen",
                [](Splash& s, CSplashWnd&) {
                    Druecke(&s.haupt, QEvent::NonClientAreaMouseButtonPress, Qt::RightButton,
                            QPoint(5, -5));
                },
                true},
        Eingabe{"MitteAufDenRahmen",
                [](Splash& s, CSplashWnd&) {
                    Druecke(&s.haupt, QEvent::NonClientAreaMouseButtonPress, Qt::MiddleButton,
                            QPoint(5, -5));
                },
                true},
        Eingabe{"ZurueckknopfAufDenRahmen",
                [](Splash& s, CSplashWnd&) {
                    Druecke(&s.haupt, QEvent::NonClientAreaMouseButtonPress, Qt::BackButton,
                            QPoint(5, -5));
                },
                false},
        Eingabe{"AufDieTitelleisteDesDokuments",
                [](Splash& s, CSplashWnd&) {
                    // The subwindow's title bar is drawn by Qt inside the main window, so a press
                    // there arrives as an ordinary MouseButtonPress and must still count as a
                    // press on a frame.
                    Druecke(s.dokument, QEvent::MouseButtonPress, Qt::LeftButton,
                            Titelleiste(*s.dokument));
                },
                true},
        Eingabe{
            "BewegungUeberDenRahmen",
            [](Splash& s, CSplashWnd&) { QTest::mouseMove(s.dokument, Titelleiste(*s.dokument)); },
            false}),
    [](const ::testing::TestParamInfo<Eingabe>& info) { return std::string(info.param.name); });

// Notes the events that reach it.
class Empfaenger : public QWidget {
public:
    std::set<const QEvent*> m_Erhalten;

protected:
    // Notes the event in event(), which comes before the specialised handlers, so key, mouse and
    // non-client events are caught in one place. The base class then handles them as usual.
    bool event(QEvent* ereignis) override {
        m_Erhalten.insert(ereignis);
        return QWidget::event(ereignis);
    }
};

// Every event reaches its receiver, the ones that hide the splash as well as the others. A
// shortcut key arrives as ShortcutOverride only (its KeyPress never comes), so it is sent as
// such here, whatever window the platform has focused.
TEST_F(Splash, DerFilterLaesstJedesEreignisDurch) {
    Empfaenger empfaenger;
    empfaenger.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&empfaenger));
    const QPoint lage(10, 10);
    const QPoint global = empfaenger.mapToGlobal(lage);
    struct Fall {
        // A factory instead of a finished event, so each case builds its own once the splash is
        // showing.
        std::function<QEvent*()> mache;
        QEvent::Type art;
        bool verbirgt;
    };
    const Fall faelle[] = {
        {[&] {
             return new QMouseEvent(QEvent::MouseButtonPress, lage, global, Qt::LeftButton,
                                    Qt::LeftButton, Qt::NoModifier);
         },
         QEvent::MouseButtonPress, false},
        {[] { return new QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a"); },
         QEvent::KeyPress, true},
        {[] { return new QKeyEvent(QEvent::ShortcutOverride, Qt::Key_F5, Qt::NoModifier); },
         QEvent::ShortcutOverride, true},
        {[&] {
             return new QMouseEvent(QEvent::NonClientAreaMouseButtonPress, lage, global,
                                    Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
         },
         QEvent::NonClientAreaMouseButtonPress, true},
    };
    for (const Fall& fall : faelle) {
        QPointer<CSplashWnd> splash = Zeige();
        ASSERT_NE(splash, nullptr);
        // sendEvent does not take ownership, unlike postEvent, so the event is freed here at the
        // end of the round.
        const std::unique_ptr<QEvent> ereignis(fall.mache());
        QApplication::sendEvent(&empfaenger, ereignis.get());
        EXPECT_EQ(empfaenger.m_Erhalten.count(ereignis.get()), 1U) << fall.art;
        if (fall.verbirgt) {
            EXPECT_TRUE(Verborgen(splash)) << fall.art;
        } else {
            EXPECT_EQ(CSplashWnd::s_pSplash, splash) << fall.art;
        }
        // The plain mouse press leaves its splash standing. Clearing up after each case lets the
        // next Zeige start as in a fresh run.
        Aufraeumen();
    }
}

// How the about box is closed, and whether the input did it.
struct Schliessen {
    const char* name;
    std::function<void(CAboutDlg&)> tue;
};

class AboutSchliessen : public ::testing::TestWithParam<Schliessen> {};

TEST_P(AboutSchliessen, SchliesstDieBox) {
    QWidget eltern;
    eltern.setGeometry(100, 100, 800, 600);
    eltern.show();
    CAboutDlg box(&eltern);
    bool geschlossen = false;
    bool gezeigt = false;
    // Set up before exec(), which blocks in its own event loop until the box closes. Both flags
    // start as false, so the test also fails if the callback is never reached.
    BeiModal<CAboutDlg>([&](CAboutDlg& d) {
        gezeigt = d.isVisible();
        GetParam().tue(d);
        // Read directly after the input, while still inside the callback, so that it is the input
        // that closed the box and nothing later.
        geschlossen = !d.isVisible();
    });
    box.exec();
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(geschlossen);
}

INSTANTIATE_TEST_SUITE_P(
    Eingaben, AboutSchliessen,
    ::testing::Values(
        Schliessen{"Esc", [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
        Schliessen{"Eingabe", [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Return); }},
        Schliessen{"Ziffernblock", [](CAboutDlg& d) { QTest::keyClick(&d, Qt::Key_Enter); }},
        Schliessen{
            "KlickAufsBild",
            [](CAboutDlg& d) { QTest::mouseClick(d.findChild<QLabel*>("Bild"), Qt::LeftButton); }},
        Schliessen{"KlickAufDieVersion",
                   [](CAboutDlg& d) {
                       QTest::mouseClick(d.findChild<QLabel*>("Version"), Qt::LeftButton);
                   }},
        Schliessen{"KlickAnDenRand",
                   [](CAboutDlg& d) {
                       // The picture covers 223 of the box's 230 dialog units in width, so two
                       // pixels from the right edge the click meets the dialog itself and no
                       // label.
                       QTest::mouseClick(&d, Qt::LeftButton, {}, QPoint(d.width() - 2, 5));
                   }}),
    [](const ::testing::TestParamInfo<Schliessen>& info) { return std::string(info.param.name); });

TEST(About, ZeigtBildUndVersionOhneKnoepfeMittigUeberDemFenster) {
    QWidget eltern;
    eltern.setGeometry(100, 100, 800, 600);
    eltern.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&eltern));
    CAboutDlg box(&eltern);
    QPoint mitte;
    BeiModal<CAboutDlg>([&](CAboutDlg& d) {
        // The position is taken while the box is open, since it is placed over its parent only on
        // being shown. accept() then ends exec().
        mitte = d.geometry().center();
        d.accept();
    });
    box.exec();
    EXPECT_LE((mitte - eltern.geometry().center()).manhattanLength(), 2);

    EXPECT_TRUE(box.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(box.findChildren<QAbstractButton*>().isEmpty());
    const CDialogeinheiten einheiten(box);
    // Sizes are in dialog units, converted for this box, so the expected pixels follow its font
    // instead of being fixed numbers.
    EXPECT_EQ(box.size(), einheiten.Groesse(230, 178));

    const auto* version = box.findChild<QLabel*>("Version");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QString::fromUtf8("Version 3.4 (August 2004)"));
    // Only the corner is compared, as the label may be wider than its 82 units; the next check
    // demands that the whole text fits.
    EXPECT_EQ(version->pos(), einheiten.Rechteck(39, 158, 82, 8).topLeft());
    EXPECT_GE(version->width(), version->sizeHint().width());

    // The picture is drawn for its label: as many device pixels as the label covers.
    const auto* bild = box.findChild<QLabel*>("Bild");
    ASSERT_NE(bild, nullptr);
    EXPECT_EQ(bild->geometry(), einheiten.Rechteck(0, 0, 223, 178));
    const QPixmap pixmap = bild->pixmap();
    // Pixels divided by the ratio must equal the label's size. Together with the ratio check this
    // shows that the picture is not scaled when it is displayed.
    EXPECT_EQ(pixmap.deviceIndependentSize(), QSizeF(bild->size()));
    EXPECT_EQ(pixmap.devicePixelRatio(), box.devicePixelRatioF());
}

} // namespace
