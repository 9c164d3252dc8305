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

bool FuehreKennlinienDialog(QWidget* eltern, const RadDaten& daten, Kennlinieneinstellung& aus) {
    CKennlneDlg dialog(KennlinienWerteAusRadDaten(daten), eltern);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The record's types as the core stores them (widened, the tick as 0 or 1).
    RadDaten neu = daten;
    SpeichereKennlinienWerte(dialog.Werte(), neu);
    aus.m_Automatik = neu.m_Automatik;
    aus.m_MinX = neu.m_MinX;
    aus.m_MaxX = neu.m_MaxX;
    aus.m_MinY = neu.m_MinY;
    aus.m_MaxY = neu.m_MaxY;
    aus.m_TeilungX = neu.m_TeilungX;
    aus.m_TeilungY = neu.m_TeilungY;
    return true;
}

bool FuehreSchnittanzahlDialog(QWidget* eltern, const RadDaten& daten, std::int32_t& aus) {
    CSchnittDlg dialog(SchnittAnzahlAusRadDaten(daten), eltern);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    RadDaten neu = daten;
    SpeichereSchnittAnzahl(dialog.Werte(), neu);
    aus = neu.m_AnzahlSchnitte;
    return true;
}

bool FuehreSchnittDialog(QWidget* eltern, const RadDaten& daten, Schnitteinstellung& aus) {
    CFluegelElement dialog(SchnittWerteAusRadDaten(daten), eltern);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // Position and scale widened as the core stores them; the tick and the name go to the
    // command as they are, which tests them (and the large print ignores them).
    const SchnittWerte& w = dialog.Werte();
    RadDaten neu = daten;
    SpeichereGrossdruckWerte(w, neu);
    aus.m_SchnittPosition = neu.m_SchnittPosition;
    aus.m_Massstab = neu.m_Massstab;
    aus.m_SchnittSpeichern = w.m_SchnittSpeichern != 0;
    aus.m_SchnittDatei = w.m_SchnittDatei;
    return true;
}
