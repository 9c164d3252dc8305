#pragma once

// Page writers: pages drawn through CDC into a PDF (one file may hold several pages), an SVG or
// a PNG. A printer-like page reports technology 2 and its printable size in millimetres; a
// screen-like page is the 200 mm x 300 mm screen page. Every file is written beside its target
// and renamed over it once complete, so a failed write leaves an existing file as it was; only
// a regular file is replaced, and only what the gate allows (platform/Ausgabetor.h).
// Failures come back as a German text for the caller to show.

#include "platform/Ausgabetor.h"
#include "platform/CDC.h"

#include <functional>
#include <memory>
#include <string>

// Draws one page on the surface it is given.
using Seitenzeichner = std::function<void(CDC& dc)>;

// The limits of the page writers. The command line checks its options against them, so what
// it checks is what is drawn.
inline constexpr int kKleinsteDpi = 1;
inline constexpr int kGroessteDpi = 1200;
// The largest side of a printer page's printable area: a PDF page holds at most 14400 pt
// (5080 mm), the margins included.
inline constexpr int kGroessteDruckseiteMm = 5000;
// A PNG is drawn in memory at 4 bytes a pixel: at most 250 million pixels (1 GB).
inline constexpr long long kGroessteBildpunkte = 250'000'000;

// A raster printer's printable area in whole millimetres.
struct Druckerseite {
    int m_BreiteMm;
    int m_HoeheMm;
};

// True when both sides lie between 1 and kGroessteDruckseiteMm.
bool IstGueltigeDruckerseite(const Druckerseite& seite);

// The pixels of a PNG at dpi of the screen page, or of the printer page when one is given.
struct Bildmass {
    int m_Breite;
    int m_Hoehe;
};
Bildmass PngMass(int dpi, const Druckerseite* drucker = nullptr);

// The largest resolution (at most kGroessteDpi) at which the page's PNG stays within
// kGroessteBildpunkte.
int GroessteDpi(const Druckerseite* drucker = nullptr);

// Empty when a PNG of the page can be drawn at dpi (within kKleinsteDpi..kGroessteDpi),
// otherwise the German reason; an image above the pixel budget names the largest dpi that fits.
std::string PruefePngAufloesung(int dpi, const Druckerseite* drucker = nullptr);

// A PDF of one or more printer pages. The page is A4 with the printer's default margins of
// 10 pt unless a printable size is given; the page is then that size plus the same margins
// (rounded up to whole points) and the surface reports the given size in whole millimetres.
class CPdfAusgabe {
public:
    // druckbarBreiteMm or druckbarHoeheMm <= 0: A4 with default margins.
    CPdfAusgabe(const std::string& pfad, const Ausgabeschutz& schutz, double druckbarBreiteMm = 0,
                double druckbarHoeheMm = 0);
    // Finishes the file if Beende was not called.
    ~CPdfAusgabe();
    CPdfAusgabe(const CPdfAusgabe&) = delete;
    CPdfAusgabe& operator=(const CPdfAusgabe&) = delete;

    // Draws the next page. False when the file cannot be written (Fehler() tells why) or the
    // file is already finished.
    bool Seite(const Seitenzeichner& zeichne);
    // Starts the next page and returns its surface, valid until the next page is started or
    // the file is finished; nullptr when the file cannot be written. For loops that build
    // each page's engine themselves.
    CDC* NaechsteSeite();
    // Finishes the file and puts it in place; a file without a page gets one empty page.
    // False when it could not be written; the target is then untouched.
    bool Beende();
    // Empty, or the German reason of the first failure.
    const std::string& Fehler() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

// One screen page (2000 x 3000 logical units = 200 mm x 300 mm) as SVG in millimetres, or as
// PNG at dpi dots per inch (see PruefePngAufloesung; 254 dpi gives one pixel per logical unit)
// on white. False (with a German reason in fehler) when the file cannot be written.
// With a printer page given, the page is instead a raster printer's printable area of that
// size (technology 2, the page breiteMm·10 × hoeheMm·10 units); a page outside the limits is
// refused, never replaced by another.
bool SchreibeSvg(const std::string& pfad, const Ausgabeschutz& schutz,
                 const Seitenzeichner& zeichne, std::string& fehler,
                 const Druckerseite* drucker = nullptr);
bool SchreibePng(const std::string& pfad, const Ausgabeschutz& schutz, int dpi,
                 const Seitenzeichner& zeichne, std::string& fehler,
                 const Druckerseite* drucker = nullptr);

// The Qt application the surfaces need (fonts): creates one on the offscreen platform when none
// exists and QT_QPA_PLATFORM names no other, then sets LC_NUMERIC and LC_TIME back to "C",
// which the application took from the environment. The page writers call it themselves.
void SichereQtAnwendung();
