#pragma once

// The one set of surroundings that every yield computation builds its engines in, whatever a
// window shows or prints: the screen page at the scale kind of the data-sheet page, in the
// development. The engine's sizing depends on the page and the scale kind, so the yield pages,
// the comparison and the command line give the same numbers to the last digit only this way.

#include "engine/Kurvenpunkt.h"
#include "engine/Radumgebung.h"
#include "platform/AufzeichnungsDC.h"

class CRuvekDoc;
class ProfilSpeicher;
struct Programmlauf;

struct Ertragsumgebung {
    CAufzeichnungsDC m_Bildschirm = CAufzeichnungsDC::Bildschirm();
    // The yield computations use no chart buffers; an engine still borrows some.
    Kurvenhalter m_Kurven;

    Radumgebung Umgebung(CRuvekDoc& dokument, ProfilSpeicher& speicher, Programmlauf& lauf) {
        return {&dokument, &m_Bildschirm, &speicher, &m_Kurven, &lauf, 0, kMassstabRad};
    }
};
