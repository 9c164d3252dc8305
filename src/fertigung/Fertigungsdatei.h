#pragma once

// The bytes of a manufacturing export of a design as it is in memory (the desktop program's
// open design, or the file ruvek-cli read), and the targets an export must never replace. The
// command line and the window's "Exportieren…" share them.

#include "drawings/Wurzel.h"
#include "fertigung/Fertigungsformat.h"

#include "platform/Ausgabetor.h"
#include <array>
#include <optional>

#include <string>

class CRuvekDoc;
struct Programmlauf;

struct Fertigungsauftrag {
    Fertigungsformat m_Format = kVorgabeFertigungsformat;
    std::optional<int> m_Schnitte;      // equal steps from hub to tip; else the design's marks
    bool m_Projektion = false;          // planform with the projected chord
    std::optional<Wurzelmass> m_Wurzel; // step, stl: a round root stub
    bool m_Schablonen = false;          // dxf, svg: each section's negative template as well
};

// The file's bytes; false with a German reason (the design cannot be built, a station cannot be
// made, a writer failed).
bool ErzeugeFertigungsdatei(CRuvekDoc& dokument, Programmlauf& lauf,
                            const Fertigungsauftrag& auftrag, std::string& inhalt,
                            std::string& grund);

// Why ziel must not be written whatever the user says: the design's own file, its profile
// (beside the design or in the working folder, under any name or link), a folder or a device.
// Empty when it may be written.
std::string Fertigungszielhindernis(const std::string& ziel, const CRuvekDoc& dokument);

// What the export's write must leave alone: the design and its profile. ersetzen: another
// existing file may be replaced.
Ausgabeschutz Fertigungsschutz(const CRuvekDoc& dokument, bool ersetzen);
