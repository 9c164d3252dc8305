#pragma once

// The dialogs that the document window runs. Each is modal, filled from the record, and on OK
// hands back the values as the record's types; the checks and the number exchange are the
// core's.

#include "view/Ansichtslogik.h"

class CRuvekDoc;
class QWidget;

// The data sheet: runs until its rules pass or it is cancelled; on success the record holds the
// new design and the document is told (modified, repainted). False on Cancel.
bool FuehreDatenblatt(QWidget* eltern, CRuvekDoc& dokument);
// The chart intervals ("Kennlinien-Intervalle").
bool FuehreKennlinienDialog(QWidget* eltern, const RadDaten& daten, Kennlinieneinstellung& aus);
// The number of sections ("Flügelschnitte").
bool FuehreSchnittanzahlDialog(QWidget* eltern, const RadDaten& daten, std::int32_t& aus);
// The section options ("Fluegelschnitt"); mitExport false for the large print, which ignores
// the export tick and name.
bool FuehreSchnittDialog(QWidget* eltern, const RadDaten& daten, Schnitteinstellung& aus);
