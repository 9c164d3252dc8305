#pragma once

// What a generator takes from the rotor's shaft: a measured load line from a file (electrical
// output over shaft speed, optionally with its efficiency) or the battery-charging alternator of
// the builders' model. Both give the shaft-power demand over the speed, piecewise linear, so
// that the operating point of a wind class is the crossing of two piecewise-linear curves.
//
// Speeds in 1/min, powers in W, voltages in V, resistances in ohm.

#include <limits>
#include <optional>
#include <string>
#include <vector>

// One measured point of the load line.
struct Generatorpunkt {
    double m_Drehzahl = 0;     // 1/min
    double m_Leistung = 0;     // electrical, W
    double m_Wirkungsgrad = 0; // electrical over shaft power, 1
};

// The battery charger: open-circuit voltage k n against the battery voltage U through R.
struct Batteriemodell {
    double m_Spannung = 0;     // U, V
    double m_K = 0;            // V per 1/min
    double m_Widerstand = 0;   // R, ohm
    double m_Wirkungsgrad = 0; // eta, 1
};

// A value of the battery model outside these is a typing error, and the powers would leave the
// finite numbers or lose all precision.
inline constexpr double kKleinsterBatteriewert = 1e-6;
inline constexpr double kGroessterBatteriewert = 1e6;

// The efficiency when neither the file nor the battery values give one.
inline constexpr double kGeneratorWirkungsgrad = 0.8;
// A load line of more points is no measurement: the reader refuses it before it allocates.
inline constexpr int kHoechsteGeneratorpunkte = 10000;

class Generator {
public:
    // The load line of a file's points (at least two, speeds strictly ascending, checked by the
    // reader) or the battery model.
    static Generator Kennlinie(std::vector<Generatorpunkt> punkte, bool mitWirkungsgrad,
                               std::string quelle);
    static Generator Batterie(const Batteriemodell& modell);

    bool IstBatterie() const { return m_Batterie; }
    const std::vector<Generatorpunkt>& Punkte() const { return m_Punkte; }
    const Batteriemodell& Modell() const { return m_Modell; }
    // The file's name, for the page and the output.
    const std::string& Quelle() const { return m_Quelle; }
    // The efficiency came from the file's third column, not from the common value.
    bool WirkungsgradAusDatei() const { return m_MitWirkungsgrad; }

    // Electrical output at shaft speed n: linear between the points, 0 below the first;
    // the battery model U (k n - U) / R above its cut-in speed U / k, 0 below.
    double Elektrisch(double n) const;
    // Shaft power the generator takes at n: each point's P / eta, linear between the points.
    double Wellenbedarf(double n) const;
    // The demand's limit from below at n: 0 at the first point of a file, whose own power
    // starts the load line with a step.
    double WellenbedarfLinks(double n) const;
    // Efficiency at n, linear between the points and held beyond the ends.
    double Wirkungsgrad(double n) const;

    // Where the load starts (the first point, or U / k) and ends (the last point; infinity for
    // the battery model, which holds the rotor at every speed).
    double Einschaltdrehzahl() const;
    double LetzteDrehzahl() const;
    // The speeds where the demand bends, ascending: the file's points, or the cut-in speed.
    std::vector<double> Knicke() const;

    // The battery model with another k (the suggestion's search); a load line stays as it is.
    Generator MitK(double k) const;

private:
    Generator() = default;

    bool m_Batterie = false;
    bool m_MitWirkungsgrad = false;
    std::vector<Generatorpunkt> m_Punkte;
    Batteriemodell m_Modell;
    std::string m_Quelle;
};

// The load line from the text of a generator file: header "drehzahl_1_min,leistung_w" with an
// optional third column "wirkungsgrad"; without it every point takes wirkungsgrad. nullopt and,
// in grund, every unusable line with its number (German), when nothing can be computed from it.
std::optional<Generator> LiesGeneratortext(const std::string& text, double wirkungsgrad,
                                           const std::string& quelle, std::string& grund);
// The same from a file on disk.
std::optional<Generator> LiesGeneratordatei(const std::string& pfad, double wirkungsgrad,
                                            std::string& grund);
// "batterie:U=24,k=0.12,R=0.6,eta=0.85"; eta may be left out, then wirkungsgrad holds.
std::optional<Generator> LiesBatteriemodell(const std::string& angabe, double wirkungsgrad,
                                            std::string& grund);
// The battery model when angabe starts with "batterie:", else the file named by angabe.
std::optional<Generator> LiesGenerator(const std::string& angabe, double wirkungsgrad,
                                       std::string& grund);
inline constexpr const char* kBatterieVorsatz = "batterie:";

// Whether an efficiency is one a generator can have: from kKleinsterWirkungsgrad to 1 (below it
// the shaft demand P / eta is no measurement any more).
inline constexpr double kKleinsterWirkungsgrad = 0.01;
bool IstWirkungsgrad(double eta);
