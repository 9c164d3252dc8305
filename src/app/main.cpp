#include "app/Anwendung.h"
#include "app/Kommandozeile.h"
#include "app/RuvekApp.h"
#include "platform/Prozess.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
    BereiteProzessVor();
    // Help, version and a wrong call need no display; a print from the command line needs
    // none either and runs offscreen where there is none.
    QStringList vorab;
    for (int i = 0; i < argc; ++i) {
        vorab.append(QString::fromLocal8Bit(argv[i]));
    }
    const Startauftrag auftrag = LeseKommandozeile(vorab);
    if (const auto ende = BeantworteOhneFenster(auftrag)) {
        return *ende;
    }
    if (auftrag.m_Drucken && OhneAnzeige()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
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
