#pragma once

// Text helpers that must not depend on the process locale: number formatting and parsing in
// the C locale, dates with the C locale's month names, the three-digit exponent of the
// program's "%e" texts, and the Windows-1252 name fields of the design record.

#include <cstddef>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>

// printf-style formatting in the C locale, whatever the process locale is.
std::string Formatiere(const char* format, ...) __attribute__((format(printf, 1, 2)));

// strtod in the C locale. Sets *ende like strtod.
double ZahlAusText(const char* text, char** ende);

// strftime in the C locale (English month names). Empty when the time cannot be converted
// to local time or the text does not fit in groesse - 1 characters.
std::string DatumsText(std::time_t zeit, const char* format, std::size_t groesse = 128);

// Widens every exponent of a formatted number to three digits: "2.1e+05" -> "2.1e+005".
std::string DreistelligerExponent(std::string text);

// A zero-terminated Windows-1252 field (at most feldLaenge bytes are looked at) as UTF-8.
std::string Cp1252NachUtf8(const char* feld, std::size_t feldLaenge);

// UTF-8 text as Windows-1252 bytes; nullopt when the text is not valid UTF-8 or holds a
// character that Windows-1252 cannot represent.
std::optional<std::string> Utf8NachCp1252(std::string_view text);

// Number of code points of a UTF-8 text (invalid bytes count one each).
std::size_t Utf8Laenge(std::string_view text);

// The first n code points of a UTF-8 text.
std::string Utf8Anfang(std::string_view text, std::size_t n);

// The text as it may go to a terminal: control characters other than the line break, the C1
// controls (U+0080..U+009F) and bytes that are not UTF-8 are shown as \xHH, one per byte, so
// that a name read from a file cannot send escape sequences (\x1b) to the terminal.
std::string MaskiereSteuerzeichen(std::string_view text);
