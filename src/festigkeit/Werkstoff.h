#pragma once

// The material of a solid blade and the settings of the strength check, as one small value the
// desktop program can keep between runs. SI units throughout.

#include <optional>
#include <string>
#include <vector>

struct Werkstoff {
    std::string m_Name;      // the preset's short name, or "eigen" for the user's own values
    std::string m_Text;      // German name on the page
    double m_Dichte = 0;     // density, kg/m^3
    double m_Festigkeit = 0; // design strength in bending, Pa
    double m_EModul = 0;     // modulus of elasticity along the blade, Pa
};

// The presets, each with its source beside its values (Werkstoff.cpp).
const std::vector<Werkstoff>& Werkstoffe();
// The preset of that short name; nullopt for any other text.
std::optional<Werkstoff> WerkstoffAus(const std::string& name);
// The material of the user's own values (kg/m^3, MPa, GPa); nullopt and a German reason when a
// value lies outside what any blade material has.
std::optional<Werkstoff> EigenerWerkstoff(double dichte, double festigkeitMpa, double emodulGpa,
                                          std::string& grund);

// Bounds of the user's own values and of the winds and the load factor.
inline constexpr double kKleinsteDichte = 10;      // kg/m^3
inline constexpr double kGroessteDichte = 25000;   // kg/m^3
inline constexpr double kKleinsteFestigkeit = 0.1; // MPa
inline constexpr double kGroessteFestigkeit = 10000;
inline constexpr double kKleinsterEModul = 0.01; // GPa
inline constexpr double kGroessterEModul = 1000;
inline constexpr double kGroessterWind = 150; // m/s
inline constexpr double kGroessterLastfaktor = 100;

// What the check is asked for besides the design.
struct Festigkeitsvorgaben {
    Werkstoff m_Werkstoff;
    // Wind of the parked blade in a storm, m/s.
    double m_Sturmwind = 50;
    // Wind at which the unloaded rotor runs away, m/s; 0 stands for 1.5 times the design wind.
    double m_Durchgangswind = 0;
    // Factor on every load before it is compared with the strength (the small-turbine design
    // standard's value for its simple load calculation).
    double m_Lastfaktor = 3.0;
};

// The defaults: C24 timber, 50 m/s storm, runaway at 1.5 times the design wind, load factor 3.
Festigkeitsvorgaben StandardFestigkeitsvorgaben();

// Empty when the settings can be used, else the German reason.
std::string PruefeFestigkeitsvorgaben(const Festigkeitsvorgaben& v);

// The settings as one text, for what results computed with them are kept with.
std::string FestigkeitsSchluessel(const Festigkeitsvorgaben& v);
