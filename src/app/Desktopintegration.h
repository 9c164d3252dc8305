#pragma once
#include <QString>
bool RegistriereFuerBenutzer(const QString& programmPfad, QString* bericht = nullptr);
