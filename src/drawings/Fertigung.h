#pragma once

// The blade as it is built: the stations of the section marks with their values, the closed
// section contours at true size and the planform, for the manufacturing exports. Every contour
// point comes from the same segment walk and curve fit that the section drawing strokes, so a
// section cut from an export lies on the printed template.
//
// The engine must be sized at true size (scale kind 3): its lengths are 0.1 mm.

#include "engine/ProfilSpeicher.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

class CBerechneRad;

// The points of one contour segment y = a·√x + b·x + c (chord fractions) as the drawing walks
// it: the start, then steps of (x1 − x0) / schritte by repeated addition until the first sum
// that is not below x1. Only the start when x1 ≤ x0 or schritte is no positive number.
std::vector<Punkt> Konturabschnitt(double x0, double x1, double a, double b, double c,
                                   double schritte);

// The radii of the section marks of the blade drawing (drawing units): the hub, then n equal
// steps to the tip; n is capped at the complete print's largest count, 0 or less gives the hub
// alone.
std::vector<double> Stationsradien(double radius, double nabe, int n);
// Those of the record's section count.
std::vector<double> Schnittradien(const CBerechneRad& rad);

// One row of the blade table.
struct Blattstation {
    double m_Lage = 0;             // r/R
    double m_RadiusM = 0;          // r in m
    double m_TiefeM = 0;           // developed chord in m
    double m_TiefeProjiziertM = 0; // chord projected on the rotor plane in m
    double m_EinbauwinkelGrad = 0; // twist
    double m_Reynoldszahl = 0;     // at the design point
    double m_Schnelllaufzahl = 0;  // local tip-speed ratio λ·r/R
};

// The station at relative radius lage: geometry from wahreGroesse (scale kind 3), the Reynolds
// number from rotor (the data sheet's engine, scale kind 1), which it is defined on.
Blattstation Station(CBerechneRad& wahreGroesse, CBerechneRad& rotor, double lage);

// A section as it is cut, in mm in the profile's own frame: x along the chord from the leading
// edge, y across it with the profile file's signs.
struct Fertigungsschnitt {
    Blattstation m_Station;
    // Closed: contour 1 from the leading edge to the trailing edge, then contour 2 back; the
    // first point is not repeated at the end. The sides never cross: where the fit lets two
    // sides that meet at the trailing edge cross just ahead of it, both end where they meet.
    std::vector<Punkt> m_Kontur;
    // Where the sides cross farther ahead of the trailing edge (x over the chord; the profile
    // is broken and the section cannot be cut), negative when they do not.
    double m_Kreuzung = -1;
    Punkt m_SehneVorn{};   // leading edge
    Punkt m_SehneHinten{}; // trailing edge
    // The rotor plane through the twist axis at the middle of the chord, where the section
    // drawing puts it, reaching a fifth of the chord beyond the section on either side.
    Punkt m_Drehachse{};
    Punkt m_RotorebeneAnfang{};
    Punkt m_RotorebeneEnde{};
};

// The closed contour of a section of chord c (in the unit wanted: 1 gives chord fractions), in
// the profile's frame as in Fertigungsschnitt::m_Kontur, with its sides closed at a sharp
// trailing edge; *kreuzung, when asked for, as Fertigungsschnitt::m_Kreuzung.
std::vector<Punkt> GeschlosseneKontur(const CBerechneRad& rad, double c,
                                      double* kreuzung = nullptr);

// The section at relative radius lage; the steps per segment are those of the section drawing.
Fertigungsschnitt Schnittgeometrie(CBerechneRad& wahreGroesse, CBerechneRad& rotor, double lage);

// A negative template of a section (Schablone.h): the section cut out of a rectangle.
struct Schablone {
    double m_Lage = 0;               // r/R of its section
    std::vector<Punkt> m_Rahmen;     // the rectangle, closed, counter-clockwise
    std::vector<Punkt> m_Ausschnitt; // the section's contour, the hole
    Punkt m_Text{};                  // where the engraving starts (baseline, mm)
};

// Every section of lagen stacked down the sheet from y = 0, each moved by its own shift so that
// no two overlap, with 15 mm between them for the label (m_Beschriftung, below each section);
// then the planform below the last. Shifts move whole sections: sizes stay true.
struct Fertigungsblatt {
    std::vector<Fertigungsschnitt> m_Schnitte;
    std::vector<Punkt> m_Beschriftung; // per section: where its label starts
    std::vector<Punkt> m_Grundriss;
    // The negative templates of the sections (LegeSchablonenAn), when asked for.
    std::vector<Schablone> m_Schablonen;
};
Fertigungsblatt LegeFertigungsblattAn(CBerechneRad& wahreGroesse, CBerechneRad& rotor,
                                      const std::vector<double>& lagen, int projektion);

// The name of a section's layer (DXF) or group (SVG), after its r/R, and of the planform's.
std::string Schnittname(double lage);
inline constexpr const char* kGrundrissname = "Grundriss";
// The name of a section's negative template's layer or group.
std::string Schablonenname(double lage);
// The names of the sheet's sections in their order, then of its templates, unique: a second
// one that rounds to the same r/R gets a number.
std::vector<std::string> Schnittnamen(const Fertigungsblatt& blatt);

// The planform in mm as the blade drawing has it: x the radius, y the chord (projected when
// projektion), the straight edge on the blade axis y = 0; closed, from the hub along the axis
// to the tip and back along the chord edge.
std::vector<Punkt> Grundriss(CBerechneRad& wahreGroesse, int projektion);

// The extent of points in mm, grown point by point.
struct Blattausdehnung {
    double links = std::numeric_limits<double>::max();
    double rechts = std::numeric_limits<double>::lowest();
    double unten = std::numeric_limits<double>::max();
    double oben = std::numeric_limits<double>::lowest();
    void Nimm(const Punkt& p) {
        links = std::min(links, p.x);
        rechts = std::max(rechts, p.x);
        unten = std::min(unten, p.y);
        oben = std::max(oben, p.y);
    }
};
// Everything drawn on the sheet: the sections with their rotor-plane lines, the labels' starting
// points, the planform and the templates' frames.
Blattausdehnung AusdehnungDes(const Fertigungsblatt& blatt);

// The enclosed area of a closed polygon (positive counter-clockwise).
double Polygonflaeche(const std::vector<Punkt>& punkte);

// Why the blade cannot be exported (a German sentence), empty when it can: a valid design, a
// profile of the file's own, finite values at every station and contours of at least a point.
std::string Fertigungsmangel(CBerechneRad& wahreGroesse, CBerechneRad& rotor,
                             const std::vector<double>& lagen);
