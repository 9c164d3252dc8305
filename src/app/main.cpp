#include "app/Anwendung.h"
#include "app/Dokumentfenster.h"
#include "app/ProgressFenster.h"
#include "app/QtMeldungen.h"
#include "platform/Prozess.h"

#include <QApplication>
#include <QStringList>

int main(int argc, char** argv) {
    BereiteProzessVor();
    QApplication anwendung(argc, argv);
    RichteAnwendungEin();
    Anwendungslauf lauf;
    CQtMeldungen meldungen;
    CDokumentfenster fenster(lauf.m_Lauf, lauf.m_Drucker);
    CQtFortschritt fortschritt(&fenster);
    const QStringList argumente = QApplication::arguments();
    if (argumente.size() > 1) {
        fenster.Oeffne(argumente.at(1));
    }
    fenster.show();
    return QApplication::exec();
}
