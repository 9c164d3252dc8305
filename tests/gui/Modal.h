#pragma once

// Driving modal dialogs and message boxes: an action armed before exec() waits until the
// expected modal window is active, then runs once; a watchdog closes every modal window after a
// few seconds, so a broken test fails instead of hanging. Record inside the action, assert after
// exec() has returned.

#include <QApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

namespace gui_test {

// Runs aktion(modal) once a modal widget of type T is active.
template <class T> void BeiModal(std::function<void(T&)> aktion, int wachhundMs = 5000) {
    auto* zeitgeber = new QTimer(qApp);
    auto uhr = std::make_shared<QElapsedTimer>();
    uhr->start();
    zeitgeber->setInterval(10);
    QObject::connect(zeitgeber, &QTimer::timeout, [zeitgeber, uhr, aktion, wachhundMs] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* ziel = qobject_cast<T*>(modal)) {
            ziel->activateWindow();
            if (QApplication::activeWindow() == ziel) {
                zeitgeber->stop();
                zeitgeber->deleteLater();
                QTimer::singleShot(0, ziel, [ziel, aktion] { aktion(*ziel); });
                return;
            }
        }
        if (uhr->elapsed() > wachhundMs) {
            zeitgeber->stop();
            zeitgeber->deleteLater();
            for (int n = 0; n < 20; ++n) {
                if (QWidget* w = QApplication::activeModalWidget()) {
                    w->close();
                }
            }
        }
    });
    zeitgeber->start();
}

} // namespace gui_test
