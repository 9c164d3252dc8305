#include "ertrag/Windverteilung.h"

#include <cmath>
#include <numbers>

namespace {

bool Positiv(double wert) {
    return std::isfinite(wert) && wert > 0;
}

} // namespace

std::optional<Windverteilung> Windverteilung::Rayleigh(double mittel, std::string& grund) {
    if (!Positiv(mittel)) {
        grund = "Die mittlere Windgeschwindigkeit muss eine endliche Zahl größer als Null sein.";
        return std::nullopt;
    }
    Windverteilung w;
    w.m_Mittel = mittel;
    return w;
}

std::optional<Windverteilung> Windverteilung::Weibull(double k, double A, std::string& grund) {
    if (!Positiv(k) || !Positiv(A)) {
        grund = "Formfaktor k und Skalenfaktor A der Weibull-Verteilung müssen endliche Zahlen "
                "größer als Null sein.";
        return std::nullopt;
    }
    // Measured winds have shape factors of about 1 to 4; far outside, the mean A Γ(1 + 1/k)
    // overflows (k = 1e-300) or the distribution is a single speed.
    if (k < kKleinsterFormfaktor || k > kGroessterFormfaktor) {
        grund = "Der Formfaktor k der Weibull-Verteilung muss zwischen 0.1 und 50 liegen.";
        return std::nullopt;
    }
    Windverteilung w;
    w.m_Rayleigh = false;
    w.m_K = k;
    w.m_A = A;
    // The mean of a Weibull distribution is A Γ(1 + 1/k).
    w.m_Mittel = A * std::tgamma(1 + 1 / k);
    return w;
}

double Windverteilung::Summenhaeufigkeit(double v) const {
    if (!(v > 0)) {
        return 0;
    }
    if (m_Rayleigh) {
        // Not an angle conversion: the distribution takes pi to full precision.
        const double q = v / m_Mittel;
        return 1 - std::exp(-std::numbers::pi / 4 * (q * q));
    }
    return 1 - std::exp(-std::pow(v / m_A, m_K));
}
