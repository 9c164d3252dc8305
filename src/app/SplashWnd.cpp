#include "app/SplashWnd.h"

#include "app/Startbild.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimerEvent>

int CSplashWnd::s_SplashErlaubt = 0;
CSplashWnd* CSplashWnd::s_pSplash = nullptr;

namespace {

int s_AnzeigedauerMs = CSplashWnd::kAnzeigedauerMs;

// The buttons whose press on a frame hides the splash.
constexpr Qt::MouseButtons kRahmenknoepfe = Qt::LeftButton | Qt::RightButton | Qt::MiddleButton;

bool IstTaste(const QEvent& ereignis) {
    // A key that is a shortcut is offered to the focus widget as ShortcutOverride and then goes
    // to the shortcut: no KeyPress follows. Alt or Ctrl come as presses of their own before
    // their letter, but a function key alone does not: both kinds count.
    return ereignis.type() == QEvent::KeyPress || ereignis.type() == QEvent::ShortcutOverride;
}

// What counts as a press on a window's frame:
// - a non-client press, which Qt reports for a native window's frame and title bar where the
//   window system hands them to the program (under X11 the window manager usually keeps its
//   decorations to itself, elsewhere they come);
// - a press on a document window inside the main window (QMdiSubWindow, which draws its own
//   frame and title bar) outside its contents widget, or anywhere on it while the contents are
//   hidden (a shaded window). A press that the contents leave unhandled also reaches the
//   document window, but at a point inside the contents, so it stays a client click.
// The tool bar, the menu bar and the status bar are client areas of the main window.
bool IstRahmenklick(const QObject* ziel, const QEvent& ereignis) {
    const bool nichtClient = ereignis.type() == QEvent::NonClientAreaMouseButtonPress;
    if (!nichtClient && ereignis.type() != QEvent::MouseButtonPress) {
        return false;
    }
    const auto& maus = static_cast<const QMouseEvent&>(ereignis);
    if ((maus.button() & kRahmenknoepfe) == 0) {
        return false;
    }
    if (nichtClient) {
        return true;
    }
    const auto* fenster = qobject_cast<const QMdiSubWindow*>(ziel);
    if (fenster == nullptr) {
        return false;
    }
    const QWidget* inhalt = fenster->widget();
    if (inhalt == nullptr || !inhalt->isVisible()) {
        return true;
    }
    return !inhalt->geometry().contains(maus.position().toPoint());
}

QScreen* BildschirmFuer(const QWidget* eltern) {
    if (eltern != nullptr && eltern->screen() != nullptr) {
        return eltern->screen();
    }
    return QGuiApplication::primaryScreen();
}

} // namespace

void CSplashWnd::SplashErlauben(int erlaubt) {
    s_SplashErlaubt = erlaubt;
}

void CSplashWnd::SetzeAnzeigedauer(int ms) {
    s_AnzeigedauerMs = ms > 0 ? ms : kAnzeigedauerMs;
}

void CSplashWnd::SplashZeigen(QWidget* eltern) {
    if (s_SplashErlaubt == 0 || s_pSplash != nullptr) {
        return;
    }
    s_SplashErlaubt = 0;
    auto* splash = new CSplashWnd(eltern);
    if (!splash->Erzeuge()) {
        delete splash;
        return;
    }
    s_pSplash = splash;
    splash->show();
    splash->repaint();
}

CSplashWnd::CSplashWnd(QWidget* eltern)
    : QWidget(eltern, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      m_Hauptfenster(eltern) {
    // Above the main window, which a stacking window manager raises maximised right after.
    // Keys go on to the main window; the splash sees them through the application's filter.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setCursor(Qt::ArrowCursor);
}

CSplashWnd::~CSplashWnd() {
    if (s_pSplash == this) {
        s_pSplash = nullptr;
    }
}

bool CSplashWnd::Erzeuge() {
    QScreen* bildschirm = BildschirmFuer(m_Hauptfenster);
    const qreal verhaeltnis = bildschirm != nullptr ? bildschirm->devicePixelRatio() : 1.0;
    m_Bild = QPixmap::fromImage(Startbild(verhaeltnis));
    if (m_Bild.isNull()) {
        return false;
    }
    // The main window is not shown yet: the picture goes in the middle of the screen.
    const QSize groesse = m_Bild.deviceIndependentSize().toSize();
    setFixedSize(groesse);
    if (bildschirm != nullptr) {
        const QRect flaeche = bildschirm->availableGeometry();
        move(flaeche.center() - QPoint(groesse.width() / 2, groesse.height() / 2));
    }
    m_ZeitgeberId = startTimer(s_AnzeigedauerMs);
    return true;
}

void CSplashWnd::SplashVerbergen() {
    if (s_pSplash != nullptr) {
        s_pSplash->Verberge();
    }
}

void CSplashWnd::Verberge() {
    // Nothing may find the window between hiding it and its deletion.
    if (s_pSplash == this) {
        s_pSplash = nullptr;
    }
    if (m_ZeitgeberId != 0) {
        killTimer(m_ZeitgeberId);
        m_ZeitgeberId = 0;
    }
    hide();
    deleteLater();
    if (m_Hauptfenster != nullptr) {
        m_Hauptfenster->update();
    }
}

void CSplashWnd::SplashNachricht(QObject* ziel, QEvent* ereignis) {
    if (s_pSplash == nullptr || ereignis == nullptr) {
        return;
    }
    if (IstTaste(*ereignis) || IstRahmenklick(ziel, *ereignis)) {
        SplashVerbergen();
    }
}

void CSplashWnd::paintEvent(QPaintEvent* /*ereignis*/) {
    QPainter maler(this);
    maler.drawPixmap(0, 0, m_Bild);
    // A thin edge sets the frameless picture off from whatever lies behind it.
    maler.setPen(QColor(0x4a, 0x6a, 0x8f));
    maler.drawRect(rect().adjusted(0, 0, -1, -1));
}

void CSplashWnd::timerEvent(QTimerEvent* ereignis) {
    if (ereignis->timerId() == m_ZeitgeberId) {
        Verberge();
        return;
    }
    QWidget::timerEvent(ereignis);
}

CSplashFilter::CSplashFilter(QObject* eltern) : QObject(eltern) {
    if (QCoreApplication* anwendung = QCoreApplication::instance()) {
        anwendung->installEventFilter(this);
    }
}

bool CSplashFilter::eventFilter(QObject* ziel, QEvent* ereignis) {
    CSplashWnd::SplashNachricht(ziel, ereignis);
    return false;
}
