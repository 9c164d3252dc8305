#pragma once

// Which file a name reaches and how it stood when it was read: computed results keep it, so
// that a file replaced or edited since (under the same name) is seen as another.

#include <cstdint>
#include <string>

struct Dateistand {
    bool m_Vorhanden = false;
    std::uint64_t m_Geraet = 0;
    std::uint64_t m_Knoten = 0;
    std::int64_t m_Groesse = 0;
    std::int64_t m_ZeitNs = 0; // last modification, ns since the epoch

    bool operator==(const Dateistand&) const = default;
};

// The state of the file pfad leads to (links followed); m_Vorhanden false when there is none.
Dateistand StandDerDatei(const std::string& pfad);
