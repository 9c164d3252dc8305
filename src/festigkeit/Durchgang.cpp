/*
 * Walks Cp upwards from the design tip-speed ratio in fixed steps and, once it turns negative,
 * narrows that one step with Boost's bracketing root finder. Each computable step with Cp not
 * negative becomes the lower end of the next bracket, so every later exit has a usable ratio to
 * fall back on.
 */
#include "festigkeit/Durchgang.h"

#include "engine/Bemvergleich.h"
#include "platform/Text.h"

#include <boost/math/tools/toms748_solve.hpp>

#include <cmath>
#include <cstdint>
#include <exception>

namespace {

// Relative width at which the bracket counts as closed: 2^(1-30), about 2e-9, so near a ratio of
// 10 its ends lie some 2e-8 apart.
constexpr int kBits = 30;
constexpr std::uintmax_t kHoechsteIterationen = 60;

} // namespace

Durchgangspunkt SucheDurchgang(const CBemvergleich& bem, double lambdaAuslegung) {
    Durchgangspunkt p{lambdaAuslegung, {}};
    const Bemwert start = bem.Kennwerte(lambdaAuslegung);
    if (!start.berechenbar || start.cp < 0) {
        p.m_Meldung = Formatiere("Beim Durchgehen gilt die Auslegungsschnellaufzahl %.2f: dort "
                                 "gibt die Blattelementrechnung kein Cp ≥ 0.",
                                 lambdaAuslegung);
        return p;
    }
    double unten = lambdaAuslegung;
    double cpUnten = start.cp;
    // A design ratio of 7 is followed by 7.25, 7.50 and so on, up to 57 at most.
    for (int k = 1; k <= kDurchgangsschritte; ++k) {
        const double oben = lambdaAuslegung + k * kDurchgangsschritt;
        const Bemwert w = bem.Kennwerte(oben);
        if (!w.berechenbar) {
            p.m_Schnellaufzahl = unten;
            p.m_Meldung = Formatiere("Beim Durchgehen gilt die Schnellaufzahl %.2f: darüber "
                                     "reicht die Blattelementrechnung nicht.",
                                     unten);
            return p;
        }
        if (w.cp < 0) {
            // Cp(lambda) = 0 between the two steps; a point the model cannot compute inside the
            // bracket counts as past the zero.
            const auto cp = [&bem](double lambda) {
                const Bemwert b = bem.Kennwerte(lambda);
                return b.berechenbar ? b.cp : -1.0;
            };
            // The solver takes this limit by reference and overwrites it with the count it used,
            // so the constant cannot be passed directly.
            std::uintmax_t iterationen = kHoechsteIterationen;
            try {
                const auto [a, b] = boost::math::tools::toms748_solve(
                    cp, unten, oben, cpUnten, w.cp,
                    boost::math::tools::eps_tolerance<double>(kBits), iterationen);
                // The lower end of the final bracket, on the side where Cp has not yet turned
                // negative.
                p.m_Schnellaufzahl = a;
            } catch (const std::exception&) {
                // The last step reached is at most 0.25 below the crossing.
                p.m_Schnellaufzahl = unten;
            }
            return p;
        }
        unten = oben;
        cpUnten = w.cp;
    }
    p.m_Schnellaufzahl = unten;
    p.m_Meldung = Formatiere("Beim Durchgehen gilt die Schnellaufzahl %.2f: bis dahin bleibt Cp "
                             "positiv.",
                             unten);
    return p;
}
