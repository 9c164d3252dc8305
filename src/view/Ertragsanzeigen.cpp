#include "view/Ertragsanzeigen.h"

#include "doc/RuvekDoc.h"
#include "drawings/Anzeige.h"
#include "engine/BerechneRad.h"
#include "engine/Radumgebung.h"
#include "ertrag/Ertragsdiagramme.h"

#include <array>
#include <bit>

namespace {

// The record without the request flag: the charts clear it when they have computed their
// curves, which leaves the design as it was.
RadDaten Stand(const RadDaten& daten) {
    RadDaten s = daten;
    s.m_NeuBerechnen = 0;
    return s;
}

// Byte for byte, as the record is stored: a value that is not a number equals itself here.
using Abbild = std::array<unsigned char, sizeof(RadDaten)>;

bool Gleich(const RadDaten& a, const RadDaten& b) {
    return std::bit_cast<Abbild>(Stand(a)) == std::bit_cast<Abbild>(Stand(b));
}

} // namespace

bool Ertragsanzeigen::Aktuell(int anzeige, const RadDaten& daten) const {
    if (anzeige == kAnzeigeJahresertrag) {
        return m_UebersichtStand && Gleich(*m_UebersichtStand, daten);
    }
    if (anzeige == kAnzeigeFluegelvergleich) {
        return m_VergleichStand && Gleich(*m_VergleichStand, daten);
    }
    return true;
}

void Ertragsanzeigen::Berechne(int anzeige, const Radumgebung& umgebung, CBerechneRad* rad) {
    const RadDaten& daten = umgebung.m_Dokument->m_Daten;
    if (anzeige == kAnzeigeJahresertrag) {
        m_Uebersicht.reset();
        if (rad != nullptr) {
            m_Uebersicht = BerechneErtragsuebersicht(*rad);
        }
        m_UebersichtStand = Stand(daten);
    } else if (anzeige == kAnzeigeFluegelvergleich) {
        m_Vergleich.reset();
        std::string grund;
        const std::optional<Windverteilung> wind = Windverteilung::Rayleigh(kVergleichswind, grund);
        // A fixed mean wind above 0 always gives a distribution.
        if (rad != nullptr && wind) {
            m_Vergleich = VergleicheFluegel(umgebung, kVergleichsbetrieb, *wind);
        }
        m_VergleichStand = Stand(daten);
    }
}

void Ertragsanzeigen::Zeichne(int anzeige, CBerechneRad& rad) const {
    if (anzeige == kAnzeigeJahresertrag && m_Uebersicht) {
        ZeichneJahresertrag(rad, *m_Uebersicht);
    } else if (anzeige == kAnzeigeFluegelvergleich && m_Vergleich) {
        ZeichneFluegelvergleich(rad, *m_Vergleich);
    }
}
