#pragma once

// Where a drawn page goes: a PDF of printer pages, an SVG or PNG screen page, or the protocol of
// the recording surface on stdout.

#include "drawings/Anzeige.h"
#include "platform/Ausgabetor.h"

#include <functional>
#include <string>
#include <vector>

class CDC;

enum class Ausgabeart { Pdf, Svg, Png, Protokoll };

struct Ausgabeziel {
    Ausgabeart m_Art = Ausgabeart::Protokoll;
    std::string m_Pfad;
    bool m_Drucker = false; // --drucker given: a raster printer of this printable size
    int m_BreiteMm = 0;
    int m_HoeheMm = 0;
    int m_Dpi = 100;        // PNG resolution
    Ausgabeschutz m_Schutz; // the design and its profile; whether a file may be replaced
};

// The kind of output from "-o NAME" (by extension) or "--format protokoll"; a German reason
// in fehler when neither fits.
bool BestimmeAusgabe(const std::string& pfad, const std::string& format, Ausgabeziel& ziel,
                     std::string& fehler);

// Draws the pages (one call of zeichne per page, with the page's surface) into the target.
// A protocol goes to aus. False with a German reason when the file cannot be written.
bool SchreibeSeiten(const Ausgabeziel& ziel, int seiten,
                    const std::function<void(CDC& dc, int seite)>& zeichne, std::string& aus,
                    std::string& fehler);
