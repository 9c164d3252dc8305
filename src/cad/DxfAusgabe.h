#pragma once

// The manufacturing sheet as a DXF drawing (R2000, millimetres): one layer per section, named
// by its r/R, with the closed contour, the chord, the rotor-plane line and the label; the
// planform on a layer of its own.

#include "drawings/Fertigung.h"

#include <string>

// The layer of a section and of the planform.
std::string DxfSchnittebene(double lage);
// The layer of a section's negative template.
std::string DxfSchablonenebene(double lage);
inline constexpr const char* kDxfGrundrissebene = "Grundriss";

// Writes the sheet to pfad; false when the file could not be written.
bool SchreibeDxf(const Fertigungsblatt& blatt, const std::string& pfad);
