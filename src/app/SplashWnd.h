#pragma once
// Stand-in until the splash lands.
#include <QObject>
class QWidget;
class CSplashWnd {
public:
    static void SplashErlauben(int erlaubt);
    static void SplashZeigen(QWidget* eltern);
    static void SplashVerbergen();
};
class CSplashFilter : public QObject {
public:
    bool eventFilter(QObject*, QEvent*) override { return false; }
};
