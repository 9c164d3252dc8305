#include "app/Einzelinstanz.h"
CEinzelinstanz::CEinzelinstanz(QString, QObject* e) : QObject(e) {}
bool CEinzelinstanz::UebergibAnLaufendes(const QStringList&, int) {
    return false;
}
bool CEinzelinstanz::Lausche() {
    return true;
}
