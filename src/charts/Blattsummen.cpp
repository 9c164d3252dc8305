#include "charts/Blattsummen.h"

#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"
#include "engine/Elementmodell.h"
#include "engine/Streifenloeser.h"

#include <cmath>
#include <cstdint>

namespace {

using Elementmodell::kStreifen;

// Repeated addition of the station step normally gives 51 stations; rounding may add one, and a
// hub ratio so near 1 that the step vanishes against x stops at once. The cap only keeps a
// record that defeats both from stepping on.
constexpr int kHoechsteStationen = 4 * kStreifen;

enum class Art { Leistung, Moment, Schub, Betrieb };

// One strip as the chart sees it: lift and drag part with the inflow angle each returned.
struct Streifenteile {
    double auftrieb;
    double phi1;
    double widerstand;
    double phi2;
};

bool Berechenbar(const CBerechneRad& rad) {
    return rad.m_AuftriebAusserhalb == 0 && rad.m_WiderstandAusserhalb == 0 &&
           rad.m_NichtKonvergiert == 0;
}

// The sum of one chart kind over the stations from the hub to the tip; streifen(r, b) computes
// one strip and leaves the engine's flags as Auftriebsanteil followed by Widerstandsanteil do.
// wind: the wind speed (m/s) of the operating field's power; the other kinds are coefficients.
template <class Streifen>
Summenwert Blattsumme(CBerechneRad& rad, double lambda, Art art, double wind, Streifen streifen) {
    const RadDaten& daten = *rad.m_Daten;
    const double d = daten.m_Nabe;
    const double R = rad.m_Radius;
    if (d >= 1) {
        // No blade outside the hub: nothing turns, nothing to sum, and nothing left out of range.
        rad.m_AuftriebAusserhalb = 0;
        rad.m_WiderstandAusserhalb = 0;
        rad.m_NichtKonvergiert = 0;
        return {0, true};
    }
    const double delta = Elementmodell::Stationsschritt(d);
    const double b = Elementmodell::Streifenbreite(d, R);
    double summe = 0;
    double x = d;
    for (int station = 0; station < kHoechsteStationen && x <= 1; ++station) {
        const Streifenteile t = streifen(x * R, b);
        const double phi1 = t.phi1 * kPi / 180;
        const double phi2 = t.phi2 * kPi / 180;
        const bool schub = art == Art::Schub;
        const double A = t.auftrieb * (schub ? std::cos(phi1) : std::sin(phi1));
        const double B = t.widerstand * (schub ? std::sin(phi2) : std::cos(phi2));
        if (!Berechenbar(rad)) {
            return {0, false};
        }
        switch (art) {
        case Art::Leistung:
        case Art::Betrieb:
            summe += lambda * x * (A - B);
            break;
        case Art::Moment:
            summe += x * (A - B);
            break;
        case Art::Schub:
            summe += A + B;
            break;
        }
        const double weiter = x + delta;
        if (!(weiter > x)) {
            break;
        }
        x = weiter;
    }
    const int z = daten.m_AnzahlFluegel;
    if (art == Art::Betrieb) {
        // Power of the wind through the annulus times the power coefficient, in kW.
        return {rad.Staudruckflaeche(wind) * wind * summe * rad.m_Wirkungsgradfaktor * z / 1000,
                true};
    }
    return {z * summe, true};
}

Summenwert SchlichteSumme(CBerechneRad& rad, double lambda, Art art, double wind = 0) {
    return Blattsumme(rad, lambda, art, wind, [&rad, lambda](double r, double b) {
        Streifenteile t{};
        t.auftrieb = rad.Auftriebsanteil(&t.phi1, lambda, r, b);
        t.widerstand = rad.Widerstandsanteil(&t.phi2, lambda, r, b);
        return t;
    });
}

Summenwert SchnelleSumme(CBerechneRad& rad, double lambda, Art art, double wind = 0) {
    if (rad.m_Daten->m_Nabe >= 1) {
        return Blattsumme(rad, lambda, art, wind, [](double, double) { return Streifenteile{}; });
    }
    CStreifenloeser loeser(rad);
    return Blattsumme(rad, lambda, art, wind, [&loeser, lambda](double r, double b) {
        const Streifenergebnis e = loeser.Streifen(lambda, r, b);
        return Streifenteile{e.m_Auftrieb, e.m_Winkel, e.m_Widerstand, e.m_Winkel};
    });
}

} // namespace

namespace Blattsummen {

Summenwert Leistungsbeiwert(CBerechneRad& rad, double lambda) {
    return SchnelleSumme(rad, lambda, Art::Leistung);
}
Summenwert Momentbeiwert(CBerechneRad& rad, double lambda) {
    return SchnelleSumme(rad, lambda, Art::Moment);
}
Summenwert Schubbeiwert(CBerechneRad& rad, double lambda) {
    return SchnelleSumme(rad, lambda, Art::Schub);
}
Summenwert LeistungKW(CBerechneRad& rad, double lambda) {
    return SchnelleSumme(rad, lambda, Art::Betrieb, rad.m_Daten->m_Windgeschwindigkeit);
}
Summenwert LeistungKWBei(CBerechneRad& rad, double lambda, double wind) {
    return SchnelleSumme(rad, lambda, Art::Betrieb, wind);
}

namespace Schlicht {

Summenwert Leistungsbeiwert(CBerechneRad& rad, double lambda) {
    return SchlichteSumme(rad, lambda, Art::Leistung);
}
Summenwert Momentbeiwert(CBerechneRad& rad, double lambda) {
    return SchlichteSumme(rad, lambda, Art::Moment);
}
Summenwert Schubbeiwert(CBerechneRad& rad, double lambda) {
    return SchlichteSumme(rad, lambda, Art::Schub);
}
Summenwert LeistungKW(CBerechneRad& rad, double lambda) {
    return SchlichteSumme(rad, lambda, Art::Betrieb, rad.m_Daten->m_Windgeschwindigkeit);
}

} // namespace Schlicht

} // namespace Blattsummen
