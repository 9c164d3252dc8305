#include "drawings/Koerperstationen.h"

#include "engine/BerechneRad.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>

namespace {

// Halvings of one stretch between marks: 2^7 stations per stretch, far more than any blade law
// needs, and the bound of the search.
constexpr int kHoechsteTeilungen = 7;

// Where within a stretch the straight run is compared with the design.
constexpr double kProben[] = {0.25, 0.5, 0.75};

struct Gesetz {
    CBerechneRad& m_Rad;
    double Tiefe(double lage) const { return m_Rad.Fluegeltiefe(lage * m_Rad.m_Radius, 0); }
    double Winkel(double lage) const { return m_Rad.Einbauwinkel(lage * m_Rad.m_Radius); }
};

// Whether the straight run from a to b stays within the bounds.
bool Gerade(const Gesetz& g, double a, double b) {
    const double ta = g.Tiefe(a);
    const double tb = g.Tiefe(b);
    const double wa = g.Winkel(a);
    const double wb = g.Winkel(b);
    // Comparisons with NaN are false: a law without a value there is no straight run.
    return std::all_of(std::begin(kProben), std::end(kProben), [&](double t) {
        const double lage = a + (b - a) * t;
        const double tiefe = g.Tiefe(lage);
        const double winkel = g.Winkel(lage);
        return std::fabs(ta + (tb - ta) * t - tiefe) <= kKoerperTiefenfehler * tiefe &&
               std::fabs(wa + (wb - wa) * t - winkel) <= kKoerperWinkelfehler;
    });
}

// The halvings a stretch needs, 0 to kHoechsteTeilungen.
int Teilungen(const Gesetz& g, double a, double b) {
    for (int n = 0; n < kHoechsteTeilungen; ++n) {
        const int stuecke = 1 << n;
        bool gut = true;
        for (int i = 0; i < stuecke && gut; ++i) {
            gut = Gerade(g, a + (b - a) * i / stuecke, a + (b - a) * (i + 1) / stuecke);
        }
        if (gut) {
            return n;
        }
    }
    return kHoechsteTeilungen;
}

} // namespace

std::vector<double> Koerperlagen(CBerechneRad& wahreGroesse, const std::vector<double>& marken,
                                 std::size_t hoechstens) {
    if (marken.size() < 2) {
        return marken;
    }
    const Gesetz g{wahreGroesse};
    std::vector<int> teilungen;
    for (std::size_t i = 0; i + 1 < marken.size(); ++i) {
        teilungen.push_back(Teilungen(g, marken[i], marken[i + 1]));
    }
    // Over the bound: the finest stretches give up a halving first, the marks stay.
    auto anzahl = [&] {
        std::size_t n = 1;
        for (int t : teilungen) {
            n += std::size_t{1} << t;
        }
        return n;
    };
    while (anzahl() > hoechstens) {
        auto feinste = std::max_element(teilungen.begin(), teilungen.end());
        if (*feinste == 0) {
            break;
        }
        --*feinste;
    }
    std::vector<double> lagen;
    for (std::size_t i = 0; i + 1 < marken.size(); ++i) {
        const int stuecke = 1 << teilungen[i];
        for (int k = 0; k < stuecke; ++k) {
            lagen.push_back(marken[i] + (marken[i + 1] - marken[i]) * k / stuecke);
        }
    }
    lagen.push_back(marken.back());
    return lagen;
}
