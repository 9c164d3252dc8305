#pragma once

// The options of "Exportieren…" that depend on the chosen format, as the command line's export
// has them: each section's negative template (DXF, SVG) and a round root stub to clamp the blade
// by (STEP, STL). CSV and JSON have none. The last choice is kept in the program's settings.

struct Fertigungsauftrag;
class QWidget;

// Asks for the options of auftrag's format and fills them in; true at once for a format
// without options, false when cancelled.
bool FuehreExportoptionen(QWidget* eltern, Fertigungsauftrag& auftrag);
