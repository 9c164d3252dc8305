#include "ertrag/Fluegelvergleich.h"

#include "doc/RuvekDoc.h"
#include "engine/Radfabrik.h"
#include "ertrag/Polarbereich.h"

#include <optional>

namespace {

// faktor: the optimal blade's efficiency factor, when it could be built. Each engine takes
// the rated efficiency over its own design Cp; a simpler blade, with its lower design Cp, would
// so be credited with a better drive train and could out-earn the optimal blade. Compared on
// one drive train, the blades differ by their aerodynamics only.
Fluegelergebnis RechneFluegel(const Radumgebung& umgebung, Fluegelmethode methode, Betriebsart art,
                              const Windverteilung& wind, std::optional<double>& faktor) {
    Fluegelergebnis f;
    f.m_Methode = methode;
    umgebung.m_Dokument->m_Daten.m_Methode = Gespeichert(methode);
    std::unique_ptr<CBerechneRad> rad = ErzeugeRad(umgebung);
    if (!rad || !rad->IstGueltig()) {
        f.m_Grund = rad ? rad->m_Ungueltig : "Der Flügel lässt sich nicht bilden.";
        return f;
    }
    f.m_Auslegungscp = rad->m_Leistungsbeiwert;
    if (faktor) {
        rad->m_Wirkungsgradfaktor = *faktor;
    } else if (methode == Fluegelmethode::Optimal) {
        faktor = rad->m_Wirkungsgradfaktor;
    }
    f.m_Kurve = BerechneCpKurve(*rad);
    f.m_Ertrag = BerechneEntwurfsertrag(*rad, art, wind);
    f.m_Meldungen = Cpmeldungen(*rad, f.m_Ertrag.m_Bestes);
    const std::vector<std::string> klassen = Klassenmeldungen(*rad, f.m_Ertrag.m_Kurve);
    f.m_Meldungen.insert(f.m_Meldungen.end(), klassen.begin(), klassen.end());
    return f;
}

} // namespace

std::vector<Fluegelergebnis> VergleicheFluegel(const Radumgebung& umgebung, Betriebsart art,
                                               const Windverteilung& wind) {
    std::int32_t& methode = umgebung.m_Dokument->m_Daten.m_Methode;
    const std::int32_t vorher = methode;
    std::vector<Fluegelergebnis> ergebnisse;
    ergebnisse.reserve(kVergleichsmethoden.size());
    std::optional<double> faktor;
    for (Fluegelmethode m : kVergleichsmethoden) {
        ergebnisse.push_back(RechneFluegel(umgebung, m, art, wind, faktor));
    }
    methode = vorher;
    return ergebnisse;
}

std::optional<double> Einbusse(double optimal, double energie) {
    if (!(optimal > 0)) {
        return std::nullopt;
    }
    return (optimal - energie) / optimal * 100;
}
