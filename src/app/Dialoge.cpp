// Placeholder dialogs until the dialog widgets exist: they cancel.
#include "app/Dialoge.h"

bool FuehreDatenblatt(QWidget* /*eltern*/, CRuvekDoc& /*dokument*/) {
    return false;
}
bool FuehreKennlinienDialog(QWidget* /*eltern*/, const RadDaten& /*daten*/,
                            Kennlinieneinstellung& /*aus*/) {
    return false;
}
bool FuehreSchnittanzahlDialog(QWidget* /*eltern*/, const RadDaten& /*daten*/,
                               std::int32_t& /*aus*/) {
    return false;
}
bool FuehreSchnittDialog(QWidget* /*eltern*/, const RadDaten& /*daten*/,
                         Schnitteinstellung& /*aus*/) {
    return false;
}
