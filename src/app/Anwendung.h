#pragma once

// What the desktop program sets up once per run, right after its QApplication exists: German
// standard dialogs, numbers and dates back in the C locale, and the program run's values.

#include "app/Druck.h"
#include "engine/Programmlauf.h"

class QTranslator;

// German for Qt's own dialogs (qtbase_de) and the C locale for numbers and dates; returns the
// translator, which must live as long as the application.
QTranslator* RichteAnwendungEin();

// The objects of one run of the desktop program.
struct Anwendungslauf {
    Programmlauf m_Lauf;
    CDruckerwahl m_Drucker;
};
