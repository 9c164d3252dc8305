#include "app/Dialoge.h"

#include "app/Datenblattdialog.h"
#include "app/Kennliniendialog.h"
#include "app/Schnittanzahldialog.h"
#include "app/Schnittdialog.h"
#include "doc/RuvekDoc.h"

#include <memory>

bool FuehreDatenblatt(QWidget* eltern, CRuvekDoc& dokument) {
    // One dialog for all runs of the command: after a broken rule it shows the entries just
    // made, as typed.
    std::unique_ptr<CDatenblatt> dialog;
    const std::string ordner = Entwurfsordner(dokument);
    return FuehreDatenblattAus(dokument, [&](DatenblattWerte& werte) {
        if (!dialog) {
            dialog = std::make_unique<CDatenblatt>(werte, ordner, eltern);
        }
        if (dialog->exec() != QDialog::Accepted) {
            return false;
        }
        werte = dialog->Werte();
        return true;
    });
}

bool FuehreKennlinienDialog(QWidget* eltern, const RadDaten& daten, KennlinienWerte& aus) {
    CKennlneDlg dialog(KennlinienWerteAusRadDaten(daten), eltern);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    aus = dialog.Werte();
    return true;
}

bool FuehreSchnittanzahlDialog(QWidget* eltern, const RadDaten& daten, SchnittAnzahlWerte& aus) {
    CSchnittDlg dialog(SchnittAnzahlAusRadDaten(daten), eltern);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    aus = dialog.Werte();
    return true;
}

bool FuehreSchnittDialog(QWidget* eltern, const RadDaten& daten, SchnittWerte& aus) {
    CFluegelElement dialog(SchnittWerteAusRadDaten(daten), eltern);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    aus = dialog.Werte();
    return true;
}
