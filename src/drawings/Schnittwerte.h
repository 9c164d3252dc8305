#pragma once

// Whether a section can be shown to scale: the record's section position and scale within the
// bounds the section pages print them in, a profile of the file's own, and a blade with a
// finite chord and twist at the section. A page that cannot show its section says why in its
// text block instead of drawing something that could be taken for the airfoil.

#include <string>

class CBerechneRad;
struct RadDaten;

// r/R of a section: from the axis (0) to the tip (1); outside lies no blade.
inline constexpr double kKleinsteSchnittlage = 0;
inline constexpr double kGroessteSchnittlage = 1;

// The denominator n of the section scale 1:n. The pages print it with "%5.2f": below 0.01 it
// would read 0.00, above 99.99 it would overflow its five places. 1:0.01 enlarges a hundred
// times, 1:99.99 shrinks a chord of half a metre to 5 mm: both are beyond any template.
inline constexpr double kKleinsterMassstab = 0.01;
inline constexpr double kGroessterMassstab = 99.99;

bool IstSchnittlageBrauchbar(double lage);
bool IstMassstabBrauchbar(double massstab);

enum class Schnittmangel {
    Keiner,
    Lage,              // m_SchnittPosition is no number within its bounds
    Massstab,          // m_Massstab is no number within its bounds
    ProfilFehlt,       // the profile file is missing: the contours are the flat substitute
    ProfilUnbrauchbar, // the profile file cannot be used: the same
    Fluegel,           // the blade has no finite chord or twist at the section
};

// The record's position and scale only: usable before any engine exists.
Schnittmangel PruefeSchnittwerte(const RadDaten& daten);

// Those, then the engine's profile and its blade at the section.
Schnittmangel PruefeSchnitt(CBerechneRad& rad);

// The note a page prints where its section would be: two lines short enough for the text box.
struct Schnittvermerk {
    const char* m_Zeile1;
    const char* m_Zeile2;
};
Schnittvermerk VermerkFuer(Schnittmangel mangel);

// Why the section cannot be drawn or printed, as a German sentence for a message; empty for
// Keiner.
std::string MangelText(Schnittmangel mangel);
