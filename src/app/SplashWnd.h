#pragma once

// The start picture, shown once per run while the program starts: a frameless window of the
// picture's size in the middle of the screen. It goes after two seconds, or earlier when the
// user presses a key or clicks on a window frame; a click into a window's contents, the
// picture's own included, leaves it. The window deletes itself once it is hidden.

#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

class QEvent;

class CSplashWnd : public QWidget {
    Q_OBJECT

public:
    // How long the picture stays, and the number of its timer.
    static constexpr int kAnzeigedauerMs = 2000;
    static constexpr int kZeitgeber = 1;

    // Whether the splash may be shown in this run (0: not, as when the program is started for
    // automation). Showing it uses the permission up, so it never comes twice in one run.
    static void SplashErlauben(int erlaubt);
    // Shows the splash over eltern (the main window, which is updated once it is gone). Does
    // nothing when not allowed, when one is showing or when one was shown in this run.
    static void SplashZeigen(QWidget* eltern);
    // Looks at every event of the program while a splash exists and hides it on a key press or
    // a button press on a window's frame. Never consumes the event.
    static void SplashNachricht(QObject* ziel, QEvent* ereignis);
    // Hides the splash if one shows; its window then deletes itself.
    static void SplashVerbergen();
    // Lets the next SplashZeigen use another duration (tests); 0 or less restores two seconds.
    static void SetzeAnzeigedauer(int ms);

    ~CSplashWnd() override;

    static int s_SplashErlaubt;
    static CSplashWnd* s_pSplash;

    QPixmap m_Bild;

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void timerEvent(QTimerEvent* ereignis) override;

private:
    explicit CSplashWnd(QWidget* eltern);
    // Draws the picture and sizes and centres the window; false when there is no picture.
    bool Erzeuge();
    void Verberge();

    QPointer<QWidget> m_Hauptfenster;
    // Qt's id of the timer started as kZeitgeber.
    int m_ZeitgeberId = 0;
};

// Passes every event of the application to CSplashWnd::SplashNachricht and lets it through.
// Installs itself on the application when made; removed when destroyed.
class CSplashFilter : public QObject {
    Q_OBJECT

public:
    explicit CSplashFilter(QObject* eltern = nullptr);

protected:
    bool eventFilter(QObject* ziel, QEvent* ereignis) override;
};
