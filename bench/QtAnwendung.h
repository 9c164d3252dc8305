#pragma once

// The one Qt application of the benchmark run: a QApplication on the offscreen platform (unless
// QT_QPA_PLATFORM names another), so the widget benchmarks and the surface benchmarks can run
// in one process, set up as the desktop program sets itself up.

#include "app/Anwendung.h"

#include <QApplication>

inline void SichereBenchAnwendung() {
    if (QCoreApplication::instance() != nullptr) {
        return;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    static int argc = 1;
    static char name[] = "ruvek_bench";
    static char* argv[] = {name, nullptr};
    static QApplication anwendung(argc, argv);
    RichteAnwendungEin();
}
