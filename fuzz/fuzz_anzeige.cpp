// Draws every display of a design and its profile, both made from the input, on the recording
// surface, and stops with the finding when a drawing receives a number or coordinate that no
// sound design gives it (fuzz/Anzeigepruefung.h has the input layout and the checks).
//
// RUVEK_FUZZ_BEFUND=TEXT stops only on findings that contain TEXT, so that -minimize_crash
// keeps reducing the finding it started from instead of moving on to another kind.

#include "Anzeigepruefung.h"

#include "doc/RadDaten.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

// About a thousand sections on the blade drawing take seconds under the sanitizers and draw what
// a few dozen draw, only more often; the fuzzer's inputs ask for at most this many, so that its
// time goes into other inputs. The stored regression inputs are drawn as they are.
constexpr std::int32_t kHoechsteSchnitte = 64;

std::vector<std::uint8_t> MitBegrenztenSchnitten(const std::uint8_t* daten, std::size_t n) {
    std::vector<std::uint8_t> eingabe(daten, daten + n);
    const std::size_t stelle = anzeigepruefung::kSteuerbytes + offsetof(RadDaten, m_AnzahlSchnitte);
    std::int32_t schnitte = 0;
    if (n >= stelle + sizeof schnitte) {
        std::memcpy(&schnitte, eingabe.data() + stelle, sizeof schnitte);
        if (schnitte > kHoechsteSchnitte) {
            schnitte = kHoechsteSchnitte;
            std::memcpy(eingabe.data() + stelle, &schnitte, sizeof schnitte);
        }
    }
    return eingabe;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n) {
    // One scratch folder for the whole process, removed when libFuzzer exits.
    static anzeigepruefung::Anzeigepruefung pruefung;
    static const char* const nur = std::getenv("RUVEK_FUZZ_BEFUND");
    const std::vector<std::uint8_t> eingabe = MitBegrenztenSchnitten(daten, n);
    // An empty vector may hand out no address at all; libFuzzer's own pointer is always one.
    const std::string befund = pruefung.Pruefe(eingabe.empty() ? daten : eingabe.data(), n);
    if (!befund.empty() && (nur == nullptr || befund.find(nur) != std::string::npos)) {
        std::fprintf(stderr, "fuzz_anzeige: %s\n", befund.c_str());
        std::abort();
    }
    return 0;
}
