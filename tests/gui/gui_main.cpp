// The GUI tests run in one QApplication on the offscreen platform, set up as the program sets
// itself up.

#include "app/Anwendung.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    // The program's settings and desktop files go to a folder of this run, never the user's.
    QTemporaryDir benutzer;
    qputenv("XDG_CONFIG_HOME", benutzer.filePath("config").toUtf8());
    qputenv("XDG_DATA_HOME", benutzer.filePath("data").toUtf8());
    QApplication anwendung(argc, argv);
    RichteAnwendungEin();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
