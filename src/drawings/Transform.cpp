// The plane transform of the geometry drawings: a counter-clockwise turn about the origin by
// m_Drehwinkel, then the shift to (m_UrsprungX, m_UrsprungY), then truncation toward zero to
// whole logical units. The truncation after the turn is part of the drawn geometry (a turn by
// "90 degrees" with the program's pi leaves a cosine of about 1.8e-9, which moves a point
// across a unit boundary), so it must not become rounding.

#include "engine/Abschneiden.h"
#include "engine/BerechneRad.h"
#include "platform/CDC.h"

#include <cmath>
#include <optional>

namespace {

// The page point of (x, y); nothing when the result (or the angle) gives no whole unit in the
// integer range, which only a strange record can cause: the drawing then leaves the point out.
std::optional<CPoint> Abgebildet(const CBerechneRad& rad, int x, int y) {
    const double cosinus = std::cos(rad.m_Drehwinkel);
    const double sinus = std::sin(rad.m_Drehwinkel);
    auto px = Abgeschnitten(x * cosinus - y * sinus + rad.m_UrsprungX);
    auto py = Abgeschnitten(x * sinus + y * cosinus + rad.m_UrsprungY);
    if (!px || !py) {
        return std::nullopt;
    }
    return CPoint{*px, *py};
}

} // namespace

void CBerechneRad::SetzeDrehwinkel(double grad) {
    m_Drehwinkel = grad * 2 * kPi / 360;
}

void CBerechneRad::SetzeUrsprung(int x, int y) {
    m_UrsprungX = x;
    m_UrsprungY = y;
}

void CBerechneRad::GeheZu(int x, int y) {
    if (auto p = Abgebildet(*this, x, y)) {
        m_pDC->MoveTo(p->x, p->y);
    }
}

void CBerechneRad::LinieZu(int x, int y) {
    if (auto p = Abgebildet(*this, x, y)) {
        m_pDC->LineTo(p->x, p->y);
    }
}
