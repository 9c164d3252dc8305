#pragma once

// The manufacturing sheet as an SVG in millimetres: one group per section, its id the section's
// r/R, with the closed contour, the chord, the rotor-plane line and the label; the planform in
// a group of its own. The viewBox counts 0.1 mm, as the program's pages do.

#include "drawings/Fertigung.h"

#include <string>

std::string SvgSchnittgruppe(double lage);
std::string SvgSchablonengruppe(double lage);
inline constexpr const char* kSvgGrundrissgruppe = "Grundriss";

// The SVG document, or empty when it could not be made.
std::string FertigungsSvg(const Fertigungsblatt& blatt);
