#pragma once

// Airfoils with a sharp trailing edge, written by the tests as profile files (.pro) and as
// Selig coordinate files, from formulas, so that what they should give is known without the
// program: a NACA 4-digit section with the closed-trailing-edge coefficient, and a thin
// low-Reynolds section of the SD7062 kind (14 % thick, 4.2 % camber loaded aft, the rear thinned
// to a small wedge at the trailing edge).

#include "engine/ProfilSpeicher.h"

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace testprofile {

struct Form {
    double m_Dicke;
    double m_Woelbung;
    bool m_Hinterlastig; // aft-loaded camber line; else the NACA line with its peak at 40 %
    double m_Keil;       // thins the rear by 1 - keil·x⁶
};

inline constexpr Form kNaca2412{0.12, 0.02, false, 0};
inline constexpr Form kSdArtig{0.14, 0.042, true, 0.9};

struct Seiten {
    std::vector<double> m_Stationen; // cosine-spaced x of the thickness
    std::vector<Punkt> m_Oben;
    std::vector<Punkt> m_Unten;
};

inline Seiten Erzeuge(const Form& f, int stationen) {
    constexpr double kPi = 3.14159265358979323846;
    Seiten s;
    for (int i = 0; i < stationen; ++i) {
        const double x = 0.5 * (1 - std::cos(kPi * i / (stationen - 1)));
        // -0.1036: the coefficient that closes the NACA thickness at x = 1.
        const double yt = 5 * f.m_Dicke *
                          (0.2969 * std::sqrt(x) - 0.1260 * x - 0.3516 * x * x +
                           0.2843 * x * x * x - 0.1036 * x * x * x * x) *
                          (1 - f.m_Keil * std::pow(x, 6));
        double yc = 0;
        double steigung = 0;
        if (f.m_Hinterlastig) {
            // x(1 - x)(0.6 + 0.8x) peaks at 0.2752.
            yc = f.m_Woelbung * x * (1 - x) * (0.6 + 0.8 * x) / 0.2752;
            steigung = f.m_Woelbung * ((1 - 2 * x) * (0.6 + 0.8 * x) + 0.8 * x * (1 - x)) / 0.2752;
        } else if (f.m_Woelbung > 0) {
            const double p = 0.4;
            const double q = x < p ? p * p : (1 - p) * (1 - p);
            yc = f.m_Woelbung / q * (x < p ? 2 * p * x - x * x : 1 - 2 * p + 2 * p * x - x * x);
            steigung = 2 * f.m_Woelbung / q * (p - x);
        }
        const double th = std::atan(steigung);
        s.m_Stationen.push_back(x);
        s.m_Oben.push_back({x - yt * std::sin(th), yc + yt * std::cos(th)});
        s.m_Unten.push_back({x + yt * std::sin(th), yc - yt * std::cos(th)});
    }
    return s;
}

inline std::string Paar(double x, double y, int stellen) {
    char text[80];
    std::snprintf(text, sizeof text, "%.*f   %.*f\n", stellen, x, stellen, y);
    return text;
}

// A profile file: both sides at the stations' x with the sides' y, as a hand-made file holds
// them; the two sides meet at (1, 0).
inline std::string Profildatei(const Form& f, int stationen) {
    const Seiten s = Erzeuge(f, stationen);
    std::string text = "* Testprofil mit scharfer Hinterkante\n";
    text += "a=" + std::to_string(stationen) + " b=" + std::to_string(stationen) + "\n";
    for (const auto* seite : {&s.m_Oben, &s.m_Unten}) {
        for (std::size_t i = 0; i < seite->size(); ++i) {
            text += Paar(s.m_Stationen[i], (*seite)[i].y, 6);
        }
    }
    return text;
}

// A Selig coordinate file: trailing edge, upper side, leading edge, lower side.
inline std::string Seligdatei(const Form& f, int stationen, const std::string& name) {
    const Seiten s = Erzeuge(f, stationen);
    std::string text = name + "\n";
    for (auto p = s.m_Oben.rbegin(); p != s.m_Oben.rend(); ++p) {
        text += Paar(p->x, p->y, 6);
    }
    for (std::size_t i = 1; i < s.m_Unten.size(); ++i) {
        text += Paar(s.m_Unten[i].x, s.m_Unten[i].y, 6);
    }
    return text;
}

} // namespace testprofile
