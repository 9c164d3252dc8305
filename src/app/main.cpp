#include "app/Anwendung.h"
#include "app/Kommandozeile.h"
#include "app/RuvekApp.h"
#include "platform/Abbruch.h"
#include "platform/Prozess.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <new>

namespace {

int Starte(int argc, char** argv);

} // namespace

int main(int argc, char** argv) {
    BereiteProzessVor();
    // SIGINT, SIGTERM and SIGHUP leave no temporary file or folder and no child behind; the
    // program then ends by the signal as before.
    InstalliereAbbruchsignale(-1);
    try {
        return Starte(argc, argv);
    } catch (const std::bad_alloc&) {
        std::fputs(kSpeichermangel, stderr);
        return 2;
    }
}

namespace {

int Starte(int argc, char** argv) {
    // Help and version are answered at once. A wrong call and a print from the command line
    // need no display either: without one they run on the offscreen platform. Qt's own options
    // (-platform, -style, ...) are still on this command line, so a wrong call is answered only
    // after QApplication has taken them.
    QStringList vorab;
    for (int i = 0; i < argc; ++i) {
        vorab.append(QString::fromLocal8Bit(argv[i]));
    }
    const Startauftrag auftrag = LeseKommandozeile(vorab);
    if (auftrag.m_Art == Startauftrag::Art::Hilfe || auftrag.m_Art == Startauftrag::Art::Version) {
        return *BeantworteOhneFenster(auftrag);
    }
    if (auftrag.m_Art == Startauftrag::Art::Fehler || auftrag.m_Drucken) {
        if (OhneAnzeige()) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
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

} // namespace
