/*
 * Turns computed chart curves into CSV text. Kurvenpunkte cuts a raw buffer down to its valid
 * points, and the other two functions read buffers only through it. With the cross-check involved,
 * the lines come from bem, preceded for Beide by the first buffer; otherwise the chart number
 * picks the source.
 */
#include "view/Kennliniencsv.h"

#include "drawings/Anzeige.h"
#include "ertrag/Generatordiagramme.h"
#include "platform/Json.h"

#include <initializer_list>

std::vector<Kurvenpunkt> Kurvenpunkte(const Kurvenpunkt* kurve) {
    std::vector<Kurvenpunkt> punkte;
    // Entry 0 is skipped; the marker in x ends the curve, and the bound stops a full buffer that
    // has none.
    for (int k = 1; k < kKurvenpunkte && kurve[k].x != Kurvenende; ++k) {
        punkte.push_back(kurve[k]);
    }
    return punkte;
}

std::vector<Kurvenpunkt> Vergleichspunkte(const Kurvenpuffer& vergleich) {
    std::vector<Kurvenpunkt> punkte;
    for (const Kurvenpunkt& p : Kurvenpunkte(vergleich.data())) {
        // The marker in y alone is a gap: that point is dropped, later ones still follow.
        if (p.y != Kurvenende) {
            punkte.push_back(p);
        }
    }
    return punkte;
}

std::string KennlinieAlsCsv(int anzeige, const Kurvenhalter& kurven, const Diagrammbericht& bericht,
                            Csvmodell modell, const std::vector<Kurvenpunkt>& bem) {
    std::string csv;
    auto zeile = [&csv](std::initializer_list<double> werte) {
        bool erstes = true;
        for (double w : werte) {
            csv += (erstes ? "" : ",") + JsonZahl(w);
            erstes = false;
        }
        csv += '\n';
    };
    if (modell != Csvmodell::Eigen) {
        // The first column names the model when both curves are given.
        auto kurve = [&csv, modell](const char* name, const std::vector<Kurvenpunkt>& punkte) {
            // For Beide the point (2, 0.5) gives "bem,2,0.5", for Bem just "2,0.5".
            for (const Kurvenpunkt& p : punkte) {
                csv += (modell == Csvmodell::Beide ? std::string(name) + "," : std::string()) +
                       JsonZahl(p.x) + "," + JsonZahl(p.y) + "\n";
            }
        };
        if (modell == Csvmodell::Beide) {
            kurve("eigen", Kurvenpunkte(kurven.m_Puffer[0].data()));
        }
        kurve("bem", bem);
        return csv;
    }
    if (anzeige == kAnzeigeBetrieb) {
        // Buffer i must hold the curve for wind i; a curve without points adds no lines.
        for (std::size_t i = 0; i < kKennfeldwinde.size(); ++i) {
            for (const Kurvenpunkt& p : Kurvenpunkte(kurven.m_Puffer[i].data())) {
                zeile({kKennfeldwinde[i], p.x, p.y});
            }
        }
    } else if (anzeige == kAnzeigeAuftrieb || anzeige == kAnzeigeWiderstand) {
        for (const Kurvenpunkt& p : bericht.m_Punkte) {
            zeile({p.x, p.y});
        }
    } else {
        for (const Kurvenpunkt& p : Kurvenpunkte(kurven.m_Puffer[0].data())) {
            zeile({p.x, p.y});
        }
    }
    return csv;
}
