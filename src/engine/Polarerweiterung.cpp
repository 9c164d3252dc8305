#include "engine/Polarerweiterung.h"

#include "platform/Text.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// The analysed rows are kept at this spacing between the stall points.
constexpr double kSchritt = 0.5;

double Bogenmass(double grad) {
    return grad * kPi / 180;
}

// Walks outward from 0 degrees (richtung +1 or -1) and returns the row of the highest |cL|
// reached before cL falls kStallAbfall below it. Where the lift only levels off (it falls after
// its highest value, but by less), that highest value is the stall point and eben is set; -1
// when the lift still rises at the end of the sweep.
int FindeStall(const std::vector<Polarzeile>& zeilen, int richtung, bool& eben) {
    eben = false;
    std::vector<int> indizes;
    const int n = static_cast<int>(zeilen.size());
    for (int j = 0; j < n; ++j) {
        const int i = richtung > 0 ? j : n - 1 - j;
        if (richtung * zeilen[static_cast<std::size_t>(i)].m_Alpha >= 0) {
            indizes.push_back(i);
        }
    }
    if (indizes.empty()) {
        return -1;
    }
    int bester = indizes[0];
    auto wert = [&](int i) { return richtung * zeilen[static_cast<std::size_t>(i)].m_Ca; };
    for (int i : indizes) {
        if (wert(i) > wert(bester)) {
            bester = i;
        } else if (wert(bester) - wert(i) > kStallAbfall) {
            return bester;
        }
    }
    if (bester != indizes.back()) {
        eben = true;
        return bester;
    }
    // The highest value at the end of the sweep counts when the lift has levelled off there:
    // its last rise is less than half the slope by 0 degrees (xfoil often stops converging
    // right at stall).
    const std::size_t m = indizes.size();
    if (m >= 4) {
        auto steigung = [&](int a, int b) {
            const double da = std::abs(zeilen[static_cast<std::size_t>(b)].m_Alpha -
                                       zeilen[static_cast<std::size_t>(a)].m_Alpha);
            return da > 0 ? (wert(b) - wert(a)) / da : 0.0;
        };
        const double anfang = steigung(indizes[0], indizes[1]);
        const double ende = steigung(indizes[m - 2], indizes[m - 1]);
        if (anfang > 0 && ende < 0.5 * anfang) {
            eben = true;
            return bester;
        }
    }
    return -1;
}

std::string EbenerStall(const Polarzeile& zeile) {
    return Formatiere("Zeile %d: der Auftrieb fällt nach %.2f Grad nur wenig ab; dort wird der "
                      "Stall-Punkt angenommen",
                      zeile.m_Zeile, zeile.m_Alpha);
}

// Viterna–Corrigan on the positive side, anchored at stall (angle > 0).
Polarpunkt Viterna(double grad, const Polarpunkt& stall, double cwMax) {
    if (grad >= 90) {
        return {grad, 0, cwMax};
    }
    const double as = Bogenmass(stall.m_Alpha);
    const double a2 = (stall.m_Ca - cwMax * std::sin(as) * std::cos(as)) * std::sin(as) /
                      std::pow(std::cos(as), 2);
    const double b2 = (stall.m_Cw - cwMax * std::pow(std::sin(as), 2)) / std::cos(as);
    const double a = Bogenmass(grad);
    return {grad, cwMax / 2 * std::sin(2 * a) + a2 * std::pow(std::cos(a), 2) / std::sin(a),
            cwMax * std::pow(std::sin(a), 2) + b2 * std::cos(a)};
}

// Angles beyond a positive stall angle, out to 90 degrees: 1 degree for three steps, then 2.5
// degrees to 30, then 5 degrees.
std::vector<double> WinkelNachStall(double as) {
    std::vector<double> winkel{as + 1, as + 2, as + 3};
    const double grenze = winkel.back() + 1;
    double w = 2.5 * std::ceil(grenze / 2.5);
    while (w <= 30 + 1e-9) { // at most 12 steps: the angles run from above 3 to 30
        winkel.push_back(w);
        w += 2.5;
    }
    w = 5 * std::ceil(std::max(grenze, 30 + 1e-9) / 5);
    if (w - winkel.back() < 1) {
        w += 5;
    }
    while (w <= 90 + 1e-9) { // at most 12 steps of 5 degrees from 30
        winkel.push_back(w);
        w += 5;
    }
    if (winkel.back() < 90) {
        winkel.push_back(90);
    }
    std::vector<double> bis90;
    for (double x : winkel) {
        if (x <= 90) {
            bis90.push_back(x);
        }
    }
    return bis90;
}

// The rows from one stall point to the other, at least kSchritt apart, both ends kept.
std::vector<Polarpunkt> Ausduennen(const std::vector<Polarzeile>& zeilen, int von, int bis) {
    auto punkt = [&](int i) {
        const Polarzeile& z = zeilen[static_cast<std::size_t>(i)];
        return Polarpunkt{z.m_Alpha, z.m_Ca, z.m_Cw};
    };
    std::vector<Polarpunkt> ergebnis{punkt(von)};
    for (int i = von + 1; i < bis; ++i) {
        if (punkt(i).m_Alpha - ergebnis.back().m_Alpha >= kSchritt - 1e-6) {
            ergebnis.push_back(punkt(i));
        }
    }
    if (bis > von) {
        if (punkt(bis).m_Alpha - ergebnis.back().m_Alpha < 0.25 && ergebnis.size() > 1) {
            ergebnis.pop_back();
        }
        ergebnis.push_back(punkt(bis));
    }
    return ergebnis;
}

std::string AngenommenerStall(const Polarzeile& zeile) {
    return Formatiere("Zeile %d: die Polare endet auf der negativen Seite bei %.2f Grad, bevor "
                      "der Auftrieb abfällt; dort wird der Stall-Punkt angenommen",
                      zeile.m_Zeile, zeile.m_Alpha);
}

std::string OhneStall(const std::vector<Polarzeile>& zeilen, int richtung) {
    const Polarzeile& rand = richtung > 0 ? zeilen.back() : zeilen.front();
    return Formatiere("Zeile %d: die Polare hat keinen Stall-Punkt auf der %s Seite (der "
                      "Auftrieb fällt nach seinem %s nicht um %.1f ab)",
                      rand.m_Zeile, richtung > 0 ? "positiven" : "negativen",
                      richtung > 0 ? "Höchstwert" : "Tiefstwert", kStallAbfall);
}

} // namespace

std::string ErweiterePolare(const std::vector<Polarzeile>& zeilen, double cwMax,
                            ErweitertePolare& polare) {
    polare = ErweitertePolare{};
    if (zeilen.size() < 5) {
        return Formatiere("Die Polare hat nur %zu Punkte, mindestens 5 sind nötig", zeilen.size());
    }
    bool negEben = false;
    bool posEben = false;
    int neg = FindeStall(zeilen, -1, negEben);
    // Analyses usually stop short of negative stall, which a turbine blade never reaches in
    // operation: the model carries on from the last analysed angle.
    if (neg < 0 && zeilen.front().m_Alpha < 0) {
        neg = 0;
        polare.m_StallNegativAngenommen = true;
    }
    if (neg < 0) {
        return OhneStall(zeilen, -1);
    }
    const int pos = FindeStall(zeilen, +1, posEben);
    if (pos < 0) {
        return OhneStall(zeilen, +1);
    }
    const Polarzeile& zp = zeilen[static_cast<std::size_t>(pos)];
    const Polarzeile& zn = zeilen[static_cast<std::size_t>(neg)];
    if (negEben) {
        polare.m_Hinweise.push_back(EbenerStall(zn));
    }
    if (polare.m_StallNegativAngenommen) {
        polare.m_Hinweise.push_back(AngenommenerStall(zn));
    }
    if (posEben) {
        polare.m_Hinweise.push_back(EbenerStall(zp));
    }
    if (!(zp.m_Alpha > 0 && zp.m_Alpha < 60) || !(zn.m_Alpha < 0 && zn.m_Alpha > -60)) {
        return Formatiere("Zeile %d: der Stall-Punkt liegt nicht zwischen 0 und ±60 Grad",
                          zp.m_Alpha > 0 && zp.m_Alpha < 60 ? zn.m_Zeile : zp.m_Zeile);
    }
    polare.m_StallPositiv = {zp.m_Alpha, zp.m_Ca, zp.m_Cw};
    polare.m_StallNegativ = {zn.m_Alpha, zn.m_Ca, zn.m_Cw};
    // The negative side is the positive model mirrored about 0 degrees.
    const Polarpunkt gespiegelt{-zn.m_Alpha, -zn.m_Ca, zn.m_Cw};
    std::vector<double> links = WinkelNachStall(gespiegelt.m_Alpha);
    std::reverse(links.begin(), links.end());
    for (double w : links) {
        const Polarpunkt p = Viterna(w, gespiegelt, cwMax);
        polare.m_Punkte.push_back({-p.m_Alpha, -p.m_Ca, p.m_Cw});
    }
    for (const Polarpunkt& p : Ausduennen(zeilen, neg, pos)) {
        polare.m_Punkte.push_back(p);
    }
    for (double w : WinkelNachStall(zp.m_Alpha)) {
        polare.m_Punkte.push_back(Viterna(w, polare.m_StallPositiv, cwMax));
    }
    return "";
}
