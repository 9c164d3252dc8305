// Any bytes read as a coordinate file and resampled must leave finite, ordered
// results within bounds (fuzz/Koordinatenpruefung.h has the checks).

#include "Koordinatenpruefung.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string befund = koordinatenpruefung::Pruefe(daten, groesse);
    if (!befund.empty()) {
        std::fprintf(stderr, "fuzz_koordinaten: %s\n", befund.c_str());
        std::abort();
    }
    return 0;
}
