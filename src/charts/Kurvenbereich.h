#pragma once

// The tip-speed ratios a curve over lambda is computed at: the chart's range, from its lower
// limit in fiftieths of its span. The automatic range is the design tip-speed ratio -5 (at
// least 1) to +5; with "Automatik" off a limit above 0 replaces its end.

#include <vector>

struct RadDaten;

struct Kurvenbereich {
    double m_Von = 0;
    double m_Bis = 0;
    double m_Schritt = 0; // a fiftieth of the span
};

// The automatic range around the design tip-speed ratio lambda.
Kurvenbereich AutomatischerKurvenbereich(double lambda);
// The range of the record's charts: automatic, or with its manual limits.
Kurvenbereich KurvenbereichFuer(const RadDaten& daten);

// The points of a run over the range: from m_Von by repeated addition of the step while within
// m_Bis, at most kKurvenlambdas; a step that does not advance gives the first point only.
inline constexpr int kKurvenlambdas = 51;
std::vector<double> Kurvenlambdas(const Kurvenbereich& bereich);
