#pragma once

// The data sheet ("Datenblatt"): the design's entries, the blade method and its
// linearisation points. The widget copies texts between its edits and the core's field
// exchange; the rules the entries must pass are checked by the command after OK.

#include "app/Dialogaufbau.h"
#include "doc/Datenblattwerte.h"

#include <QDialog>

#include <string>

class QButtonGroup;

class CDatenblatt : public QDialog {
    Q_OBJECT
public:
    // entwurfsordner: the folder that a chosen profile file's name is made relative to.
    CDatenblatt(DatenblattWerte werte, std::string entwurfsordner, QWidget* eltern = nullptr);

    // The values as confirmed by the last OK (as filled before that).
    const DatenblattWerte& Werte() const { return m_Werte; }
    // Puts the focus on a field with its text selected (after a rule named it).
    void ZeigeFeld(int feld);

    QLineEdit* Feld(int id) const { return m_Felder.Feld(id); }

    // OK: reads the edits; a refused text keeps the dialog open on its field.
    void accept() override;

private:
    void Baue();
    void ZeigeMethode(int vereinfachung);
    void WaehleProfil();
    // Fills lift coefficient and glide ratio at the typed angle from the profile's polar; an
    // empty or zero angle becomes the one of the best glide ratio.
    void AusPolare();

    DatenblattWerte m_Werte;
    std::string m_Entwurfsordner;
    CEingabefelder m_Felder;
    QButtonGroup* m_Methoden = nullptr;
};
