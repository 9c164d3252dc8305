/*
 * Asks for the number of sections; Werte gives the new count only after an accepted OK.
 */
#include "app/Schnittanzahldialog.h"

CSchnittDlg::CSchnittDlg(const SchnittAnzahlWerte& werte, QWidget* eltern)
    : QDialog(eltern), m_Werte(werte) {
    CDialogaufbau aufbau(*this, "Flügelschnitte", 152, 66);
    aufbau.Text("Anzahl der Flügelschnitte:", 12, 21);
    m_Felder.Fuege(kFeldAnzahlSchnitte, aufbau.Eingabe(kFeldAnzahlSchnitte, 97, 19, 40, 14));
    aufbau.OKUndAbbrechen("Cancel", 17, 82, 44);
    m_Felder.Fuelle(m_Werte, TauscheSchnittAnzahl);
}

void CSchnittDlg::accept() {
    // Read into a copy, so a refused text leaves m_Werte as it was.
    SchnittAnzahlWerte neu = m_Werte;
    if (!m_Felder.Lies(neu, TauscheSchnittAnzahl)) {
        return;
    }
    m_Werte = neu;
    QDialog::accept();
}
