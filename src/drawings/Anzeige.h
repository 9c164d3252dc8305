#pragma once

// One paint of a display: builds the engine of the document's blade method for the surface,
// lets the drawing of the display mode draw with it and destroys it again. The desktop view and
// ruvek-cli both paint through this.

#include <string>

class CDC;
class CRuvekDoc;
class ProfilSpeicher;
struct Kurvenhalter;

// Display modes of the geometry drawings.
enum Anzeige : int {
    kAnzeigeLeer = 0,       // nothing: the design cannot be computed
    kAnzeigeRad = 1,        // data-sheet page with the rotor
    kAnzeigeSchnitt = 2,    // blade section at m_SchnittPosition
    kAnzeigeGrossdruck = 3, // one page of the large profile print
    kAnzeigeFluegel = 4,    // the blade
};

// The scale kind that goes with a display (1 rotor, 2 blade, 3 true size).
int MassstabsartFuer(int anzeige);

enum class Malergebnis {
    Gezeichnet,
    KeinFluegel, // no blade method chosen (m_Methode outside 1..6): nothing is drawn
    Ungueltig,   // the design cannot be computed: nothing is drawn, the view shows display 0
};

struct Malbericht {
    Malergebnis m_Ergebnis = Malergebnis::Gezeichnet;
    std::string m_Grund; // the engine's reason when Ungueltig
};

Malbericht MaleAnzeige(CRuvekDoc& dokument, CDC& dc, ProfilSpeicher& speicher, Kurvenhalter& kurven,
                       int anzeige, int projektion, int massstabsart);
