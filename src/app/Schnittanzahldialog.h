#pragma once

// The number of sections ("Flügelschnitte") of the complete print and the blade drawing.

#include "app/Dialogaufbau.h"
#include "doc/Schnittdialoge.h"

#include <QDialog>

class CSchnittDlg : public QDialog {
    Q_OBJECT
public:
    explicit CSchnittDlg(const SchnittAnzahlWerte& werte, QWidget* eltern = nullptr);

    const SchnittAnzahlWerte& Werte() const { return m_Werte; }
    QLineEdit* Feld(int id) const { return m_Felder.Feld(id); }

    // OK: reads the count; a refused text keeps the dialog open on its field.
    void accept() override;

private:
    SchnittAnzahlWerte m_Werte;
    CEingabefelder m_Felder;
};
