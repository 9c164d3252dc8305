#include "app/Anwendung.h"
#include "app/RuvekApp.h"
#include "platform/Prozess.h"

#include <QApplication>

int main(int argc, char** argv) {
    BereiteProzessVor();
    QApplication anwendung(argc, argv);
    RichteAnwendungEin();
    CRuvekApp programm;
    if (const auto ende = programm.InitInstance(QApplication::arguments())) {
        return *ende;
    }
    return QApplication::exec();
}
