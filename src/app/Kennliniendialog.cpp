/*
 * Lays out the dialog from a table of positions and edits a copy of the chart intervals. Filling
 * and reading the edits both go through TauscheKennlinienWerte, so one mapping serves both
 * directions, while the tick is carried over separately. The values given out by Werte() change
 * only when OK succeeds.
 */
#include "app/Kennliniendialog.h"

#include <QCheckBox>

namespace {

struct Grenze {
    const char* text;
    int textX;
    int textY;
    int feld;
    int feldX;
    int feldY;
};

// In the tab order of the edits: 1032 to 1037.
constexpr Grenze kGrenzen[] = {
    {"MinX:", 11, 10, kFeldMinX, 44, 8},          {"MaxX:", 11, 25, kFeldMaxX, 44, 23},
    {"MinY:", 104, 10, kFeldMinY, 138, 8},        {"MaxY:", 104, 25, kFeldMaxY, 138, 23},
    {"TeilungX:", 11, 40, kFeldTeilungX, 44, 38}, {"TeilungY:", 104, 40, kFeldTeilungY, 138, 38},
};

} // namespace

CKennlneDlg::CKennlneDlg(const KennlinienWerte& werte, QWidget* eltern)
    : QDialog(eltern), m_Werte(werte) {
    CDialogaufbau aufbau(*this, "Kennlinien-Intervalle", 202, 82);
    aufbau.OKUndAbbrechen("Cancel", 81, 142, 60);
    for (const Grenze& g : kGrenzen) {
        aufbau.Text(g.text, g.textX, g.textY);
    }
    for (const Grenze& g : kGrenzen) {
        m_Felder.Fuege(g.feld, aufbau.Eingabe(g.feld, g.feldX, g.feldY, 40, 12));
    }
    // The tick does not enable or disable the limits: they are kept for when it is cleared.
    m_Automatik = aufbau.Haken(kFeldAutomatik, "Automatik", 11, 60, 47, 10);
    m_Automatik->setChecked(m_Werte.m_Automatik != 0);
    m_Felder.Fuelle(m_Werte, TauscheKennlinienWerte);
}

void CKennlneDlg::accept() {
    // Reading goes into a copy, so a refused text leaves m_Werte untouched even if other edits had
    // already been read. The base accept(), which closes the dialog, is then not reached.
    KennlinienWerte neu = m_Werte;
    if (!m_Felder.Lies(neu, TauscheKennlinienWerte)) {
        return;
    }
    neu.m_Automatik = m_Automatik->isChecked() ? 1 : 0;
    m_Werte = neu;
    QDialog::accept();
}
