#pragma once

// Page writers: pages drawn through CDC into a PDF (one file may hold several pages), an SVG or
// a PNG. A printer-like page reports technology 2 and its printable size in millimetres; a
// screen-like page is the 200 mm x 300 mm screen page.

#include "platform/CDC.h"

#include <functional>
#include <memory>
#include <string>

// Draws one page on the surface it is given.
using Seitenzeichner = std::function<void(CDC& dc)>;

// A PDF of one or more printer pages. The page is A4 with the printer's default margins unless a
// printable size is given; the surface then reports exactly that printable size.
class CPdfAusgabe {
public:
    // druckbarBreiteMm/HoeheMm <= 0: A4 with default margins.
    CPdfAusgabe(const std::string& pfad, double druckbarBreiteMm = 0, double druckbarHoeheMm = 0);
    ~CPdfAusgabe();
    CPdfAusgabe(const CPdfAusgabe&) = delete;
    CPdfAusgabe& operator=(const CPdfAusgabe&) = delete;

    // Draws the next page. False when the file cannot be written (Fehler() tells why).
    bool Seite(const Seitenzeichner& zeichne);
    // Finishes the file; false when it could not be written.
    bool Beende();
    const std::string& Fehler() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m_Impl;
};

// One screen page (2000 x 3000 logical units = 200 mm x 300 mm) as SVG or PNG. PNG at dpi dots
// per inch. False (with a German reason in fehler) when the file cannot be written.
bool SchreibeSvg(const std::string& pfad, const Seitenzeichner& zeichne, std::string& fehler);
bool SchreibePng(const std::string& pfad, int dpi, const Seitenzeichner& zeichne,
                 std::string& fehler);

// The Qt application the page writers need (fonts); creates one on the offscreen platform when
// none exists. Call once before the first page.
void SichereQtAnwendung();
