#pragma once

// A study of one design: every combination of varied data-sheet fields (the grid), each built
// and computed as the yield commands compute a design (design point, highest Cp, annual energy),
// one CSV row per variant in grid order whatever the number of threads.

#include "doc/RadDaten.h"
#include "ertrag/Generator.h"
#include "ertrag/Leistungskurve.h"
#include "ertrag/Rotorkennlinie.h"
#include "ertrag/Windverteilung.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class CBerechneRad;
class CRuvekDoc;
struct Entwurfsumgebung;

// Room enough for any study one would run; a larger grid is a typing error.
inline constexpr std::int64_t kHoechsteVarianten = 100000000;

// The most values of the Anstellwinkel axis: each is looked up in the polars beforehand.
inline constexpr std::int64_t kHoechsteAnstellwerte = 1000000;

// One varied field and its values von + i·schritt, i < anzahl: computed when asked for, so a
// long axis takes no memory.
struct Studienachse {
    std::string m_Name;
    double m_Von = 0;
    double m_Schritt = 1;
    std::size_t m_Anzahl = 0;

    std::size_t Anzahl() const { return m_Anzahl; }
    double Wert(std::size_t i) const { return m_Von + static_cast<double>(i) * m_Schritt; }
};

// Why no field of that name can be varied (a German sentence), empty when it can: the fields
// are Schnellaufzahl, Anstellwinkel (lift coefficient and glide ratio follow from the polar),
// AnzahlFluegel, Nabe, Vereinfachung (0 to 5), EinbauwinkelLin, FluegelbreiteLin, VariationM3a
// and VariationM3b, and on a battery-charging generator its k and R.
std::string Studienfeldmangel(const std::string& name);
// Whether the field is one of the battery model's (k, R) rather than of the data sheet.
bool IstGeneratorfeld(const std::string& name);

// The generator a study runs the rotor on, instead of the fixed or variable speed.
struct Studiengenerator {
    Generator m_Generator;
    Rotormodell m_Modell = Rotormodell::Eigen;
};

// The values von + i·schritt up to bis (with a little room for the rounding of the step);
// nullopt with a German reason for a field that cannot be varied, an empty range or a step
// that is not positive, too many values, or a value that the field cannot take.
std::optional<Studienachse> LegeStudienachseAn(const std::string& name, double von, double bis,
                                               double schritt, std::string& grund);

// The axes of a study, the first the slowest; the variants are numbered from 0 in that order.
class Studiengitter {
public:
    // false with a German reason for a field varied twice or a grid that grows too large.
    bool FuegeHinzu(Studienachse achse, std::string& grund);

    const std::vector<Studienachse>& Achsen() const { return m_Achsen; }
    std::int64_t Varianten() const { return m_Varianten; }
    // The index of the Anstellwinkel axis, or -1.
    int Anstellachse() const { return m_Anstellachse; }
    // The value index of variant index on each axis.
    std::vector<std::size_t> Stellen(std::int64_t index) const;
    // The CSV's header line.
    std::string Kopfzeile() const;

private:
    std::vector<Studienachse> m_Achsen;
    std::int64_t m_Varianten = 0;
    int m_Anstellachse = -1;
};

// The variants [m_Anfang, m_Ende) of share k of n equal shares (1 ≤ k ≤ n): the shares 1 to n
// in turn give every variant once.
struct Variantenbereich {
    std::int64_t m_Anfang = 0;
    std::int64_t m_Ende = 0;
};
Variantenbereich Studienteil(std::int64_t varianten, std::int64_t k, std::int64_t n);

class Studie {
public:
    // entwurf: the opened design (its record is the base of every variant, its path where a
    // relative profile name is found); rad: its engine, whose polars give the angle axis.
    // generator: the rotor on it, its annual energy in jahresertrag_kwh (the axes k and R vary
    // a battery model's values).
    Studie(Studiengitter gitter, const CRuvekDoc& entwurf, const CBerechneRad& rad, Betriebsart art,
           Windverteilung wind, std::optional<Studiengenerator> generator = std::nullopt);

    const Studiengitter& Gitter() const { return m_Gitter; }

    // The CSV row of variant index, computed in u; "gueltig" 0 and no values for a variant
    // that cannot be built.
    std::string Zeile(std::int64_t index, Entwurfsumgebung& u) const;

    // Computes the rows of bereich on up to kerne threads, each with a design of its own, and
    // hands each to schreibe on the calling thread in grid order as soon as it and all before
    // it are done; at most a bounded window of rows waits, whatever the grid. Once abbruch is
    // set (or schreibe returns false), no further row is started and the rows finished before
    // it in order are still handed over. Messages of the variants are dropped (their rows show
    // gueltig 0). With melde, the calling thread tells it (done, all) about every 200 ms.
    struct Lauf {
        std::size_t m_Geschrieben = 0; // rows handed to schreibe
        std::size_t m_Alle = 0;        // rows of bereich
        int m_Kerne = 0;               // threads that could be started (0: the calling thread)
        bool m_Schreibfehler = false;  // schreibe returned false
    };
    Lauf Rechne(Variantenbereich bereich, int kerne, const std::atomic<bool>& abbruch,
                const std::function<bool(const std::string&)>& schreibe,
                const std::function<void(std::size_t, std::size_t)>& melde = {}) const;

private:
    // The polar's lift coefficient and glide ratio at an angle of the grid.
    struct Polarpunkt {
        double m_Auftrieb;
        double m_Gleitzahl;
    };

    bool SetzeVariante(const std::vector<std::size_t>& stellen, RadDaten& d) const;

    Studiengitter m_Gitter;
    RadDaten m_Basis;
    std::string m_Pfad;
    std::vector<std::optional<Polarpunkt>> m_Polare; // per value of the Anstellwinkel axis
    bool m_Methode5Moeglich = true;
    Betriebsart m_Art;
    Windverteilung m_Wind;
    std::optional<Studiengenerator> m_Generator;

    // The generator of the variant: the study's with the battery values of the axes.
    Generator GeneratorDerVariante(const std::vector<std::size_t>& stellen) const;
    // The annual energy of the engine's rotor on the variant's generator, kWh.
    double Generatorertrag(CBerechneRad& rad, const std::vector<std::size_t>& stellen) const;
};
