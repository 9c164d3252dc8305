#pragma once

// The formats of the manufacturing export in one table: the name ruvek-cli takes after
// --format, the file extensions that choose it, and the window's file-dialog filter.

#include <array>
#include <optional>
#include <string>
#include <string_view>

enum class Fertigungsformat { Csv, Json, Dxf, Svg, Step, Stl };

struct Fertigungsformatzeile {
    Fertigungsformat m_Format;
    const char* m_Name;                    // lower case, as --format takes it
    std::array<const char*, 2> m_Endungen; // the first is the one a new file gets; else nullptr
    const char* m_Filter;                  // as the file dialog lists it
};

inline constexpr std::array<Fertigungsformatzeile, 6> kFertigungsformate{{
    {Fertigungsformat::Csv, "csv", {".csv", nullptr}, "CSV-Tabelle (*.csv)"},
    {Fertigungsformat::Json, "json", {".json", nullptr}, "JSON-Tabelle (*.json)"},
    {Fertigungsformat::Dxf, "dxf", {".dxf", nullptr}, "DXF-Zeichnung (*.dxf)"},
    {Fertigungsformat::Svg, "svg", {".svg", nullptr}, "SVG-Bild (*.svg)"},
    {Fertigungsformat::Step, "step", {".step", ".stp"}, "STEP-Körper (*.step *.stp)"},
    {Fertigungsformat::Stl, "stl", {".stl", nullptr}, "STL-Netz (*.stl)"},
}};

// What the window offers first: the section sheet.
inline constexpr Fertigungsformat kVorgabeFertigungsformat = Fertigungsformat::Dxf;

const Fertigungsformatzeile& Formatzeile(Fertigungsformat format);

// The format of a --format name; nullopt for any other text.
std::optional<Fertigungsformat> FertigungsformatNamens(std::string_view name);

// The format of a file name by its extension, in any case; nullopt when none fits.
std::optional<Fertigungsformat> FertigungsformatFuer(const std::string& datei);

// The names joined by trenner, the last by letzter ("csv, json … oder stl").
std::string Formatnamen(std::string_view trenner, std::string_view letzter);
// Every extension, joined the same way (".csv, .json … und .stl").
std::string Formatendungen(std::string_view trenner, std::string_view letzter);
