#include "drawings/Anzeige.h"

#include "engine/BerechneRad.h"
#include "engine/Radfabrik.h"

#include <memory>

bool IstDiagramm(int anzeige) {
    return anzeige >= kAnzeigeCp && anzeige <= kAnzeigeWiderstand;
}

int MassstabsartFuer(int anzeige) {
    switch (anzeige) {
    case kAnzeigeSchnitt:
    case kAnzeigeGrossdruck:
        return 3;
    case kAnzeigeFluegel:
        return 2;
    default:
        return 1;
    }
}

Malbericht MaleAnzeige(CRuvekDoc& dokument, CDC& dc, ProfilSpeicher& speicher, Kurvenhalter& kurven,
                       int anzeige, int projektion, int massstabsart, Diagrammbericht* diagramm) {
    Malbericht bericht;
    std::unique_ptr<CBerechneRad> rad =
        ErzeugeRad(&dokument, &dc, &speicher, projektion, massstabsart, kurven);
    if (!rad) {
        bericht.m_Ergebnis = Malergebnis::KeinFluegel;
        return bericht;
    }
    if (!rad->IstGueltig()) {
        bericht.m_Ergebnis = Malergebnis::Ungueltig;
        bericht.m_Grund = rad->m_Ungueltig;
        return bericht;
    }
    switch (anzeige) {
    case kAnzeigeRad:
        rad->ZeichneDatenblatt();
        break;
    case kAnzeigeSchnitt:
        rad->ZeichneFluegelschnitt();
        break;
    case kAnzeigeGrossdruck:
        rad->ZeichneGrossdruck();
        break;
    case kAnzeigeFluegel:
        rad->ZeichneFluegel();
        break;
    case kAnzeigeCp:
        bericht.m_Diagramm = rad->ZeichneCpKennlinie(diagramm);
        break;
    case kAnzeigeCm:
        bericht.m_Diagramm = rad->ZeichneCmKennlinie(diagramm);
        break;
    case kAnzeigeCs:
        bericht.m_Diagramm = rad->ZeichneCsKennlinie(diagramm);
        break;
    case kAnzeigeAuftrieb:
        bericht.m_Diagramm = rad->ZeichneAuftriebskennlinie(diagramm);
        break;
    case kAnzeigeBetrieb:
        bericht.m_Diagramm = rad->ZeichneBetriebskennlinien(diagramm);
        break;
    case kAnzeigeWiderstand:
        bericht.m_Diagramm = rad->ZeichneWiderstandskennlinie(diagramm);
        break;
    default:
        break; // any other display draws nothing
    }
    return bericht;
}
