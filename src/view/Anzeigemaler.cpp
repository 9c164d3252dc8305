#include "view/Anzeigemaler.h"

#include "charts/Grafik.h"
#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Programmlauf.h"
#include "engine/Radfabrik.h"
#include "view/Anzeigeergebnisse.h"

#include <memory>
#include <optional>

bool RechnetKurven(int anzeige) {
    return anzeige == kAnzeigeCp || anzeige == kAnzeigeCm || anzeige == kAnzeigeCs ||
           anzeige == kAnzeigeBetrieb;
}

namespace {

void ZeichneGeometrie(CBerechneRad& rad, int anzeige) {
    switch (anzeige) {
    case kAnzeigeRad:
        rad.ZeichneDatenblatt();
        break;
    case kAnzeigeSchnitt:
        rad.ZeichneFluegelschnitt();
        break;
    case kAnzeigeGrossdruck:
        rad.ZeichneGrossdruck();
        break;
    case kAnzeigeFluegel:
        rad.ZeichneFluegel();
        break;
    default:
        break; // any other display draws nothing
    }
}

} // namespace

std::optional<Kennlinienart> KennlinienartFuer(int anzeige) {
    switch (anzeige) {
    case kAnzeigeCp:
        return Kennlinienart::Cp;
    case kAnzeigeCm:
        return Kennlinienart::Cm;
    case kAnzeigeCs:
        return Kennlinienart::Cs;
    case kAnzeigeAuftrieb:
        return Kennlinienart::Auftrieb;
    case kAnzeigeBetrieb:
        return Kennlinienart::Betrieb;
    case kAnzeigeWiderstand:
        return Kennlinienart::Widerstand;
    default:
        return std::nullopt;
    }
}

namespace {

// The engine of a paint, or nullptr with the reason in the report: held back while a curve
// run of the program run pumps events, no blade chosen, or a design that cannot be computed.
std::unique_ptr<CBerechneRad> RadFuerMalen(const Radumgebung& umgebung, Malbericht& bericht) {
    // A paint that a run's event pump delivers would build an engine, read the buffers half
    // filled or start a second run: it is held back and asked for again when the run ends.
    if (umgebung.m_Lauf != nullptr && umgebung.m_Lauf->m_LaufAktiv) {
        bericht.m_Ergebnis = Malergebnis::Zurueckgestellt;
        return nullptr;
    }
    Radbau bau = BaueRad(umgebung);
    bericht.m_Zurueckgefallen = bau.m_Zurueckgefallen;
    if (!bau.m_Rad) {
        bericht.m_Ergebnis = bau.m_KeinFluegel ? Malergebnis::KeinFluegel : Malergebnis::Ungueltig;
        bericht.m_Grund = bau.m_KeinFluegel ? std::string() : bau.m_Grund;
    }
    return std::move(bau.m_Rad);
}

} // namespace

Malbericht MaleAnzeige(const Radumgebung& umgebung, int anzeige, Diagrammbericht* diagramm,
                       Malweise weise) {
    Malbericht bericht;
    std::unique_ptr<CBerechneRad> rad = RadFuerMalen(umgebung, bericht);
    if (!rad) {
        return bericht;
    }
    if (IstDiagramm(anzeige)) {
        const Kennlinienart art = *KennlinienartFuer(anzeige);
        const int ergebnis = weise == Malweise::NurZeichnen ? rad->MaleKennlinie(art, diagramm)
                                                            : rad->ZeichneKennlinie(art, diagramm);
        bericht.m_Diagramm = ergebnis == kDiagrammGezeichnet ? Diagrammergebnis::Gezeichnet
                                                             : Diagrammergebnis::NichtGezeichnet;
    } else {
        ZeichneGeometrie(*rad, anzeige);
    }
    return bericht;
}

Malbericht MaleErtragsanzeige(const Radumgebung& umgebung, int anzeige,
                              const Anzeigeergebnisse& ergebnisse, const Seitenvorgaben& vorgaben) {
    Malbericht bericht;
    std::unique_ptr<CBerechneRad> rad = RadFuerMalen(umgebung, bericht);
    if (!rad) {
        return bericht;
    }
    if (!ergebnisse.ErtragAktuell(anzeige, ErtragsStand(*umgebung.m_Dokument, anzeige, vorgaben))) {
        bericht.m_Ergebnis = Malergebnis::Vorbereiten;
        return bericht;
    }
    ergebnisse.ZeichneErtrag(anzeige, *rad);
    return bericht;
}
