#pragma once

// The dialogs that the document window runs. Each is modal, filled from the record, and on OK
// hands back the values as the record's types; the checks and the number exchange are the
// core's.

#include "view/Ansichtslogik.h"

#include <functional>

class CRuvekDoc;
class QWidget;

// The data sheet: runs until its rules pass or it is cancelled; on success the record holds the
// new design and the document is told (modified, repainted). False on Cancel.
bool FuehreDatenblatt(QWidget* eltern, CRuvekDoc& dokument);
// The chart intervals ("Kennlinien-Intervalle").
bool FuehreKennlinienDialog(QWidget* eltern, const RadDaten& daten, KennlinienWerte& aus);
// The number of sections ("Flügelschnitte").
bool FuehreSchnittanzahlDialog(QWidget* eltern, const RadDaten& daten, SchnittAnzahlWerte& aus);
// The section options ("Fluegelschnitt"); the section command tests the export tick and name,
// the large print ignores them.
bool FuehreSchnittDialog(QWidget* eltern, const RadDaten& daten, SchnittWerte& aus);
// The same for the section command and the right click: uebernimm stores the values or refuses
// them after its message (false), and then the dialog is shown again with the entries made.
// False on Cancel.
bool FuehreSchnittDialog(QWidget* eltern, const RadDaten& daten,
                         const std::function<bool(const SchnittWerte&)>& uebernimm);
