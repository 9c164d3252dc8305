#include "ertrag/Fluegelvergleich.h"

#include "doc/RuvekDoc.h"
#include "engine/Radfabrik.h"

namespace {

Fluegelergebnis RechneFluegel(const Radumgebung& umgebung, Fluegelmethode methode, Betriebsart art,
                              const Windverteilung& wind) {
    Fluegelergebnis f;
    f.m_Methode = methode;
    umgebung.m_Dokument->m_Daten.m_Methode = Gespeichert(methode);
    std::unique_ptr<CBerechneRad> rad = ErzeugeRad(umgebung);
    if (!rad || !rad->IstGueltig()) {
        f.m_Grund = rad ? rad->m_Ungueltig : "Der Flügel lässt sich nicht bilden.";
        return f;
    }
    f.m_Auslegungscp = rad->m_Leistungsbeiwert;
    f.m_Kurve = BerechneCpKurve(*rad);
    f.m_Ertrag = BerechneEntwurfsertrag(*rad, art, wind);
    return f;
}

} // namespace

std::vector<Fluegelergebnis> VergleicheFluegel(const Radumgebung& umgebung, Betriebsart art,
                                               const Windverteilung& wind) {
    std::int32_t& methode = umgebung.m_Dokument->m_Daten.m_Methode;
    const std::int32_t vorher = methode;
    std::vector<Fluegelergebnis> ergebnisse;
    ergebnisse.reserve(kVergleichsmethoden.size());
    for (Fluegelmethode m : kVergleichsmethoden) {
        ergebnisse.push_back(RechneFluegel(umgebung, m, art, wind));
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
