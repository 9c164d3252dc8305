// The GUI tests run in one QApplication on the offscreen platform, set up as the program sets
// itself up.

#include "app/Anwendung.h"

#include <QApplication>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication anwendung(argc, argv);
    RichteAnwendungEin();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
