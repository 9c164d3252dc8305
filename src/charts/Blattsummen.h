#pragma once

// The blade sums of the characteristic curves: the lift and drag parts of the strips from the
// hub to the tip, resolved into the direction of the chart's curve and summed. The functions in
// namespace Blattsummen are the fast form; Blattsummen::Schlicht holds the same sums written
// plainly over Auftriebsanteil and Widerstandsanteil. Both give bitwise the same values and
// leave the engine's m_AuftriebAusserhalb, m_WiderstandAusserhalb and m_NichtKonvergiert alike,
// so the curve run may test the flags after each point whichever it called.

class CBerechneRad;

// One point of a tip-speed-ratio curve: the sums over the blade strips at lambda, exactly as the
// chart's curve function of that kind computes them; berechenbar false when a strip was not
// computable (out-of-range flag or search bound), then wert is 0.
struct Summenwert {
    double wert;
    bool berechenbar;
};

namespace Blattsummen {

Summenwert Leistungsbeiwert(CBerechneRad& rad, double lambda); // Cp chart (CGrafik::Wert)
Summenwert Momentbeiwert(CBerechneRad& rad, double lambda);    // Cm chart (CGrafik2::Wert)
Summenwert Schubbeiwert(CBerechneRad& rad, double lambda);     // Cs chart (CGrafik3::Wert)
// Operating field (CGrafik4::Wert): the power in kW at tip-speed ratio lambda and wind speed
// wind (m/s); LeistungKW at the record's design wind speed.
Summenwert LeistungKW(CBerechneRad& rad, double lambda);
Summenwert LeistungKWBei(CBerechneRad& rad, double lambda, double wind);

// The same sums, literally over the engine's strip operations (reference for tests and
// benchmarks).
namespace Schlicht {
Summenwert Leistungsbeiwert(CBerechneRad& rad, double lambda);
Summenwert Momentbeiwert(CBerechneRad& rad, double lambda);
Summenwert Schubbeiwert(CBerechneRad& rad, double lambda);
Summenwert LeistungKW(CBerechneRad& rad, double lambda);
} // namespace Schlicht

} // namespace Blattsummen
