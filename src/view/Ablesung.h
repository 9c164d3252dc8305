#pragma once

// The read-out of a chart under the mouse: the x of the pointer's page position on the chart's
// axis (tip-speed ratio, speed or angle of attack) and the value of each curve drawn there.

#include "charts/Diagrammbericht.h"
#include "engine/Kurvenpunkt.h"

#include <optional>
#include <string>
#include <vector>

// A curve's value at x by straight lines between its points (points in rising x, from index 1
// on, ended by Kurvenende); nullopt outside the curve.
std::optional<double> WertAuf(const Kurvenpunkt* kurve, std::size_t n, double x);

// The status-bar text for the page position seiteX (logical units) in display anzeige, drawn
// as bericht says from the curves in kurven; empty outside the plot or for no chart.
std::string Ablesung(int anzeige, const Diagrammbericht& bericht, const Kurvenhalter& kurven,
                     int seiteX);
