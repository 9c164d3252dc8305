#pragma once

// "Exportieren…" while a window shows a characteristic chart: the chart's curves as CSV, the
// numbers the command line's curve output gives for the same chart.

class CAnsichtslogik;
class CRuvekDoc;
class QWidget;

// Asks for the file and writes the curves on the window's page; false when cancelled or after
// a German message.
bool FuehreKennlinienexport(QWidget* eltern, const CRuvekDoc& dokument,
                            const CAnsichtslogik& ansicht);
