#pragma once

// The message boxes of the desktop program: QMessageBox, modal to the active window, titled
// with the program's name, with OK, Ja/Nein or Ja/Nein/Abbrechen in German.

#include "platform/Meldung.h"

#include <string>

class QWidget;

// Shows one message box now (never call it inside a paint) and returns the answer.
Antwort ZeigeQtMeldung(QWidget* eltern, const std::string& text, Knoepfe knoepfe);

// Installs ZeigeQtMeldung as the program's message handler for its lifetime.
class CQtMeldungen {
public:
    CQtMeldungen();
    ~CQtMeldungen();
    CQtMeldungen(const CQtMeldungen&) = delete;
    CQtMeldungen& operator=(const CQtMeldungen&) = delete;

private:
    MeldungsHandler m_Vorher;
};
