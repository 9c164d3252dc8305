/*
 * Settles the X range of a curve from the record and expands it into the tip-speed ratios of a
 * run; each range is built by Bereich, so its step fits its final limits.
 */
#include "charts/Kurvenbereich.h"

#include "doc/RadDaten.h"

namespace {

Kurvenbereich Bereich(double von, double bis) {
    return {von, bis, (bis - von) / 50};
}

} // namespace

Kurvenbereich AutomatischerKurvenbereich(double lambda) {
    // Design 7 gives 2 to 12 in steps of 0.2; design 4 would begin at -1, so it runs from 1 to 9
    // in steps of 0.16.
    double von = lambda - 5;
    if (von <= 0) {
        von = 1;
    }
    return Bereich(von, lambda + 5);
}

Kurvenbereich KurvenbereichFuer(const RadDaten& d) {
    const Kurvenbereich automatisch = AutomatischerKurvenbereich(d.m_Schnellaufzahl);
    if (d.m_Automatik != 0) {
        return automatisch;
    }
    // A limit at or below 0 (or not a number) keeps the automatic end.
    return Bereich(d.m_MinX > 0 ? d.m_MinX : automatisch.m_Von,
                   d.m_MaxX > 0 ? d.m_MaxX : automatisch.m_Bis);
}

std::vector<double> Kurvenlambdas(const Kurvenbereich& bereich) {
    std::vector<double> lambdas;
    // Rounding in the repeated addition can carry the last point just past m_Bis, which then drops
    // out.
    for (double x = bereich.m_Von;
         x <= bereich.m_Bis && lambdas.size() < static_cast<std::size_t>(kKurvenlambdas);
         x += bereich.m_Schritt) {
        lambdas.push_back(x);
        if (!(bereich.m_Schritt > 0)) {
            break;
        }
    }
    return lambdas;
}
