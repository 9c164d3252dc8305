#pragma once

// The profile cache: reads a profile file (two contours, optional lift and drag polars) only
// when the requested name changes, and hands out the point arrays to each engine.

#include <cstdint>
#include <string>
#include <vector>

// A pair of a point array: (x, y) of a contour as fractions of the chord, or (angle of attack
// in degrees, coefficient) of a polar.
struct Punkt {
    double x;
    double y;
};

// Point k (k = 1..count) is element k; element 0 carries no data.
using Punktfeld = std::vector<Punkt>;

// The record handed to an engine. The arrays belong to the cache.
struct ProfilDaten {
    const Punkt* m_Kontur1 = nullptr;
    const Punkt* m_Kontur2 = nullptr;
    const Punkt* m_Auftriebspunkte = nullptr;
    const Punkt* m_Widerstandspunkte = nullptr;
    std::int32_t m_AnzahlKontur1 = 0;
    std::int32_t m_AnzahlKontur2 = 0;
    std::int32_t m_AnzahlAuftrieb = 0;
    std::int32_t m_AnzahlWiderstand = 0;
    // Why the contours are the flat substitute along the chord: kProfilFehlt or
    // kProfilUnbrauchbar; 0 when they are the file's own.
    std::int32_t m_Ersatzprofil = 0;
};

inline constexpr std::int32_t kProfilFehlt = 1;
inline constexpr std::int32_t kProfilUnbrauchbar = 2;

// The most points a section of a profile file may announce.
inline constexpr std::int32_t kMaxProfilpunkte = 5000;

// Where a profile name leads: ordner/name when the name is relative and that file exists there,
// else the name itself (relative to the working directory).
std::string ProfilPfad(const std::string& name, const std::string& entwurfsordner);

class ProfilSpeicher {
public:
    ProfilSpeicher() = default;
    // The records handed out point into the arrays: a copy would leave them dangling.
    ProfilSpeicher(const ProfilSpeicher&) = delete;
    ProfilSpeicher& operator=(const ProfilSpeicher&) = delete;

    // name: the record's profile file name (UTF-8). A relative name is looked up first in
    // entwurfsordner (the folder of the design file, when the document has one), then
    // relative to the working directory, so a profile beside its design is found wherever the
    // program was started. The file is read only when name differs from the last one (an
    // empty name always is): the name as typed is the key. A file that is missing or cannot
    // be used is reported once per name and gives a flat contour along the chord and no polars.
    ProfilDaten LeseProfil(const std::string& name, const std::string& entwurfsordner = {});

    std::int32_t m_AnzahlKontur1 = 0;
    std::int32_t m_AnzahlKontur2 = 0;
    std::int32_t m_AnzahlAuftrieb = 0;
    std::int32_t m_AnzahlWiderstand = 0;
    std::int32_t m_Ersatzprofil = 0;
    ProfilDaten m_Letzte;
    std::string m_Dateiname;

private:
    void LadeDatei(const std::string& name, const std::string& pfad);
    void SetzeErsatzprofil();

    Punktfeld m_Kontur1;
    Punktfeld m_Kontur2;
    Punktfeld m_Auftrieb;
    Punktfeld m_Widerstand;
};
