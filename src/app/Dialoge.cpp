// Placeholder dialogs until the dialog widgets exist: they cancel.
#include "app/Dialoge.h"

bool FuehreDatenblatt(QWidget*, CRuvekDoc&) {
    return false;
}
bool FuehreKennlinienDialog(QWidget*, const RadDaten&, Kennlinieneinstellung&) {
    return false;
}
bool FuehreSchnittanzahlDialog(QWidget*, const RadDaten&, std::int32_t&) {
    return false;
}
bool FuehreSchnittDialog(QWidget*, const RadDaten&, Schnitteinstellung&) {
    return false;
}
