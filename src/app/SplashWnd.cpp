#include "app/SplashWnd.h"
void CSplashWnd::SplashErlauben(int) {}
void CSplashWnd::SplashZeigen(QWidget*) {}
void CSplashWnd::SplashVerbergen() {}
