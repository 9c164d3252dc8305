/*
 * Ends the two sides of a section in one common point where they cross just ahead of the trailing
 * edge. SchliesseSeiten has SucheKreuzung compare the sides at every x that occurs in either, then
 * trims both with EndeBei or reports a crossing too far forward.
 */
#include "drawings/Seitenschluss.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace {

// y of a side at x by straight lines between its points; its end values beyond its ends.
double YBei(const std::vector<Punkt>& seite, double x) {
    if (x <= seite.front().x) {
        return seite.front().y;
    }
    // x lies behind the first point here, so nach has a predecessor. At a repeated x the first of
    // its points counts.
    const auto nach = std::lower_bound(seite.begin(), seite.end(), x,
                                       [](const Punkt& p, double wert) { return p.x < wert; });
    if (nach == seite.end()) {
        return seite.back().y;
    }
    const Punkt& b = *nach;
    const Punkt& a = *(nach - 1);
    if (!(b.x > a.x)) {
        return b.y;
    }
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
}

bool Aufsteigend(const std::vector<Punkt>& seite) {
    for (std::size_t i = 1; i < seite.size(); ++i) {
        // Equal neighbours pass; the negated comparison also refuses a NaN.
        if (!(seite[i].x >= seite[i - 1].x)) {
            return false;
        }
    }
    return true;
}

// Every x of both sides, ascending, once.
std::vector<double> Stellen(const std::vector<Punkt>& erste, const std::vector<Punkt>& zweite) {
    std::vector<double> xs;
    xs.reserve(erste.size() + zweite.size());
    for (const auto* seite : {&erste, &zweite}) {
        for (const Punkt& p : *seite) {
            xs.push_back(p.x);
        }
    }
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

struct Kreuzung {
    double m_X = -1; // where the sides meet, same unit as the points
    bool m_Gefunden = false;
};

Kreuzung SucheKreuzung(const std::vector<Punkt>& erste, const std::vector<Punkt>& zweite) {
    Kreuzung k;
    if (erste.size() < 2 || zweite.size() < 2 || !Aufsteigend(erste) || !Aufsteigend(zweite)) {
        return k;
    }
    // With the points of both sides in xs, no bend of either lies between two neighbours.
    const std::vector<double> xs = Stellen(erste, zweite);
    auto differenz = [&](double x) { return YBei(erste, x) - YBei(zweite, x); };
    // Which side is the upper one: the sign of the thickness where it is largest.
    std::size_t dickste = 0;
    for (std::size_t i = 1; i < xs.size(); ++i) {
        if (std::fabs(differenz(xs[i])) > std::fabs(differenz(xs[dickste]))) {
            dickste = i;
        }
    }
    const double vorzeichen = differenz(xs[dickste]) >= 0 ? 1 : -1;
    auto dicke = [&](double x) { return vorzeichen * differenz(x); };
    // Starting behind the thickest place leaves out crossings near the nose. Sides that only touch
    // (d = 0) do not count as crossing.
    for (std::size_t i = dickste + 1; i < xs.size(); ++i) {
        const double d = dicke(xs[i]);
        if (d < 0) {
            // davor is not negative, or the walk would have ended earlier, so the divisor is above
            // zero. Thickness 0.3 at x = 98 and -0.1 at x = 100 give 98 + 2 * 0.3 / 0.4 = 99.5.
            const double davor = dicke(xs[i - 1]);
            k.m_X = xs[i - 1] + (xs[i] - xs[i - 1]) * davor / (davor - d);
            k.m_Gefunden = true;
            return k;
        }
    }
    return k;
}

void EndeBei(std::vector<Punkt>& seite, const Punkt& ende) {
    // Points at the end's own x go too, so that it is not there twice.
    while (!seite.empty() && seite.back().x >= ende.x) {
        seite.pop_back();
    }
    seite.push_back(ende);
}

} // namespace

double SchliesseSeiten(std::vector<Punkt>& erste, std::vector<Punkt>& zweite, double chord) {
    const Kreuzung k = SucheKreuzung(erste, zweite);
    if (!k.m_Gefunden || !(chord > 0)) {
        return -1;
    }
    const double hinten = std::max(erste.back().x, zweite.back().x);
    // With chord 200 and sides ending at 200 the limit is 2: a crossing at 198.5 is trimmed, one
    // at 190 returns 0.95.
    if (hinten - k.m_X > kHinterkantenbereich * chord) {
        return k.m_X / chord;
    }
    // Worked out before either side is trimmed, since YBei needs the points behind the crossing;
    // the mean evens out rounding between the sides.
    const Punkt treffpunkt{k.m_X, (YBei(erste, k.m_X) + YBei(zweite, k.m_X)) / 2};
    EndeBei(erste, treffpunkt);
    EndeBei(zweite, treffpunkt);
    return -1;
}
