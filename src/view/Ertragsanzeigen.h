#pragma once

// What the yield pages show, computed by the view before the paint and kept with the record it
// was computed from: a page is computed again only when the design (or any other value of the
// record) has changed since, never inside a paint.

#include "doc/RadDaten.h"
#include "ertrag/Ertragsuebersicht.h"
#include "ertrag/Fluegelvergleich.h"

#include <optional>
#include <vector>

class CBerechneRad;
struct Radumgebung;

class Ertragsanzeigen {
public:
    // Whether the page of the display holds values of this very record.
    bool Aktuell(int anzeige, const RadDaten& daten) const;
    // Computes the page of the display for the engine built in umgebung. Without an engine
    // (no blade chosen) the page holds nothing for this record, so it is not tried again
    // until the record changes.
    void Berechne(int anzeige, const Radumgebung& umgebung, CBerechneRad* rad);
    // Draws the page on the engine's surface, when it holds anything.
    void Zeichne(int anzeige, CBerechneRad& rad) const;

    // The wind and way of running the blade comparison yields at.
    static constexpr double kVergleichswind = 5;
    static constexpr Betriebsart kVergleichsbetrieb = Betriebsart::Variabel;

private:
    std::optional<Ertragsuebersicht> m_Uebersicht;
    std::optional<RadDaten> m_UebersichtStand;
    std::optional<std::vector<Fluegelergebnis>> m_Vergleich;
    std::optional<RadDaten> m_VergleichStand;
};
