#include "app/Anwendung.h"
#include "app/RuvekApp.h"
#include "platform/Prozess.h"

#include <QApplication>

int main(int argc, char** argv) {
    BereiteProzessVor();
    QApplication anwendung(argc, argv);
    RichteAnwendungEin();
    // A test may give the hand-over channel a name of its own.
    Startumgebung umgebung;
    umgebung.m_Instanzname = qEnvironmentVariable("RUVEK_INSTANZ");
    CRuvekApp programm(umgebung);
    if (const auto ende = programm.InitInstance(QApplication::arguments())) {
        return *ende;
    }
    return QApplication::exec();
}
