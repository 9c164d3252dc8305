#include "festigkeit/Querschnitt.h"

#include "engine/BerechneRad.h"

#include <cmath>
#include <cstddef>

Einheitsquerschnitt Flaechenwerte(const std::vector<Punkt>& kontur) {
    Einheitsquerschnitt q;
    const std::size_t n = kontur.size();
    if (n < 3) {
        return q;
    }
    // Green's theorem over the polygon's edges (about the origin), then the parallel-axis
    // theorem:  A = 1/2 sum(x_i y_j - x_j y_i),  Sx = 1/6 sum(x_i + x_j) k,
    // Sy = 1/6 sum(y_i + y_j) k,  Ixx = 1/12 sum(y_i^2 + y_i y_j + y_j^2) k,
    // Iyy = 1/12 sum(x_i^2 + x_i x_j + x_j^2) k,
    // Ixy = 1/24 sum(x_i y_j + 2 x_i y_i + 2 x_j y_j + x_j y_i) k, with k = x_i y_j - x_j y_i.
    double a = 0;
    double sx = 0;
    double sy = 0;
    double ixx = 0;
    double iyy = 0;
    double ixy = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const Punkt& p = kontur[i];
        const Punkt& r = kontur[(i + 1) % n];
        const double k = p.x * r.y - r.x * p.y;
        a += k;
        sx += (p.x + r.x) * k;
        sy += (p.y + r.y) * k;
        ixx += (p.y * p.y + p.y * r.y + r.y * r.y) * k;
        iyy += (p.x * p.x + p.x * r.x + r.x * r.x) * k;
        ixy += (p.x * r.y + 2 * p.x * p.y + 2 * r.x * r.y + r.x * p.y) * k;
    }
    a /= 2;
    if (!std::isfinite(a) || std::fabs(a) < 1e-12) {
        return q;
    }
    // A clockwise contour gives negative sums throughout; the ratios and products below are
    // those of the counter-clockwise one.
    const double vz = a < 0 ? -1 : 1;
    a *= vz;
    q.m_Flaeche = a;
    q.m_SchwerX = vz * sx / 6 / a;
    q.m_SchwerY = vz * sy / 6 / a;
    q.m_Ixx = vz * ixx / 12 - a * q.m_SchwerY * q.m_SchwerY;
    q.m_Iyy = vz * iyy / 12 - a * q.m_SchwerX * q.m_SchwerX;
    q.m_Ixy = vz * ixy / 24 - a * q.m_SchwerX * q.m_SchwerY;
    // Principal values of [[Iyy, Ixy], [Ixy, Ixx]] (the tensor of x and y): the mean plus or
    // minus the radius of Mohr's circle; d1 is the eigenvector of the smaller one.
    const double mitte = (q.m_Iyy + q.m_Ixx) / 2;
    const double radius = std::hypot((q.m_Iyy - q.m_Ixx) / 2, q.m_Ixy);
    q.m_I1 = mitte - radius;
    q.m_I2 = mitte + radius;
    // The angle of d2 to the chord: tan(2 phi) = 2 Ixy / (Iyy - Ixx).
    const double phi = 0.5 * std::atan2(2 * q.m_Ixy, q.m_Iyy - q.m_Ixx);
    q.m_D2 = Punkt{std::cos(phi), std::sin(phi)};
    q.m_D1 = Punkt{-std::sin(phi), std::cos(phi)};
    q.m_Hauptkoordinaten.reserve(n);
    for (const Punkt& p : kontur) {
        const double x = p.x - q.m_SchwerX;
        const double y = p.y - q.m_SchwerY;
        q.m_Hauptkoordinaten.push_back(
            Punkt{x * q.m_D1.x + y * q.m_D1.y, x * q.m_D2.x + y * q.m_D2.y});
    }
    return q;
}

Punkt InsRotorsystem(const Punkt& richtung, double thetaGrad) {
    const double t = thetaGrad * kPi / 180;
    return Punkt{-richtung.x * std::cos(t) + richtung.y * std::sin(t),
                 richtung.x * std::sin(t) + richtung.y * std::cos(t)};
}

Rotortraegheit Traegheit(const Einheitsquerschnitt& q, double c, double thetaGrad) {
    // J_rotor = Q J Q^T c^4 with J = I1 d1 d1^T + I2 d2 d2^T and Q the map of InsRotorsystem.
    const Punkt d1 = InsRotorsystem(q.m_D1, thetaGrad);
    const Punkt d2 = InsRotorsystem(q.m_D2, thetaGrad);
    const double c4 = c * c * c * c;
    return Rotortraegheit{(q.m_I1 * d1.x * d1.x + q.m_I2 * d2.x * d2.x) * c4,
                          (q.m_I1 * d1.y * d1.y + q.m_I2 * d2.y * d2.y) * c4,
                          (q.m_I1 * d1.x * d1.y + q.m_I2 * d2.x * d2.y) * c4};
}
