#pragma once

// "Exportieren…": the active design's blade for the workshop, in the format the chosen file
// name says (CSV, JSON, DXF, SVG, STEP, STL), made from the design as it is in the window.

class CRuvekDoc;
class QWidget;
struct Programmlauf;

// Asks for the file, makes and writes it whole; false when cancelled or after a German message.
bool FuehreFertigungsexport(QWidget* eltern, CRuvekDoc& dokument, Programmlauf& lauf,
                            bool projektion);
