#pragma once

// The tables an engine derives from a profile's points, as free functions so that they can be
// computed (and checked) without an engine: a curve y = A·√x + B·x + C per contour segment, a
// straight line per polar segment, the polar lookup and the largest contour ordinate.
//
// Point arrays count from 1 (element 0 carries no data); table entry k belongs to segment k,
// the stretch from point k to point k + 1, so the tables need anzahl + 1 entries.

#include "engine/ProfilSpeicher.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

// Contour fit. From four points on, each segment k = 1..anzahl - 3 gets the curve through
// points k, k + 1, k + 2, and the last two segments reuse the curve of segment anzahl - 3.
// Shorter contours get the straight line through the segment's two points (A = 0).
// The x values must be non-negative and distinct within each fitted pair or triple.
void Konturfit(int anzahl, const Punkt* punkte, double* a, double* b, double* c);

// The curve y = a·√x + b·x + c through three points of non-negative, distinct x.
void Dreipunktkurve(const Punkt& p1, const Punkt& p2, const Punkt& p3, double& a, double& b,
                    double& c);

// Line through points k and k + 1 for k = 1..anzahl - 1. A single point gets the horizontal
// line through it, so that its lookup returns the tabulated coefficient at its angle.
void Geradenfit(int anzahl, const Punkt* punkte, double* achse, double* steigung);

// A polar lookup: the coefficient, and whether the angle lay outside the polar (then 0).
struct Polarnachschlag {
    double wert;
    bool ausserhalb;
};

// The segment rule of every polar lookup, however its caller finds the point: the segment of
// angle alpha (degrees), or 0 when alpha lies outside [angle of point 1, angle of point anzahl]
// (both ends inside), is NaN, or there is no polar (anzahl 0; punkte is only read when
// anzahl > 0). ersterPunktAb(alpha) gives the first j in 2..anzahl with alpha at or below the
// angle of point j, or anzahl + 1 when there is none (the angles need not ascend). An angle
// equal to a point's angle belongs to the segment that ends there; one past every point (only
// angles that do not ascend allow it) to the last segment.
template <class ErsterPunktAb>
inline int Polarsegment(double alpha, int anzahl, const Punkt* punkte,
                        ErsterPunktAb ersterPunktAb) {
    if (anzahl <= 0 || std::isnan(alpha) || alpha < punkte[1].x || alpha > punkte[anzahl].x) {
        return 0;
    }
    if (alpha <= punkte[1].x) {
        return 1;
    }
    const int j = ersterPunktAb(alpha);
    return j <= anzahl ? j - 1 : std::max(1, anzahl - 1);
}

// The first point at or above alpha, by walking the points from the second one.
inline int ErsterPunktAb(double alpha, int anzahl, const Punkt* punkte) {
    for (int j = 2; j <= anzahl; ++j) {
        if (alpha <= punkte[j].x) {
            return j;
        }
    }
    return anzahl + 1;
}

// The coefficient at alpha on the line of segment k (from Polarsegment; 0 means outside).
inline Polarnachschlag Segmentwert(double alpha, int k, const double* achse,
                                   const double* steigung) {
    if (k == 0) {
        return {0, true};
    }
    return {alpha * steigung[k] + achse[k], false};
}

// Coefficient at angle alpha (degrees) by linear interpolation, never extrapolating; outside
// the polar (see Polarsegment) or without tables 0 and ausserhalb.
Polarnachschlag Polarwert(double alpha, int anzahl, const Punkt* punkte, const double* achse,
                          const double* steigung);
// The same with the flag as 1 (outside) or 0, for callers that keep one.
double Polarwert(double alpha, int anzahl, const Punkt* punkte, const double* achse,
                 const double* steigung, std::int32_t& ausserhalb);

// The signed y of largest magnitude among points 1..anzahl - 1 (of equal magnitudes the later
// point wins); 0 when there is no such point.
double GroessterBetrag(const Punkt* punkte, int anzahl);

// Why a point array cannot be turned into usable tables.
enum class Tabellenfehler {
    Keiner,
    NegativesX,       // a contour x below 0 (the fit takes its square root)
    GleichesX,        // two equal x among the points of one fit
    NichtAufsteigend, // polar angles not strictly ascending
    NichtBerechenbar, // the fit or its values on the segment overflow
};

struct Tabellenbefund {
    Tabellenfehler m_Fehler = Tabellenfehler::Keiner;
    int m_Erster = 0;  // first point involved
    int m_Letzter = 0; // last point involved
};

// Computes the fit of a contour or polar of finite points and reports the first reason why
// its tables would hold NaN, infinity or values too large to evaluate on their segment, or why
// a contour would reach more than 100 chord lengths from the start of its chord, or a polar
// beyond 360 degrees or a coefficient of 100.
Tabellenbefund PruefeKontur(int anzahl, const Punkt* punkte);
Tabellenbefund PruefePolare(int anzahl, const Punkt* punkte);
