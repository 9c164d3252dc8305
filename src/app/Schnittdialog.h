#pragma once

// The section options ("Fluegelschnitt"): the position and scale of the blade section, and
// whether its coordinates go into a file, and which.

#include "app/Dialogaufbau.h"
#include "doc/Schnittdialoge.h"

#include <QDialog>

class QCheckBox;

class CFluegelElement : public QDialog {
    Q_OBJECT
public:
    explicit CFluegelElement(SchnittWerte werte, QWidget* eltern = nullptr);

    const SchnittWerte& Werte() const { return m_Werte; }
    QLineEdit* Feld(int id) const { return m_Felder.Feld(id); }
    QCheckBox* Speichern() const { return m_Speichern; }

    // OK: reads the edits and the tick; a refused text keeps the dialog open on its field.
    // Whether a ticked export has a file name is the command's to decide.
    void accept() override;

private:
    SchnittWerte m_Werte;
    CEingabefelder m_Felder;
    QCheckBox* m_Speichern = nullptr;
};
