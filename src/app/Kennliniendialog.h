#pragma once

// The chart intervals ("Kennlinien-Intervalle"): axis limits and grid divisions of the
// characteristic charts, and whether the charts choose them themselves.

#include "app/Dialogaufbau.h"
#include "doc/Kennlinienintervalle.h"

#include <QDialog>

class QCheckBox;

class CKennlneDlg : public QDialog {
    Q_OBJECT
public:
    explicit CKennlneDlg(const KennlinienWerte& werte, QWidget* eltern = nullptr);

    const KennlinienWerte& Werte() const { return m_Werte; }
    QLineEdit* Feld(int id) const { return m_Felder.Feld(id); }

    // OK: reads the edits and the tick; a refused text keeps the dialog open on its field.
    void accept() override;

private:
    KennlinienWerte m_Werte;
    CEingabefelder m_Felder;
    QCheckBox* m_Automatik = nullptr;
};
