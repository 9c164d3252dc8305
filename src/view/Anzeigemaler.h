#pragma once

// One paint of a display: builds the engine of the document's blade method in the surroundings,
// lets the drawing of the display mode draw with it and destroys it again.

#include "drawings/Anzeige.h"
#include "engine/Radumgebung.h"

#include <optional>
#include <string>
#include <vector>

class Anzeigeergebnisse;
struct Diagrammbericht;

enum class Malergebnis {
    Gezeichnet,
    KeinFluegel,     // no blade method chosen (m_Methode outside 1..6): nothing is drawn
    Ungueltig,       // the design cannot be computed: nothing is drawn, the view shows display 0
    Zurueckgestellt, // a window computes and pumps events: nothing is drawn, paint again after
    Vorbereiten,     // the display's results must be computed first, outside the paint
};

// What a chart operation returns.
enum class Diagrammergebnis {
    Gezeichnet = 0,
    NichtGezeichnet = 1, // after the chart's own message: the view falls back to the rotor
};

struct Malbericht {
    Malergebnis m_Ergebnis = Malergebnis::Gezeichnet;
    std::string m_Grund; // the engine's reason when Ungueltig
    Diagrammergebnis m_Diagramm = Diagrammergebnis::Gezeichnet;
    // Method 5 without a lift polar fell back to the optimal blade while building the engine.
    bool m_Zurueckgefallen = false;
    // Messages raised while painting, to be shown after the paint (only where the paint
    // collects them).
    std::vector<std::string> m_Meldungen;
};

// Whether a chart display computes curves (and so pumps events and may ask to cancel): the
// curves over tip-speed ratio and the operating field, not the polars.
bool RechnetKurven(int anzeige);

// The chart of a chart display; nullopt for the other displays.
enum class Kennlinienart;
std::optional<Kennlinienart> KennlinienartFuer(int anzeige);

// How a paint treats a chart: as one display operation that computes its curves when the
// record asks for it (a page of its own: the command line's charts), or drawing only what the
// buffers hold (a view that computed before the paint).
enum class Malweise { Ganz, NurZeichnen };

// Paints display `anzeige` (not a yield page) in the surroundings. diagramm, when given,
// receives what a chart drew. Holds back (Zurueckgestellt) while a curve run of the program run
// is active.
Malbericht MaleAnzeige(const Radumgebung& umgebung, int anzeige,
                       Diagrammbericht* diagramm = nullptr, Malweise weise = Malweise::Ganz);

// Paints a yield page (IstErtragsanzeige) from what ergebnisse holds for it; a page not
// computed for the design as it is now draws nothing and reports Vorbereiten.
// vorgaben: the window's settings of the generator and strength pages.
struct Seitenvorgaben;
Malbericht MaleErtragsanzeige(const Radumgebung& umgebung, int anzeige,
                              const Anzeigeergebnisse& ergebnisse, const Seitenvorgaben& vorgaben);
