#pragma once

// The one place that chooses the engine class by the record's blade method (m_Methode).

#include "engine/BerechneRad.h"
#include "engine/Fluegelmethode.h"
#include "engine/Radumgebung.h"

#include <memory>
#include <string>

// The engine of the document's method for the surroundings. Method 5 without a lift polar
// falls back to the optimal blade: the record's method becomes 1, a CBerechneRad is built
// instead (the profile is cached, so its message comes once), *zurueckgefallen becomes true and
// the document tells its views that the record changed. Any method outside 1..6 builds nothing
// (nullptr): no blade has been chosen.
std::unique_ptr<CBerechneRad> ErzeugeRad(const Radumgebung& umgebung,
                                         bool* zurueckgefallen = nullptr);

// What to tell the user when ErzeugeRad builds nothing.
inline constexpr const char* kKeineFluegelform = "Im Entwurf ist keine Flügelform gewählt.";

// An engine with a design, or why there is none.
struct Radbau {
    std::unique_ptr<CBerechneRad> m_Rad; // nullptr when there is no design to work with
    bool m_KeinFluegel = false;          // no blade method chosen
    // kKeineFluegelform, or the engine's reason why the design cannot be computed.
    std::string m_Grund;
    bool m_Zurueckgefallen = false; // as ErzeugeRad's zurueckgefallen
};

// ErzeugeRad, keeping the engine only when its design is valid.
Radbau BaueRad(const Radumgebung& umgebung);
