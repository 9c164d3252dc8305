#pragma once

// The design point of a profile: lift coefficient, drag coefficient and glide ratio at an angle
// of attack, looked up in the polars as the engine does, and the angle of the best glide ratio.

#include "engine/ProfilSpeicher.h"

#include <optional>
#include <string>

struct Auslegungspunkt {
    double m_Alpha = 0;     // angle of attack, degrees
    double m_Ca = 0;        // lift coefficient
    double m_Cw = 0;        // drag coefficient
    double m_Gleitzahl = 0; // cA / cW
};

// The point at alpha (degrees). Returns an empty text, or the reason in German when the
// profile has no polars, alpha lies outside them or the drag there is not positive.
std::string BerechneAuslegungspunkt(const ProfilDaten& profil, double alpha,
                                    Auslegungspunkt& punkt);

// The point of the best glide ratio. Both polars are straight between their points, so the
// glide ratio is monotone between neighbouring angles of either polar and its maximum lies at
// one of them: checking those angles finds it exactly.
std::string BesteGleitzahl(const ProfilDaten& profil, Auslegungspunkt& punkt);

// Whether the data sheet's angle of attack asks for the best glide ratio: no angle, or 0.
bool SuchtBesteGleitzahl(std::optional<double> alpha);

// The design point the data sheet's angle asks for: the best glide ratio's (no angle or 0),
// else the point at alpha. An empty text, or the reason in German.
std::string AuslegungspunktFuer(const ProfilDaten& profil, std::optional<double> alpha,
                                Auslegungspunkt& punkt);
