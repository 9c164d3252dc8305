// The rotor seen from the front, drawn to the rotor scale: hub, centre mark and every blade's
// outline, a straight edge at a third of the hub chord from the blade axis and an edge that
// follows the chord from the hub to the tip.

#include "engine/Abschneiden.h"
#include "engine/BerechneRad.h"

#include "doc/RadDaten.h"
#include "platform/CDC.h"

#include <cmath>
#include <cstdint>
#include <optional>

namespace {

// The other edge takes 51 points from hub to tip. A rotor shorter than 50 units between hub and
// tip takes up to 50/length points more before the truncated radius passes the tip's; this
// keeps every such rotor down to 0.06 units and ends the edge of one that all but vanishes.
constexpr int kHoechstePunkte = 1000;

// More than 360 blades leave an integer pitch of 0 degrees: all of them stand at the same
// angle, so one outline draws them all.
constexpr std::int32_t kHoechsteFluegel = 360;

// A circle as the ellipse in its square; left out when a corner lies outside the int range.
void ZeichneKreis(CDC& dc, int mx, int my, std::int32_t radius) {
    auto links = Abgeschnitten(static_cast<double>(mx) + radius);
    auto oben = Abgeschnitten(static_cast<double>(my) + radius);
    auto rechts = Abgeschnitten(static_cast<double>(mx) - radius);
    auto unten = Abgeschnitten(static_cast<double>(my) - radius);
    if (links && oben && rechts && unten) {
        dc.Ellipse(*links, *oben, *rechts, *unten);
    }
}

// Across-axis coordinate of the chord edge at radius r: the straight edge's e minus the
// truncated chord. Nothing when the chord law gives no value in whole units there.
std::optional<std::int32_t> Kantenpunkt(CBerechneRad& rad, std::int32_t e, double r) {
    auto tiefe = Abgeschnitten(rad.Fluegeltiefe(r, rad.m_Projektion));
    if (!tiefe) {
        return std::nullopt;
    }
    return Abgeschnitten(static_cast<double>(e) - *tiefe);
}

// The chord edge from the hub outwards in steps of q, then the tip straight across to the
// straight edge. m_Stelle walks along; a radius whose chord has no whole-unit value ends the
// edge there and the tip closes from the last point drawn.
void ZeichneTiefenkante(CBerechneRad& rad, std::int32_t e, double q) {
    const double R = rad.m_Radius;
    rad.m_Stelle = rad.m_Daten->m_Nabe * R;
    for (int punkte = 0; std::trunc(rad.m_Stelle) <= std::trunc(R) && punkte < kHoechstePunkte;
         ++punkte) {
        auto r = Abgeschnitten(rad.m_Stelle);
        auto v = Kantenpunkt(rad, e, rad.m_Stelle);
        if (!r || !v) {
            break;
        }
        rad.LinieZu(*r, *v);
        rad.m_Stelle = rad.m_Stelle + q;
    }
    if (auto spitze = Abgeschnitten(rad.m_Stelle - q)) {
        rad.LinieZu(*spitze, e);
    }
}

// One blade at grad degrees from the downward direction. False when its hub has no whole-unit
// geometry: every blade shares it, so none can be drawn.
bool ZeichneFluegelumriss(CBerechneRad& rad, double grad, double q) {
    const double R = rad.m_Radius;
    rad.SetzeDrehwinkel(grad);
    rad.m_Stelle = rad.m_Daten->m_Nabe * R;
    auto e = Abgeschnitten(0.33 * rad.Fluegeltiefe(rad.m_Stelle, rad.m_Projektion));
    auto nabe = Abgeschnitten(rad.m_Stelle);
    auto spitze = Abgeschnitten(R);
    // Truncation is symmetric, so these are the negated truncated radii.
    auto nabeUnten = Abgeschnitten(-rad.m_Stelle);
    auto spitzeUnten = Abgeschnitten(-R);
    if (!e || !nabe || !spitze || !nabeUnten || !spitzeUnten) {
        return false;
    }
    auto wurzel = Kantenpunkt(rad, *e, rad.m_Stelle);
    if (!wurzel) {
        return false;
    }
    // The blade axis points down from the hub; the straight edge runs beside it at e.
    rad.GeheZu(*e, *nabeUnten);
    rad.LinieZu(*e, *spitzeUnten);
    // Turned a quarter back, a point (r, v) lies at radius r along the axis and v across it.
    rad.SetzeDrehwinkel(grad - 90);
    rad.GeheZu(*nabe, *e);
    rad.LinieZu(*nabe, *wurzel);
    ZeichneTiefenkante(rad, *e, q);
    return true;
}

} // namespace

void CBerechneRad::ZeichneRad() {
    CDC& dc = *m_pDC;
    const CPen stift(PS_SOLID, 3, RGB(0, 0, 0));
    dc.SelectObject(stift);

    // Page fractions below 1 stay in the int range.
    const int mx = m_SeitenBreite / 2;
    const auto my = static_cast<int>(4.0 * m_SeitenHoehe / 6);
    if (auto rn = Abgeschnitten(m_Daten->m_Nabe * m_Radius)) {
        ZeichneKreis(dc, mx, my, *rn);
    }
    ZeichneKreis(dc, mx, my, static_cast<int>(0.003 * m_SeitenBreite));
    SetzeUrsprung(mx, my);

    // A hub ratio of 1 or more (or a rotor without radius) leaves no length between hub and
    // tip to step along: such a record gets the hub but no blades.
    const double q = (m_Radius - m_Daten->m_Nabe * m_Radius) / 50;
    const std::int32_t z = m_Daten->m_AnzahlFluegel;
    if (q > 0 && std::isfinite(q)) {
        const std::int32_t anzahl = z > kHoechsteFluegel ? 1 : z;
        for (std::int32_t k = anzahl; k >= 1; --k) {
            if (!ZeichneFluegelumriss(*this, k * static_cast<double>(m_Fluegelteilung), q)) {
                break;
            }
        }
    }
    dc.SelectStockObject(BLACK_PEN);
}
