#pragma once

// One design with everything an engine borrows, for one thread, in the yield computations' own
// surroundings: the yield commands build their design in one, and each thread of a study has
// one of its own.

#include "doc/RuvekDoc.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Programmlauf.h"
#include "engine/Radumgebung.h"
#include "ertrag/Ertragsumgebung.h"

struct Entwurfsumgebung {
    CRuvekDoc dokument;
    ProfilSpeicher speicher;
    Programmlauf lauf;
    Ertragsumgebung rechnen;

    Radumgebung Umgebung() { return rechnen.Umgebung(dokument, speicher, lauf); }
};
