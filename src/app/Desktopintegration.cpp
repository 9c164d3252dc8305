#include "app/Desktopintegration.h"
bool RegistriereFuerBenutzer(const QString&, QString*) {
    return true;
}
