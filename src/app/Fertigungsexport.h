#pragma once

// "Exportieren…": the active design's blade for the workshop, in the format the chosen file
// name says (CSV, JSON, DXF, SVG, STEP, STL), made from the design as it is in the window.

#include <string>

class CRuvekDoc;
class QWidget;
struct Programmlauf;

// Asks for the file, makes and writes it whole; false when cancelled or after a German message.
bool FuehreFertigungsexport(QWidget* eltern, CRuvekDoc& dokument, Programmlauf& lauf,
                            bool projektion);

// Writes an export the user named in a file dialog through the gate (the design and its profile
// never); says why it could not, or in the status bar that "was" was written and where.
bool SchreibeExportdatei(const std::string& pfad, const CRuvekDoc& dokument,
                         const std::string& inhalt, const std::string& was);
