// Any file content read as a profile must leave finite tables, finite lookups and counts
// within bounds (fuzz/Profilpruefung.h has the checks).

#include "Profilpruefung.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static const std::string pfad = "/tmp/ruvek-fuzz-profil-" + std::to_string(getpid());
    static const bool aufgeraeumt = [] {
        std::atexit([] { std::remove(pfad.c_str()); });
        return true;
    }();
    (void)aufgeraeumt;
    const std::string befund = profilpruefung::Pruefe(daten, groesse, pfad);
    if (!befund.empty()) {
        std::fprintf(stderr, "fuzz_profil: %s\n", befund.c_str());
        std::abort();
    }
    return 0;
}
