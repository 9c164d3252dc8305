#pragma once

// The rotor's shaft power at any wind speed and shaft speed, without the data sheet's drive-train
// factor and without a cap at the rated power: the wind's power through the swept annulus times
// the power coefficient at the tip-speed ratio of that speed,
//   P = Staudruckflaeche(v) v Cp(lambda),  lambda = D n pi / (60 v).
//
// The power coefficient does not depend on the wind speed (the blade sums are in lambda alone),
// so it is computed once, as the Cp chart computes it, on the chart's own runs of 51 points over
// lambda 0.5 to 5.5, 5.5 to 10.5, ... until a run ends at or below Cp 0 (the rotor's runaway lies
// inside then), and taken linearly between those points. The wind speed is an argument
// throughout; nothing is written into the record.

#include "engine/Staudruck.h"

#include <string>
#include <vector>

class CBerechneRad;

enum class Rotormodell { Eigen, Bem };

// "eigen" or "bem".
const char* Rotormodellname(Rotormodell modell);

struct Cpstuetzpunkt {
    double m_Schnellaufzahl = 0;
    double m_Cp = 0;
};

// The first run starts here; each run spans kCpLaufbreite; at most kCpLaeufe runs.
inline constexpr double kCpAnfang = 0.5;
inline constexpr double kCpLaufbreite = 5;
inline constexpr int kCpLaeufe = 8;

class CRotorkennlinie {
public:
    // The power coefficient curve of a valid engine in the chosen model. Points the model cannot
    // compute are left out; the curve is empty when none is computable.
    static CRotorkennlinie Aus(CBerechneRad& rad, Rotormodell modell);
    // A curve from given points (ascending lambda), for tests and the reference.
    CRotorkennlinie(double durchmesser, double nabe, std::vector<Cpstuetzpunkt> punkte,
                    Rotormodell modell = Rotormodell::Eigen);

    bool Leer() const { return m_Punkte.size() < 2; }
    const std::vector<Cpstuetzpunkt>& Punkte() const { return m_Punkte; }
    double Durchmesser() const { return m_Durchmesser; }
    double Nabe() const { return m_Nabe; }
    Rotormodell Modell() const { return m_Modell; }

    // Power coefficient at lambda, linear between the points; only inside [first, last].
    double Cp(double lambda) const;
    double KleinsteSchnellaufzahl() const;
    double GroessteSchnellaufzahl() const;
    // The highest point of the curve (with linear interpolation the highest value at all).
    Cpstuetzpunkt Bestes() const;

    // Conversions at wind speed v (m/s), with the program's pi.
    double Schnellaufzahl(double drehzahl, double v) const;
    double Drehzahl(double lambda, double v) const;
    // Shaft power in W at shaft speed n (1/min) and wind speed v. lambda is held to the curve's
    // range, so that a break point converted to a speed and back stays on the curve.
    double Wellenleistung(double drehzahl, double v) const;

private:
    double m_Durchmesser = 0; // m
    double m_Nabe = 0;        // hub ratio, 1
    std::vector<Cpstuetzpunkt> m_Punkte;
    Rotormodell m_Modell = Rotormodell::Eigen;
};
