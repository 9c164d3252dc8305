#pragma once

// A small streaming JSON writer for machine-readable output (ruvek-cli's, the blade table's):
// numbers with 17 significant digits in the C locale, non-finite numbers as null, strings
// escaped as UTF-8.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class JsonSchreiber {
public:
    JsonSchreiber& ObjektAnfang();
    JsonSchreiber& ObjektEnde();
    JsonSchreiber& FeldAnfang(); // array
    JsonSchreiber& FeldEnde();

    // The key of the next value inside an object.
    JsonSchreiber& Schluessel(std::string_view name);

    JsonSchreiber& Zahl(double wert);
    // A number with the shortest digits that read back as the same value (JsonKurz).
    JsonSchreiber& KurzeZahl(double wert);
    JsonSchreiber& Ganzzahl(std::int64_t wert);
    JsonSchreiber& Text(std::string_view text);
    JsonSchreiber& Wahr(bool wert);
    JsonSchreiber& Null();
    // A pair of numbers on one line: [x, y].
    JsonSchreiber& Paar(double x, double y);

    // Shorthands for a key and its value.
    JsonSchreiber& Zahl(std::string_view name, double wert) { return Schluessel(name).Zahl(wert); }
    JsonSchreiber& Ganzzahl(std::string_view name, std::int64_t wert) {
        return Schluessel(name).Ganzzahl(wert);
    }
    JsonSchreiber& Text(std::string_view name, std::string_view text) {
        return Schluessel(name).Text(text);
    }
    JsonSchreiber& Wahr(std::string_view name, bool wert) { return Schluessel(name).Wahr(wert); }

    // The document written so far, with a final line break once the outermost value is closed.
    std::string Ergebnis() const;

private:
    void VorWert();
    void Einruecken();

    std::string m_Text;
    std::vector<bool> m_Erstes; // per open container: no element yet
    bool m_NachSchluessel = false;
};

// A number as the CLI prints it: %.17g in the C locale; "null" for NaN and infinity.
std::string JsonZahl(double wert);
// A number with the fewest digits that read back as the same double (0.1, 0.325, 6.5);
// "null" for NaN and infinity.
std::string JsonKurz(double wert);
// A JSON string literal of UTF-8 text (control characters escaped).
std::string JsonText(std::string_view text);
