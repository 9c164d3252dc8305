#pragma once

// The page loop of the large profile print, as the view and ruvek-cli run it: page 1 with both
// contours from their first segment, every further page with the continuations the page
// before left, until both contours are finished.

#include <functional>
#include <memory>

class CBerechneRad;

// The most pages one large print produces. A page that places no segment already ends the
// print, so a print never needs more pages than the two contours have segments; the bound
// only keeps a record that somehow defeats that rule from printing for ever.
inline constexpr int kGrossdruckHoechstSeiten = 10000;

// Builds the engine for page `seite` (1, 2, ...) on that page's surface, or returns nullptr
// to stop the print before that page (e.g. the print dialog of the first page was cancelled).
// Every engine must borrow the same record; the loop reaches it through the engine.
using Grossdruckseite = std::function<std::unique_ptr<CBerechneRad>(int seite)>;

enum class Grossdruckende {
    Fertig,       // both contours finished
    KeineSeite,   // the callback built no engine
    Ungueltig,    // the engine's design cannot be computed (IstGueltig() 0): no page drawn
    Seitengrenze, // the page bound was reached
};

struct Grossdruckbericht {
    Grossdruckende m_Ende = Grossdruckende::Fertig;
    int m_Seiten = 0; // pages drawn
};

// Runs the print. Before the first page the record's m_GrossdruckOben and m_GrossdruckUnten
// become 1; after each page they take the page's m_GrossdruckWeiterOben/-Unten, so when the
// print is complete both are -1. The page numbering (s_Seitennummer) and the chord line's x
// (s_SehnenX) are the page drawing's own: page 1 resets them. Each engine is destroyed right
// after its page, before the next one is built.
Grossdruckbericht DruckeGrossdruck(const Grossdruckseite& neueSeite,
                                   int hoechstSeiten = kGrossdruckHoechstSeiten);
