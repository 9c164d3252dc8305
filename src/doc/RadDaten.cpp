/*
 * Converts the design record between its struct and the 480 bytes of a design file, makes the
 * record of a new document, and reads and sets the two name fields. Reading and writing both copy
 * the whole image first and then redo the numbers through one shared field list. Names pass
 * between UTF-8 and Windows-1252 through one pair of helpers.
 */
#include "doc/RadDaten.h"

#include "platform/Text.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <limits>
#include <optional>
#include <type_traits>

static_assert(std::numeric_limits<double>::is_iec559, "the file holds IEEE 754 doubles");
// The record is copied and filled with memcpy and memset, which is defined only for a trivially
// copyable type.
static_assert(std::is_trivially_copyable_v<RadDaten>);

namespace {

// Every numeric field with its offset. The copy of the whole image already places the
// character fields and the reserved bytes; numbers are then decoded from little-endian bytes
// one by one, so the same code is right on a big-endian host.
template <typename Daten, typename Feld> void JedeZahl(Daten& d, Feld&& f) {
    // A numeric field left out here would still come out right on a little-endian host, thanks to
    // the memcpy, but byte-swapped on a big-endian one. Daten is deduced as const or not, so
    // reading and writing share the list.
    f(d.m_Leistung, offsetof(RadDaten, m_Leistung));
    f(d.m_AnzahlFluegel, offsetof(RadDaten, m_AnzahlFluegel));
    f(d.m_Schnellaufzahl, offsetof(RadDaten, m_Schnellaufzahl));
    f(d.m_Windgeschwindigkeit, offsetof(RadDaten, m_Windgeschwindigkeit));
    f(d.m_Wirkungsgrad, offsetof(RadDaten, m_Wirkungsgrad));
    f(d.m_Anstellwinkel, offsetof(RadDaten, m_Anstellwinkel));
    f(d.m_Auftriebsbeiwert, offsetof(RadDaten, m_Auftriebsbeiwert));
    f(d.m_SchnittPosition, offsetof(RadDaten, m_SchnittPosition));
    f(d.m_Gleitzahl, offsetof(RadDaten, m_Gleitzahl));
    f(d.m_Nabe, offsetof(RadDaten, m_Nabe));
    f(d.m_VariationM3a, offsetof(RadDaten, m_VariationM3a));
    f(d.m_VariationM3b, offsetof(RadDaten, m_VariationM3b));
    f(d.m_Massstab, offsetof(RadDaten, m_Massstab));
    f(d.m_Methode, offsetof(RadDaten, m_Methode));
    f(d.m_OhneEntwurf, offsetof(RadDaten, m_OhneEntwurf));
    f(d.m_AnzahlSchnitte, offsetof(RadDaten, m_AnzahlSchnitte));
    f(d.m_GrossdruckOben, offsetof(RadDaten, m_GrossdruckOben));
    f(d.m_GrossdruckUnten, offsetof(RadDaten, m_GrossdruckUnten));
    f(d.m_GrossdruckWeiterOben, offsetof(RadDaten, m_GrossdruckWeiterOben));
    f(d.m_GrossdruckWeiterUnten, offsetof(RadDaten, m_GrossdruckWeiterUnten));
    f(d.m_TeilungX, offsetof(RadDaten, m_TeilungX));
    f(d.m_TeilungY, offsetof(RadDaten, m_TeilungY));
    f(d.m_Automatik, offsetof(RadDaten, m_Automatik));
    f(d.m_NeuBerechnen, offsetof(RadDaten, m_NeuBerechnen));
    f(d.m_MinX, offsetof(RadDaten, m_MinX));
    f(d.m_MaxX, offsetof(RadDaten, m_MaxX));
    f(d.m_MinY, offsetof(RadDaten, m_MinY));
    f(d.m_MaxY, offsetof(RadDaten, m_MaxY));
    f(d.m_EinbauwinkelLin, offsetof(RadDaten, m_EinbauwinkelLin));
    f(d.m_FluegelbreiteLin, offsetof(RadDaten, m_FluegelbreiteLin));
    f(d.m_SchnittSpeichern, offsetof(RadDaten, m_SchnittSpeichern));
}

// bit_cast needs equal sizes: a double goes through 64 bits, an int32 through 32.
template <typename T> using Bits = std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>;

template <typename T> T LeseLittleEndian(const std::uint8_t* p) {
    Bits<T> wert = 0;
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        // The lowest byte comes first: 2C 01 00 00 gives 0x2C + (0x01 << 8) = 300. The cast must
        // come before the shift, since a byte promotes only to int, too narrow for the upper bytes
        // of a double.
        wert |= static_cast<Bits<T>>(p[i]) << (8 * i);
    }
    return std::bit_cast<T>(wert);
}

template <typename T> void SchreibeLittleEndian(T zahl, std::uint8_t* p) {
    auto wert = std::bit_cast<Bits<T>>(zahl);
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        p[i] = static_cast<std::uint8_t>(wert >> (8 * i));
    }
}

std::string NameAlsUtf8(const char (&feld)[kNamenLaenge]) {
    return Cp1252NachUtf8(feld, kNamenLaenge - 1);
}

bool SetzeName(char (&feld)[kNamenLaenge], std::string_view utf8) {
    std::optional<std::string> bytes = Utf8NachCp1252(utf8);
    // A name of 79 bytes is the longest that fits, as the 80th holds the terminator. All checks
    // come before the first write, so a refused name leaves the field as it was.
    if (!bytes || bytes->size() >= kNamenLaenge || bytes->find('\0') != std::string::npos) {
        return false;
    }
    // Clearing first terminates the new name and leaves no tail of a longer old one.
    std::fill(std::begin(feld), std::end(feld), '\0');
    std::copy(bytes->begin(), bytes->end(), feld);
    return true;
}

} // namespace

RadDaten RadDatenAusBytes(const std::uint8_t* bytes) {
    RadDaten daten;
    // The caller must supply the full 480 bytes; no length is passed to check.
    std::memcpy(&daten, bytes, kRadDatenGroesse);
    JedeZahl(daten, [bytes](auto& feld, std::size_t stelle) {
        feld = LeseLittleEndian<std::remove_reference_t<decltype(feld)>>(bytes + stelle);
    });
    return daten;
}

void RadDatenInBytes(const RadDaten& daten, std::uint8_t* bytes) {
    // The copy must come before the numbers, or it would overwrite them with bytes in host order.
    std::memcpy(bytes, &daten, kRadDatenGroesse);
    JedeZahl(daten, [bytes](const auto& feld, std::size_t stelle) {
        SchreibeLittleEndian(feld, bytes + stelle);
    });
}

RadDaten StandardRadDaten() {
    RadDaten d;
    // Also sets the names, the reserved bytes and the fields not assigned below to zero, so no
    // undefined bytes reach a file.
    std::memset(&d, 0, sizeof d);
    std::memcpy(d.m_Kennung, kKennung, sizeof kKennung);
    d.m_Leistung = 0.0;
    d.m_Schnellaufzahl = 0.0;
    d.m_Windgeschwindigkeit = 0.0;
    d.m_Wirkungsgrad = 0.0;
    d.m_Anstellwinkel = 0.0;
    d.m_Auftriebsbeiwert = 0.0;
    d.m_SchnittPosition = 0.5;
    d.m_Gleitzahl = 0.0;
    d.m_Nabe = 0.0;
    d.m_VariationM3a = 0.0;
    d.m_VariationM3b = 0.0;
    // The section dialog refuses a scale of 0, so the default has to be above it.
    d.m_Massstab = 1.0;
    d.m_MinX = 0.0;
    d.m_MaxX = 0.0;
    d.m_MinY = 0.0;
    d.m_MaxY = 0.0;
    // The same 0.5 that the document puts in for a 0 read from a file, here and in the next field.
    d.m_EinbauwinkelLin = 0.5;
    d.m_FluegelbreiteLin = 0.5;
    d.m_AnzahlSchnitte = 3;
    d.m_Automatik = 1;
    d.m_NeuBerechnen = 1;
    return d;
}

bool KennungStimmt(const RadDaten& daten) {
    // The terminating zero is compared too, so a longer text with the same beginning does not
    // match.
    return std::memcmp(daten.m_Kennung, kKennung, sizeof kKennung) == 0;
}

std::string ProfilDateiName(const RadDaten& daten) {
    return NameAlsUtf8(daten.m_ProfilDatei);
}

std::string SchnittDateiName(const RadDaten& daten) {
    return NameAlsUtf8(daten.m_SchnittDatei);
}

bool SetzeProfilDatei(RadDaten& daten, std::string_view utf8) {
    return SetzeName(daten.m_ProfilDatei, utf8);
}

bool SetzeSchnittDatei(RadDaten& daten, std::string_view utf8) {
    return SetzeName(daten.m_SchnittDatei, utf8);
}
