#pragma once

// The tables an engine derives from a profile's points, as free functions so that they can be
// computed (and checked) without an engine: a curve y = A·√x + B·x + C per contour segment, a
// straight line per polar segment, the polar lookup and the largest contour ordinate.
//
// Point arrays count from 1 (element 0 carries no data); table entry k belongs to segment k,
// the stretch from point k to point k + 1, so the tables need anzahl + 1 entries.

#include "engine/ProfilSpeicher.h"

#include <cstdint>

// Contour fit. From four points on, each segment k = 1..anzahl - 3 gets the curve through
// points k, k + 1, k + 2, and the last two segments reuse the curve of segment anzahl - 3.
// Shorter contours get the straight line through the segment's two points (A = 0).
// The x values must be non-negative and distinct within each fitted pair or triple.
void Konturfit(int anzahl, const Punkt* punkte, double* a, double* b, double* c);

// Line through points k and k + 1 for k = 1..anzahl - 1. A single point gets the horizontal
// line through it, so that its lookup returns the tabulated coefficient at its angle.
void Geradenfit(int anzahl, const Punkt* punkte, double* achse, double* steigung);

// Coefficient at angle alpha (degrees) by linear interpolation, never extrapolating. Outside
// [angle of point 1, angle of point anzahl] (both ends inside), for a NaN angle or an empty
// polar it returns 0 and sets ausserhalb to 1; otherwise ausserhalb becomes 0.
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
