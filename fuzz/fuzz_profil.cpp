// Any file content read as a profile must leave finite tables, finite lookups and counts
// within bounds (fuzz/Profilpruefung.h has the checks).

#include "Profilpruefung.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    // Under TMPDIR, which scripts/fuzz points at a memory file system: rewriting a file on a
    // disk file system can flush it on every close.
    static const std::string pfad =
        (std::filesystem::temp_directory_path() / ("ruvek-fuzz-profil-" + std::to_string(getpid())))
            .string();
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
