#pragma once

// What the yield commands (ertrag, vergleich, studie) share: the wind and operating options and
// the design opened and built as the program builds it for the screen.

#include "cli/Argumente.h"
#include "cli/Befehle.h"

#include "engine/BerechneRad.h"
#include "ertrag/Entwurfsumgebung.h"
#include "ertrag/Leistungskurve.h"
#include "ertrag/Windverteilung.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The options of the wind and of the way of running.
inline const std::vector<Optionsbeschreibung> kErtragsoptionen = {
    {"mittelwind", 1}, {"weibull", 2}, {"betrieb", 1}};

// Rayleigh at --mittelwind (5 m/s without it) or Weibull at --weibull K A; nullopt and a
// German reason for values that give no distribution or both options at once.
std::optional<Windverteilung> LiesWind(Argumente& a, std::string& grund);
// --betrieb fest|variabel, variabel without it.
std::optional<Betriebsart> LiesBetrieb(const Argumente& a, std::string& grund);
// The call of a yield command on one design: the options, the one file, the wind and the way
// of running; false (a usage error) with the German reason.
bool LiesErtragsaufruf(Argumente& a, std::optional<Windverteilung>& wind,
                       std::optional<Betriebsart>& art, std::string& grund);

// Opens the design and builds the engine of its method; on failure the German reason has gone
// to lauf.fehler and the result is empty (exit status kUnbrauchbar).
std::unique_ptr<CBerechneRad> BaueEntwurf(const std::string& pfad, Entwurfsumgebung& u,
                                          CliLauf& lauf);

// The wind distribution as JSON members.
class JsonSchreiber;
void SchreibeWind(JsonSchreiber& json, const Windverteilung& wind);
