// Any bytes read as a polar file, chosen and extended must leave finite, ordered
// results within bounds (fuzz/Polarpruefung.h has the checks).

#include "Polarpruefung.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    const std::string befund = polarpruefung::Pruefe(daten, groesse);
    if (!befund.empty()) {
        std::fprintf(stderr, "fuzz_polare: %s\n", befund.c_str());
        std::abort();
    }
    return 0;
}
