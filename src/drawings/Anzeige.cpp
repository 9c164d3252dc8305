/*
 * Sorts the display numbers into groups by comparison alone, without any state.
 */
#include "drawings/Anzeige.h"

#include "engine/Radumgebung.h"

bool IstDiagramm(int anzeige) {
    // Relies on the charts being numbered without a gap: whatever lies from 5 to 10 counts as one.
    return anzeige >= kAnzeigeCp && anzeige <= kAnzeigeWiderstand;
}

bool IstErtragsanzeige(int anzeige) {
    return anzeige == kAnzeigeJahresertrag || anzeige == kAnzeigeFluegelvergleich ||
           anzeige == kAnzeigeGenerator || anzeige == kAnzeigeFestigkeit;
}

int MassstabsartFuer(int anzeige) {
    switch (anzeige) {
    case kAnzeigeSchnitt:
    case kAnzeigeGrossdruck:
        return kMassstabWahreGroesse;
    case kAnzeigeFluegel:
        return kMassstabFluegel;
    default:
        return kMassstabRad;
    }
}
