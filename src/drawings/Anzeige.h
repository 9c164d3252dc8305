#pragma once

// One paint of a display: builds the engine of the document's blade method for the surface,
// lets the drawing of the display mode draw with it and destroys it again. The desktop view and
// ruvek-cli both paint through this.

#include <string>

class CDC;
class CRuvekDoc;
struct Diagrammbericht;
class ProfilSpeicher;
struct Kurvenhalter;

// Display modes: the geometry drawings and the characteristic charts.
enum Anzeige : int {
    kAnzeigeLeer = 0,       // nothing: the design cannot be computed
    kAnzeigeRad = 1,        // data-sheet page with the rotor
    kAnzeigeSchnitt = 2,    // blade section at m_SchnittPosition
    kAnzeigeGrossdruck = 3, // one page of the large profile print
    kAnzeigeFluegel = 4,    // the blade
    kAnzeigeCp = 5,         // power coefficient over tip-speed ratio
    kAnzeigeCm = 6,         // moment coefficient
    kAnzeigeCs = 7,         // thrust coefficient
    kAnzeigeAuftrieb = 8,   // lift polar
    kAnzeigeBetrieb = 9,    // operating field
    kAnzeigeWiderstand = 10 // drag polar
};

bool IstDiagramm(int anzeige);

// The scale kind that goes with a geometry display (1 rotor, 2 blade, 3 true size); a chart
// keeps the view's current one.
int MassstabsartFuer(int anzeige);

enum class Malergebnis {
    Gezeichnet,
    KeinFluegel, // no blade method chosen (m_Methode outside 1..6): nothing is drawn
    Ungueltig,   // the design cannot be computed: nothing is drawn, the view shows display 0
};

struct Malbericht {
    Malergebnis m_Ergebnis = Malergebnis::Gezeichnet;
    std::string m_Grund; // the engine's reason when Ungueltig
    // Charts: 0 drawn, 1 not drawn after the chart's own message (the view then falls back to
    // the rotor display).
    int m_Diagramm = 0;
};

// diagramm, when given, receives what a chart display drew.
Malbericht MaleAnzeige(CRuvekDoc& dokument, CDC& dc, ProfilSpeicher& speicher, Kurvenhalter& kurven,
                       int anzeige, int projektion, int massstabsart,
                       Diagrammbericht* diagramm = nullptr);
