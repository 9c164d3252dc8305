#pragma once

// The sections the solid is lofted through, with a root a builder can clamp or bolt: a round
// stub on the pitch axis from the hub radius inwards, and a straight transition from its circle
// into the blade's section a given length outside the hub. The blade inside that length gives
// way to the transition, as on any blade with a round root.

#include "drawings/Fertigung.h"

#include <optional>
#include <string>
#include <vector>

class CBerechneRad;

struct Wurzelmass {
    double m_DurchmesserMm = 0;
    double m_LaengeMm = 0;               // of the stub, from the hub radius inwards
    std::optional<double> m_UebergangMm; // of the transition; 10 % of the span without it
};

// The transition's default share of the span.
inline constexpr double kUebergangsanteil = 0.1;

// The circle of the stub as a section of the hub station: its centre on the pitch axis (the
// middle of the hub section's chord, where the section drawing turns the profile), its points
// as many as the profile's and spread round the circle as the profile's are along the contour,
// from the trailing edge on, so that the loft joins each to its partner.
Fertigungsschnitt Wurzelkreis(const Fertigungsschnitt& nabe, double durchmesserMm, double zMm);

// The sections of the solid, ascending along the span: without a root the stations of
// Koerperlagen; with one the stub's two circles (at the hub radius minus its length and at the
// hub radius), then the blade from the hub radius plus the transition. Empty with a German
// reason in grund when the root does not fit the blade (it reaches past the rotor axis, or the
// transition past the tip).
std::vector<Fertigungsschnitt> Koerperschnitte(CBerechneRad& wahreGroesse, CBerechneRad& rotor,
                                               const std::vector<double>& marken,
                                               const std::optional<Wurzelmass>& wurzel,
                                               std::size_t hoechstens, std::string& grund);
