#pragma once

// The frequency of the wind speeds at a site: a Rayleigh distribution given by its mean or a
// Weibull distribution given by shape k and scale A.

#include <optional>
#include <string>

// The shape factors a Weibull distribution may have.
inline constexpr double kKleinsterFormfaktor = 0.1;
inline constexpr double kGroessterFormfaktor = 50;

class Windverteilung {
public:
    // nullopt (and a German reason in grund) when the values give no distribution.
    static std::optional<Windverteilung> Rayleigh(double mittel, std::string& grund);
    static std::optional<Windverteilung> Weibull(double k, double A, std::string& grund);

    // Probability that the wind speed (m/s) stays at or below v.
    double Summenhaeufigkeit(double v) const;

    bool IstRayleigh() const { return m_Rayleigh; }
    double Mittel() const { return m_Mittel; }
    double K() const { return m_K; }
    double A() const { return m_A; }

private:
    Windverteilung() = default;

    bool m_Rayleigh = true;
    double m_Mittel = 0;
    double m_K = 0;
    double m_A = 0;
};
