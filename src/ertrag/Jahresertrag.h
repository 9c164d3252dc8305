#pragma once

// The annual energy of a power curve by the method of bins:
//   AEP = 8760 h · Σ (F(v_i) − F(v_{i−1})) · (P_{i−1} + P_i) / 2
// over the bins i = 1..N of the curve, with v_0 half a bin below the first and P_0 = 0, and no
// power above the last bin (the turbine is stopped there).

#include "ertrag/Windverteilung.h"

#include <vector>

// One bin of a power curve: wind speed in m/s and power in kW. A bin the blade model could not
// compute counts as no power.
struct Leistungsklasse {
    double m_Wind = 0;
    double m_Drehzahl = 0;       // 1/min
    double m_Schnellaufzahl = 0; // tip-speed ratio at that speed
    double m_Leistung = 0;       // kW, after the limit to the rated power
    bool m_Berechenbar = false;
    bool m_Begrenzt = false; // the rated power limited the model's value
};

struct Jahresertrag {
    double m_Energie = 0;           // kWh per year
    double m_Kapazitaetsfaktor = 0; // annual energy over rated power times a year
    int m_FehlendeKlassen = 0;      // bins counted as no power because they were not computable
};

inline constexpr double kStundenImJahr = 8760;

// nennleistung in kW. A negative power (the rotor would have to be driven) counts as 0: the
// turbine stands still.
Jahresertrag BerechneJahresertrag(const std::vector<Leistungsklasse>& klassen,
                                  const Windverteilung& wind, double nennleistung);
