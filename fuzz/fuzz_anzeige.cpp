// Draws every display of a design and its profile, both made from the input, on the recording
// surface, and stops with the finding when a drawing receives a number or coordinate that no
// sound design gives it (fuzz/Anzeigepruefung.h has the input layout and the checks).
//
// RUVEK_FUZZ_BEFUND=TEXT stops only on findings that contain TEXT, so that -minimize_crash
// keeps reducing the finding it started from instead of moving on to another kind.

#include "Anzeigepruefung.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n) {
    // One scratch folder for the whole process, removed when libFuzzer exits.
    static anzeigepruefung::Anzeigepruefung pruefung;
    static const char* const nur = std::getenv("RUVEK_FUZZ_BEFUND");
    const std::string befund = pruefung.Pruefe(daten, n);
    if (!befund.empty() && (nur == nullptr || befund.find(nur) != std::string::npos)) {
        std::fprintf(stderr, "fuzz_anzeige: %s\n", befund.c_str());
        std::abort();
    }
    return 0;
}
