#pragma once

// The displays of a document window and the scale kind each geometry display draws at.

// Display modes: the geometry drawings and the characteristic charts.
enum Anzeige : int {
    kAnzeigeLeer = 0,              // nothing: the design cannot be computed
    kAnzeigeRad = 1,               // data-sheet page with the rotor
    kAnzeigeSchnitt = 2,           // blade section at m_SchnittPosition
    kAnzeigeGrossdruck = 3,        // one page of the large profile print
    kAnzeigeFluegel = 4,           // the blade
    kAnzeigeCp = 5,                // power coefficient over tip-speed ratio
    kAnzeigeCm = 6,                // moment coefficient
    kAnzeigeCs = 7,                // thrust coefficient
    kAnzeigeAuftrieb = 8,          // lift polar
    kAnzeigeBetrieb = 9,           // operating field
    kAnzeigeWiderstand = 10,       // drag polar
    kAnzeigeJahresertrag = 11,     // power curves and annual energy
    kAnzeigeFluegelvergleich = 12, // the power coefficient curves of all blades
    kAnzeigeGenerator = 13,        // operating points and annual energy on a generator
    kAnzeigeFestigkeit = 14,       // loads, stresses and frequencies of a solid blade
};

// The characteristic charts (5 to 10), drawn by the chart frame with its own curve buffers.
bool IstDiagramm(int anzeige);
// The yield pages (11 and 12), drawn from what the view computed for them before the paint.
bool IstErtragsanzeige(int anzeige);

// The scale kind that goes with a geometry display (1 rotor, 2 blade, 3 true size); a chart
// keeps the view's current one.
int MassstabsartFuer(int anzeige);
