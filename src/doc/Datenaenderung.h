#pragma once

// How the record of a document changed, as the document tells its views.

enum class Datenaenderung {
    Datenblatt,              // the data sheet was confirmed: the document is modified
    Einstellungen,           // chart intervals, section settings or count from a dialog
    Methode5Zurueckgefallen, // method 5 without a lift polar became the optimal blade
    ExportErledigt,          // the section export request was consumed
    Grossdruckfortsetzung,   // the large print's continuation indices moved on
};

// Whether a change counts as a modification of the document (asked about on close) by its kind
// alone: the data sheet's OK does; what the program itself writes into the record (the
// fallback, the consumed export request, the print's continuation) does not. The settings of
// the small dialogs count when they change what the file holds, which their sender decides.
inline bool IstModifikation(Datenaenderung aenderung) {
    return aenderung == Datenaenderung::Datenblatt;
}
