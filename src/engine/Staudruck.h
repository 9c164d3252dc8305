#pragma once

// The dynamic pressure of the wind times the rotor's swept annulus, in N: rho/2 * pi/4 *
// (D^2 - (d*D)^2) * v^2 with rho = 1.25 kg/m^3, for a rotor of diameter D (m), hub ratio d and
// wind speed v (m/s). The engine's sizing and every operating point use this one formula.
double StaudruckflaecheBei(double durchmesser, double nabe, double v);
