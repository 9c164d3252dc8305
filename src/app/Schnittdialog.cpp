/*
 * Asks for the position and scale of a section and for a file name for its data. The text fields
 * are filled and read through the same exchange function, while the tick box is carried over by
 * hand. Werte changes only when accept has read all fields.
 */
#include "app/Schnittdialog.h"

#include <QCheckBox>
#include <QLineEdit>

#include <utility>

CFluegelElement::CFluegelElement(SchnittWerte werte, QWidget* eltern)
    : QDialog(eltern), m_Werte(std::move(werte)) {
    CDialogaufbau aufbau(*this, "Fluegelschnitt", 169, 133);
    aufbau.Text("Abstand des Schnittes:", 8, 18);
    m_Felder.Fuege(kFeldSchnittPosition, aufbau.Eingabe(kFeldSchnittPosition, 96, 15, 37, 14));
    aufbau.Text("Maßstab des Schnittes 1:", 8, 35);
    m_Felder.Fuege(kFeldMassstab, aufbau.Eingabe(kFeldMassstab, 96, 33, 37, 14));
    aufbau.Rahmen("", 8, 53, 153, 45);
    m_Speichern = aufbau.Haken(kFeldSchnittSpeichern, "Daten in Datei speichern", 12, 64, 94, 10);
    aufbau.Text("Dateiname für Daten:", 12, 80);
    QLineEdit* datei = aufbau.Eingabe(kFeldSchnittDatei, 89, 78, 48, 14);
    m_Felder.Fuege(kFeldSchnittDatei, datei);
    aufbau.OKUndAbbrechen("Abbrechen", 20, 76, 109);

    m_Felder.Fuelle(m_Werte, TauscheSchnittWerte);
    m_Speichern->setChecked(m_Werte.m_SchnittSpeichern != 0);
    // Set by hand for the start, because the connection below is made after the tick and reports
    // only later changes.
    datei->setEnabled(SchnittDateiAktiv(m_Werte.m_SchnittSpeichern));
    connect(m_Speichern, &QCheckBox::toggled, datei,
            [datei](bool an) { datei->setEnabled(SchnittDateiAktiv(an ? 1 : 0)); });
}

void CFluegelElement::accept() {
    SchnittWerte neu = m_Werte;
    if (!m_Felder.Lies(neu, TauscheSchnittWerte)) {
        return;
    }
    // The tick is not part of m_Felder, so Lies does not fetch it.
    neu.m_SchnittSpeichern = m_Speichern->isChecked() ? 1 : 0;
    m_Werte = neu;
    QDialog::accept();
}
