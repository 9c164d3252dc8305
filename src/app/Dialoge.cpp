#include "app/Dialoge.h"

#include "app/Datenblattdialog.h"
#include "app/Kennliniendialog.h"
#include "app/Schnittanzahldialog.h"
#include "app/Schnittdialog.h"
#include "doc/Datenblattwerte.h"
#include "doc/RuvekDoc.h"

#include <memory>
#include <utility>

bool FuehreDatenblatt(QWidget* eltern, CRuvekDoc& dokument) {
    // One dialog for all runs of the command: after a broken rule it shows the entries just
    // made, as typed.
    std::unique_ptr<CDatenblatt> dialog;
    const std::string ordner = Entwurfsordner(dokument);
    return FuehreDatenblattAus(dokument, [&](DatenblattWerte& werte) {
        if (!dialog) {
            dialog = std::make_unique<CDatenblatt>(werte, ordner, eltern);
        } else {
            // Shown again after a broken rule: on the field the rule names.
            dialog->ZeigeFeld(DatenblattRegelfeld(PruefeDatenblatt(werte)));
        }
        if (dialog->exec() != QDialog::Accepted) {
            return false;
        }
        werte = dialog->Werte();
        return true;
    });
}

namespace {

// Runs a small dialog filled with werte; on OK aus receives what it holds.
template <class Dialog, class Werte> bool FuehreAus(QWidget* eltern, Werte werte, Werte& aus) {
    Dialog dialog(std::move(werte), eltern);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    aus = dialog.Werte();
    return true;
}

} // namespace

bool FuehreKennlinienDialog(QWidget* eltern, const RadDaten& daten, KennlinienWerte& aus) {
    return FuehreAus<CKennlneDlg>(eltern, KennlinienWerteAusRadDaten(daten), aus);
}

bool FuehreSchnittanzahlDialog(QWidget* eltern, const RadDaten& daten, SchnittAnzahlWerte& aus) {
    return FuehreAus<CSchnittDlg>(eltern, SchnittAnzahlAusRadDaten(daten), aus);
}

bool FuehreSchnittDialog(QWidget* eltern, const RadDaten& daten, SchnittWerte& aus) {
    return FuehreAus<CFluegelElement>(eltern, SchnittWerteAusRadDaten(daten), aus);
}

bool FuehreSchnittDialog(QWidget* eltern, const RadDaten& daten,
                         const std::function<bool(const SchnittWerte&)>& uebernimm) {
    // One dialog for every run: after a refusal it shows the entries as made, tick included.
    CFluegelElement dialog(SchnittWerteAusRadDaten(daten), eltern);
    while (dialog.exec() == QDialog::Accepted) {
        if (uebernimm(dialog.Werte())) {
            return true;
        }
    }
    return false;
}
