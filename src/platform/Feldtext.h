#pragma once

// The text of a dialog's edit field for a number, and back. A single-precision value is shown
// with six significant digits ("%.6g"), an integer in decimal; both are read in the C locale
// whatever the process locale. A German user types a decimal comma: one comma with no point
// beside it is read as the point, so "0,5" and "0.5" are the same number everywhere.

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The standard refusals of a dialog's field exchange.
inline constexpr const char* kMeldungKeineZahl = "Geben Sie eine Zahl ein.";
inline constexpr const char* kMeldungKeineGanzeZahl = "Geben Sie eine ganze Zahl ein.";
inline constexpr const char* kMeldungZuVieleZeichen = "Geben Sie nicht mehr als %1 Zeichen ein.";
inline constexpr const char* kMeldungGanzeZahlZwischen =
    "Geben Sie eine ganze Zahl zwischen %1 und %2 ein.";
inline constexpr const char* kMeldungZahlGroesserAls = "Geben Sie eine Zahl größer als %1 ein.";
inline constexpr const char* kMeldungZeichensatz =
    "Geben Sie nur Zeichen des westeuropäischen Zeichensatzes (Windows-1252) ein.";

// A record's double as a dialog's float: the nearest float, infinite beyond the float range
// (where a plain conversion would be undefined), NaN as NaN.
float VerengeAufFloat(double wert);

// Whether a dialog's float can hold the value: finite and within the float range.
inline bool ImEinfacherGenauigkeit(double wert) {
    return std::fabs(wert) <= static_cast<double>(FLT_MAX); // false for NaN as well
}

// "%.6g" of the value in the C locale: 0.1f -> "0.1", 1234567.f -> "1.23457e+06".
std::string FeldtextZahl(float wert);
std::string FeldtextGanzzahl(std::int32_t wert);

// A decimal number, blanks and tabs around it allowed, narrowed to the nearest float; a single
// comma may stand for the decimal point. Nullopt for anything else: empty text, a comma used as
// a thousands separator ("1,000.5") or more than one comma, trailing characters, "inf", "nan",
// hexadecimal notation, or a magnitude beyond the largest float.
std::optional<float> ZahlAusFeldtext(std::string_view text);

// Optional sign and decimal digits, blanks and tabs around them allowed, within the 32-bit
// range. "3.0" and "1e2" are not whole numbers here.
std::optional<std::int32_t> GanzzahlAusFeldtext(std::string_view text);

// A message template with its placeholders %1 (and %2) replaced.
std::string MeldungMit(const char* vorlage, std::string_view eins, std::string_view zwei = {});
