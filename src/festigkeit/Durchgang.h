#pragma once

// The runaway point of the unloaded rotor: the highest tip-speed ratio at which the power
// coefficient of the blade-element cross-check is still at least 0 (no load takes power, so
// the rotor speeds up until its blades give none).

#include <string>

class CBemvergleich;

struct Durchgangspunkt {
    double m_Schnellaufzahl = 0;
    std::string m_Meldung; // empty when the zero of the power coefficient was found
};

// Steps of the search upwards from the design tip-speed ratio, and how far it goes.
inline constexpr double kDurchgangsschritt = 0.25;
inline constexpr int kDurchgangsschritte = 200;

// Steps up from lambdaAuslegung until the power coefficient turns negative, then brackets the
// zero between the last two steps. Where the model cannot compute a point before that, or the
// coefficient stays positive to the end of the search, the last computable step is taken with a
// German note.
Durchgangspunkt SucheDurchgang(const CBemvergleich& bem, double lambdaAuslegung);
