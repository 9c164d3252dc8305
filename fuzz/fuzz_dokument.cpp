// Opens any bytes as a design file, saves the design and opens the saved file again. Traps when
// the saved file is not a design of exactly 480 bytes, when a design that was read loses any of
// its bytes other than the ones the load and store rules set, or when the reopened design
// differs from the saved one.

#include "doc/RuvekDoc.h"
#include "platform/SkriptMeldungen.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

void Pruefe(bool bedingung) {
    if (!bedingung) {
        __builtin_trap();
    }
}

// A folder of its own for the two files; kept in a plain array so that it still exists when
// the exit handler (libFuzzer ends with exit()) removes the folder.
char gOrdner[] = "/tmp/ruvek-fuzz-XXXXXX";

std::string Ordner() {
    static const bool angelegt = [] {
        if (::mkdtemp(gOrdner) == nullptr) {
            std::abort();
        }
        std::atexit([] {
            ::unlink((std::string(gOrdner) + "/ein.rvk").c_str());
            ::unlink((std::string(gOrdner) + "/aus.rvk").c_str());
            ::rmdir(gOrdner);
        });
        return true;
    }();
    (void)angelegt;
    return gOrdner;
}

void Schreibe(const std::string& pfad, const std::uint8_t* daten, std::size_t n) {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(n));
}

Bytes Lies(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

void SetzeInt32(Bytes& bild, std::size_t stelle, std::int32_t wert) {
    for (std::size_t i = 0; i < 4; ++i) {
        bild[stelle + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(wert) >> (8 * i));
    }
}

bool IstNull(const Bytes& bild, std::size_t stelle) {
    // +0.0 and -0.0 both compare equal to 0.0: every bit but the sign is zero.
    for (std::size_t i = 0; i < 7; ++i) {
        if (bild[stelle + i] != 0) {
            return false;
        }
    }
    return (bild[stelle + 7] & 0x7F) == 0;
}

// What a design read from bild must look like once it is saved again.
Bytes ErwartetNachLaden(const std::uint8_t* daten) {
    Bytes bild(daten, daten + kRadDatenGroesse);
    SetzeInt32(bild, 236, 1); // m_Automatik
    SetzeInt32(bild, 240, 1); // m_NeuBerechnen
    const std::uint8_t halb[8] = {0, 0, 0, 0, 0, 0, 0xe0, 0x3f};
    for (std::size_t stelle : {std::size_t{360}, std::size_t{368}}) {
        if (IstNull(bild, stelle)) {
            std::memcpy(bild.data() + stelle, halb, 8);
        }
    }
    SetzeInt32(bild, 440, 0); // m_SchnittSpeichern
    return bild;
}

Bytes Bild(const RadDaten& daten) {
    Bytes bild(kRadDatenGroesse);
    RadDatenInBytes(daten, bild.data());
    return bild;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t n) {
    // The flush to the disk would take nearly all of the time; the files are thrown away.
    CDocument::SetzeSpeichernOhneSync(true);
    const std::string ein = Ordner() + "/ein.rvk";
    const std::string aus = Ordner() + "/aus.rvk";
    Schreibe(ein, daten, n);

    CSkriptMeldungen meldungen;
    const bool lesbar = n >= kRadDatenGroesse && std::memcmp(daten, kKennung, sizeof kKennung) == 0;

    CRuvekDoc doc;
    Pruefe(doc.DateiOeffnen(ein));
    Pruefe(meldungen.Texte().size() == (lesbar ? 0U : 1U));
    Pruefe(doc.GetPathName() == (lesbar ? ein : std::string()));
    Pruefe(!doc.IsModified());

    Pruefe(doc.DateiSpeichern(aus));
    const Bytes gespeichert = Lies(aus);
    Pruefe(gespeichert.size() == kRadDatenGroesse);
    Pruefe(std::memcmp(gespeichert.data(), kKennung, sizeof kKennung) == 0);
    Pruefe(gespeichert == (lesbar ? ErwartetNachLaden(daten) : Bild(StandardRadDaten())));

    CRuvekDoc wieder;
    meldungen.Leere();
    Pruefe(wieder.DateiOeffnen(aus));
    Pruefe(meldungen.Texte().empty());
    Pruefe(Bild(wieder.m_Daten) == Bild(doc.m_Daten));
    return 0;
}
