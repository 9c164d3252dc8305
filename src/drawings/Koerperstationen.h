#pragma once

// The stations the solid is lofted through. The loft joins each section to the next by straight
// lines, so between two sections its chord and twist run straight; the blade laws are curved
// (the optimal chord falls with 1/r near the hub), and four section marks alone leave a solid
// ten per cent too thin there. So the loft takes, besides the marks, as many stations of the
// laws as keep a straight run between neighbours close to the design at every radius.

#include <cstddef>
#include <vector>

class CBerechneRad;

// The straight run between two stations may depart from the design's chord by this share and
// from its twist by this angle (degrees). Half the 1 % the solid must keep: the run is checked
// at three points of each stretch, not everywhere.
inline constexpr double kKoerperTiefenfehler = 0.005;
inline constexpr double kKoerperWinkelfehler = 0.5;

// The marks (relative radii, ascending), and between each two of them as many equal halvings as
// keep the straight run within the bounds above; at most hoechstens stations in all (the marks
// are always kept). The engine must be sized at true size.
std::vector<double> Koerperlagen(CBerechneRad& wahreGroesse, const std::vector<double>& marken,
                                 std::size_t hoechstens);
