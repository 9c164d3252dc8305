/*
 * Words the German messages that explain missing or doubtful results by the angle range of the
 * profile's polars. The messages on the power coefficient probe the engine again around the
 * maximum found and at the design point, whereas those on the wind bins only count what the
 * finished power curve already holds. Both return an empty list when there is nothing to report.
 */
#include "ertrag/Polarbereich.h"

#include "charts/Blattsummen.h"
#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"
#include "platform/Text.h"

#include <algorithm>

namespace {

// "(-6 bis 16 Grad)": where lift and drag polar are both tabulated.
std::string Winkeltext(const CBerechneRad& rad) {
    const int na = rad.m_AnzahlAuftrieb;
    const int nw = rad.m_AnzahlWiderstand;
    // This check has to precede the accesses below, which read the first and last entry of both
    // tables.
    if (na <= 0 || nw <= 0 || rad.m_Auftriebspunkte == nullptr ||
        rad.m_Widerstandspunkte == nullptr) {
        return "das Profil hat keine Polaren";
    }
    // The tables count from 1, so the entries 1 and na bound the lift polar. Only the overlap
    // serves both: lift from -8 to 16 and drag from -6 to 20 degrees give -6 to 16.
    const double von = std::max(rad.m_Auftriebspunkte[1].x, rad.m_Widerstandspunkte[1].x);
    const double bis = std::min(rad.m_Auftriebspunkte[na].x, rad.m_Widerstandspunkte[nw].x);
    return Formatiere("sie reicht von %g bis %g Grad", von, bis);
}

bool Berechenbar(CBerechneRad& rad, double lambda) {
    // Computes a full blade sum and keeps only its flag, so each call costs as much as a point of
    // the curve.
    return Blattsummen::Leistungsbeiwert(rad, lambda).berechenbar;
}

// The automatic X range of the Cp chart, which the search for the highest Cp covers.
double Bereichsanfang(const RadDaten& d) {
    // A design ratio of 7 starts the range at 2; at 4 the difference would be negative, so the
    // range starts at 1.
    return d.m_Schnellaufzahl - 5 > 0 ? d.m_Schnellaufzahl - 5 : 1;
}

} // namespace

std::vector<std::string> Cpmeldungen(CBerechneRad& rad, const BestesCp& bestes) {
    std::vector<std::string> meldungen;
    const RadDaten& d = *rad.m_Daten;
    const double von = Bereichsanfang(d);
    const double bis = d.m_Schnellaufzahl + 5;
    // Without a maximum there is no ratio whose neighbourhood could be probed, so this message
    // stands alone.
    if (!bestes.m_Gefunden) {
        meldungen.push_back(Formatiere("Keine Schnellaufzahl von %.2f bis %.2f ist berechenbar: "
                                       "die Anstellwinkel der Flügelstreifen liegen außerhalb der "
                                       "Polare des Profils (%s).",
                                       von, bis, Winkeltext(rad).c_str()));
        return meldungen;
    }
    const double l = bestes.m_Schnellaufzahl;
    // The range is tested before the blade sum: a maximum closer than kRandabstand to an end of
    // the search range is not blamed on the polar on that side. Within the range, a neighbour that
    // is not computable means the curve breaks off there instead of falling, so the value found
    // need not be a true peak.
    const bool untenOffen = l - kRandabstand >= von && !Berechenbar(rad, l - kRandabstand);
    const bool obenOffen = l + kRandabstand <= bis && !Berechenbar(rad, l + kRandabstand);
    if (untenOffen || obenOffen) {
        // One message covers both sides; if both neighbours fail, the text names the smaller
        // ratio.
        meldungen.push_back(Formatiere(
            "Das höchste Cp (%.4f bei Schnellaufzahl %.2f) liegt am Rand des berechenbaren "
            "Bereichs und ist kein Höchstwert: bei %s Schnellaufzahl liegen Anstellwinkel "
            "außerhalb der Polare des Profils (%s).",
            bestes.m_Cp, l, untenOffen ? "kleinerer" : "größerer", Winkeltext(rad).c_str()));
    }
    // Tested separately, because the design ratio can lie in a gap while other ratios are
    // computable and yield a maximum.
    if (!Berechenbar(rad, d.m_Schnellaufzahl)) {
        meldungen.push_back(Formatiere("Der Auslegungspunkt (Schnellaufzahl %.2f) ist nicht "
                                       "berechenbar: dort liegen Anstellwinkel außerhalb der "
                                       "Polare des Profils (%s).",
                                       d.m_Schnellaufzahl, Winkeltext(rad).c_str()));
    }
    return meldungen;
}

std::vector<std::string> Klassenmeldungen(const CBerechneRad& rad, const Leistungskurve& kurve) {
    std::vector<std::string> meldungen;
    const auto fehlend = std::count_if(kurve.m_Klassen.begin(), kurve.m_Klassen.end(),
                                       [](const Leistungsklasse& k) { return !k.m_Berechenbar; });
    // Bins at standstill are counted apart from those not computable, since they have a different
    // cause and a message of their own; one curve can produce both.
    const auto stehend = std::count_if(kurve.m_Klassen.begin(), kurve.m_Klassen.end(),
                                       [](const Leistungsklasse& k) { return Stillstand(k); });
    // The adjective carries the ending that the sentences "Bei ... Drehzahl" need, so the name
    // from Betriebsartname would not fit here.
    const char* art = kurve.m_Art == Betriebsart::Fest ? "fester" : "variabler";
    if (fehlend > 0) {
        // The cast matches the count to %ld; the total is the number of bins in the curve, as in
        // "3 von 49".
        meldungen.push_back(Formatiere("Bei %s Drehzahl sind %ld von %zu Windklassen nicht "
                                       "berechenbar und zählen als 0 kW: dort liegen Anstellwinkel "
                                       "außerhalb der Polare des Profils (%s).",
                                       art, static_cast<long>(fehlend), kurve.m_Klassen.size(),
                                       Winkeltext(rad).c_str()));
    }
    if (stehend > 0) {
        meldungen.push_back(Formatiere("Bei %s Drehzahl ergibt das Modell in %ld Windklassen eine "
                                       "negative Leistung (der Rotor müsste angetrieben werden); "
                                       "sie gelten als Stillstand und zählen als 0 kW.",
                                       art, static_cast<long>(stehend)));
    }
    return meldungen;
}
