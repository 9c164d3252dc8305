/*
 * Takes a snapshot of a file's identity, size and modification time with one stat() call, so that
 * two snapshots can be compared.
 */
#include "platform/Dateistand.h"

#include <sys/stat.h>

Dateistand StandDerDatei(const std::string& pfad) {
    Dateistand stand;
    struct stat info {};
    if (pfad.empty() || ::stat(pfad.c_str(), &info) != 0) {
        return stand;
    }
    stand.m_Vorhanden = true;
    stand.m_Geraet = static_cast<std::uint64_t>(info.st_dev);
    stand.m_Knoten = static_cast<std::uint64_t>(info.st_ino);
    stand.m_Groesse = static_cast<std::int64_t>(info.st_size);
    // Seconds and nanoseconds become one number: 2 s and 5 ns give 2000000005.
    stand.m_ZeitNs = static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1000000000 +
                     static_cast<std::int64_t>(info.st_mtim.tv_nsec);
    return stand;
}
