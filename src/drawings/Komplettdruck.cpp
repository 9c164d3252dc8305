#include "drawings/Komplettdruck.h"

#include "doc/RadDaten.h"
#include "drawings/Anzeige.h"
#include "drawings/Schnittwerte.h"

#include <cmath>

std::vector<Druckseite> KomplettdruckSeiten(const RadDaten& daten, std::string& grund) {
    std::vector<Druckseite> seiten;
    int n = daten.m_AnzahlSchnitte;
    if (n <= 0 || n > kMaxSchnitteKomplett) {
        grund = "Für den Komplettdruck muss die Anzahl der Schnitte zwischen 1 und 1000 liegen.";
        return seiten;
    }
    double nabe = daten.m_Nabe;
    double schritt = (1.0 - nabe) / n;
    if (!(nabe >= 0) || !(schritt > 0) || !std::isfinite(schritt)) {
        grund = "Für den Komplettdruck muss der Nabendurchmesser zwischen 0 und 1 liegen.";
        return seiten;
    }
    // Every section page draws at the record's scale: one that none of them can show would
    // print pages without a section.
    if (!IstMassstabBrauchbar(daten.m_Massstab)) {
        grund = "Für den Komplettdruck muss der Maßstab des Schnittes zwischen 1 : 0.01 und "
                "1 : 99.99 liegen.";
        return seiten;
    }
    seiten.push_back({kAnzeigeRad, 1, 0});
    seiten.push_back({kAnzeigeFluegel, 2, 0});
    // The sum of the steps may pass 1.0 by rounding; the tolerance keeps the tip section. The
    // count bound only guards against a step so small that x stops growing.
    double x = nabe;
    for (int k = 0; x <= 1.0000000001 && k <= n + 1; ++k) {
        seiten.push_back({kAnzeigeSchnitt, 3, x});
        x = x + schritt;
    }
    return seiten;
}
