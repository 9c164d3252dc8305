#pragma once

// The blade table of the manufacturing export as CSV (a header line, then one line per
// station) or JSON (an object with the column names as keys), numbers as the CLI prints them.

#include "drawings/Fertigung.h"

#include <string>
#include <vector>

// The columns, in the order of the CSV and with the names of the JSON keys.
inline constexpr const char* kBlattspalten[] = {"r_R",
                                                "r_m",
                                                "tiefe_m",
                                                "tiefe_projiziert_m",
                                                "einbauwinkel_grad",
                                                "reynoldszahl",
                                                "schnelllaufzahl"};

std::string BlatttabelleCsv(const std::vector<Blattstation>& stationen);
std::string BlatttabelleJson(const std::vector<Blattstation>& stationen);
