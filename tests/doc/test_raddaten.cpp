// The record's file image and its name fields. Byte patterns are the IEEE 754 / two's
// complement little-endian encodings, written out by hand (checked with Python's struct.pack),
// so a wrong offset, a wrong byte order or a missed field shows as a byte mismatch.

#include "doc/RadDaten.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

using Bild = std::array<std::uint8_t, kRadDatenGroesse>;

// Overwrites part of the image in place. Nothing checks the range, so the offset plus the number
// of bytes must stay within kRadDatenGroesse.
void Setze(Bild& bild, std::size_t stelle, std::initializer_list<std::uint8_t> bytes) {
    std::copy(bytes.begin(), bytes.end(), bild.begin() + static_cast<std::ptrdiff_t>(stelle));
}

// Encodings: 0.5 = 00..e0 3f, 1.0 = 00..f0 3f, 1500.0 = 00 00 00 00 00 70 97 40,
// -2.75 = 00..06 c0, 3 = 03 00 00 00, 1 = 01 00 00 00, -123456789 = eb 32 a4 f8.
constexpr std::initializer_list<std::uint8_t> kHalb = {0, 0, 0, 0, 0, 0, 0xe0, 0x3f};
// 1.0 is 2^0, stored with the biased exponent 0x3ff and an empty mantissa, so just the last two of
// the eight little-endian bytes are nonzero.
constexpr std::initializer_list<std::uint8_t> kEins = {0, 0, 0, 0, 0, 0, 0xf0, 0x3f};

// The image starts zeroed and gets just the nonzero defaults. The offsets are literal numbers
// rather than taken from the record type, so a member that moves in the record makes the tests
// fail instead of moving the expectation with it.
Bild StandardBild() {
    Bild bild{};
    Setze(bild, 0, {'N', 'V', '/', 'Q', 'T', '/', '2', '.', 'X', 0});
    Setze(bild, 72, kHalb);
    Setze(bild, 112, kEins);
    Setze(bild, 208, {3, 0, 0, 0});
    Setze(bild, 236, {1, 0, 0, 0});
    Setze(bild, 240, {1, 0, 0, 0});
    Setze(bild, 360, kHalb);
    Setze(bild, 368, kHalb);
    return bild;
}

TEST(RadDatenBild, StandardDatenGebenDasBildEinesNeuenDokuments) {
    Bild bild{};
    bild.fill(0xAA); // every byte must be written, none left from before
    RadDatenInBytes(StandardRadDaten(), bild.data());
    Bild erwartet = StandardBild();
    // Comparing byte by byte reports each wrong offset, which points to the field concerned.
    for (std::size_t i = 0; i < kRadDatenGroesse; ++i) {
        EXPECT_EQ(bild[i], erwartet[i]) << "Byte " << i;
    }
    EXPECT_TRUE(KennungStimmt(StandardRadDaten()));
}

// Changes selected fields of the default image and reads it back as a record, the opposite
// direction to the test above. The doubles chosen are exact in binary, so plain equality is
// enough.
TEST(RadDatenBild, JedesZahlenfeldLiegtAnSeinerStelleInLittleEndian) {
    Bild bild = StandardBild();
    Setze(bild, 16, {0, 0, 0, 0, 0, 0x70, 0x97, 0x40}); // m_Leistung 1500
    Setze(bild, 24, {3, 0, 0, 0});                      // m_AnzahlFluegel 3
    Setze(bild, 200, {0xff, 0xff, 0xff, 0xff});         // m_Methode -1
    // -123456789 is 0xf8a432eb. Its four bytes all differ, so any swapped byte order gives another
    // number, which the -1 in m_Methode could not show.
    Setze(bild, 212, {0xeb, 0x32, 0xa4, 0xf8});         // m_GrossdruckOben
    Setze(bild, 272, {0, 0, 0, 0, 0, 0, 0x06, 0xc0});   // m_MaxY -2.75
    Setze(bild, 440, {1, 0, 0, 0});                     // m_SchnittSpeichern
    RadDaten d = RadDatenAusBytes(bild.data());
    EXPECT_EQ(d.m_Leistung, 1500.0);
    EXPECT_EQ(d.m_AnzahlFluegel, 3);
    EXPECT_EQ(d.m_SchnittPosition, 0.5);
    EXPECT_EQ(d.m_Massstab, 1.0);
    EXPECT_EQ(d.m_Methode, -1);
    EXPECT_EQ(d.m_AnzahlSchnitte, 3);
    EXPECT_EQ(d.m_GrossdruckOben, -123456789);
    EXPECT_EQ(d.m_Automatik, 1);
    EXPECT_EQ(d.m_NeuBerechnen, 1);
    EXPECT_EQ(d.m_MaxY, -2.75);
    EXPECT_EQ(d.m_EinbauwinkelLin, 0.5);
    EXPECT_EQ(d.m_FluegelbreiteLin, 0.5);
    EXPECT_EQ(d.m_SchnittSpeichern, 1);
    // No bytes were set for m_MinX, so it must still read as the zero of the blank image.
    EXPECT_EQ(d.m_MinX, 0.0);
}

// Any 480 bytes, reserved bytes, name tails and NaN patterns included, come back unchanged.
TEST(RadDatenBild, BeliebigeBytesKommenUnveraendertZurueck) {
    // The seed is fixed and the generator's sequence is laid down by the standard, so a failing
    // round can be repeated exactly.
    std::mt19937 zufall(20240611);
    for (int runde = 0; runde < 50; ++runde) {
        Bild ein{};
        for (auto& b : ein) {
            b = static_cast<std::uint8_t>(zufall());
        }
        Bild aus{};
        // The comparison is made on bytes and not on records, because a NaN field would compare
        // unequal even to itself.
        RadDatenInBytes(RadDatenAusBytes(ein.data()), aus.data());
        ASSERT_EQ(ein, aus) << "Runde " << runde;
    }
}

// ---------------------------------------------------------------------------------------------
// Name fields

TEST(RadDatenNamen, LesenWandeltWindows1252UndEndetAmNullbyte) {
    RadDaten d = StandardRadDaten();
    const char feld[] = "Fl\xfc"
                        "gel \x80.pro\0Rest";
    // sizeof counts all 18 bytes, including "Rest" behind the embedded zero. strlen would stop at
    // that zero, and the test would no longer show that reading ends there.
    std::memcpy(d.m_ProfilDatei, feld, sizeof feld);
    // 0xfc becomes ü and 0x80 becomes €. The second tells Windows-1252 from Latin-1, where 0x80 is
    // a control character.
    EXPECT_EQ(ProfilDateiName(d), "Flügel €.pro");
    EXPECT_EQ(SchnittDateiName(d), "");
}

TEST(RadDatenNamen, FeldOhneNullbyteWirdSicherGelesen) {
    RadDaten d = StandardRadDaten();
    // Fills the whole field and leaves no terminator. m_EinbauwinkelLin follows directly (280 + 80
    // = 360), so a read that ran on would pick up its 'b' bytes.
    std::memset(d.m_SchnittDatei, 'a', kNamenLaenge);
    std::memset(&d.m_EinbauwinkelLin, 'b', sizeof(double)); // must not leak into the name
    std::string name = SchnittDateiName(d);
    // The last byte of the field is not taken as part of the name: 80 stored characters give a
    // name of 79, which is also the longest one the setters accept.
    EXPECT_EQ(name, std::string(kNamenLaenge - 1, 'a'));
    RadDaten kopie = StandardRadDaten();
    EXPECT_TRUE(SetzeSchnittDatei(kopie, name)) << "a name read must be settable again";
}

struct NamensFall {
    // Becomes the suffix of the generated test's name, so it must be unique in the suite and hold
    // just characters that GoogleTest allows there.
    const char* name;
    std::string utf8;
    bool angenommen;
    std::string bytes; // the field's bytes up to the terminator when accepted
};

class RadDatenNamenSetzen : public testing::TestWithParam<NamensFall> {};

// Runs each case against both name fields, checking the raw bytes as well as the name read back.
TEST_P(RadDatenNamenSetzen, NimmtNurWasWindows1252InDasFeldPasst) {
    const NamensFall& fall = GetParam();
    for (bool profil : {true, false}) {
        SCOPED_TRACE(profil ? "m_ProfilDatei" : "m_SchnittDatei");
        RadDaten d = StandardRadDaten();
        char* feld = profil ? d.m_ProfilDatei : d.m_SchnittDatei;
        std::memset(feld, 'x', kNamenLaenge); // old content, to see what is zeroed
        std::vector<char> vorher(feld, feld + kNamenLaenge);

        bool ok = profil ? SetzeProfilDatei(d, fall.utf8) : SetzeSchnittDatei(d, fall.utf8);
        // A mismatch ends the test here, because the checks below depend on which outcome is
        // expected.
        ASSERT_EQ(ok, fall.angenommen);
        if (!ok) {
            EXPECT_EQ(std::vector<char>(feld, feld + kNamenLaenge), vorher)
                << "a refused name leaves the field as it was";
            continue;
        }
        // The expectation covers the whole field: "naca4412.pro" takes 12 bytes and the other 68
        // must be zero, so no 'x' of the old content may remain.
        std::vector<char> erwartet(kNamenLaenge, '\0');
        std::copy(fall.bytes.begin(), fall.bytes.end(), erwartet.begin());
        EXPECT_EQ(std::vector<char>(feld, feld + kNamenLaenge), erwartet)
            << "the name, then zeros to the end of the field";
        EXPECT_EQ(profil ? ProfilDateiName(d) : SchnittDateiName(d), fall.utf8);
    }
}

// The refused cases differ in their reason: 80 bytes leave no room for the terminator, the Greek
// and Chinese characters are valid UTF-8 without a Windows-1252 code, "a\xff" is not UTF-8 at all,
// and an embedded zero would cut the name short when read.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RadDatenNamenSetzen,
    testing::Values(
        NamensFall{"Ascii", "naca4412.pro", true, "naca4412.pro"}, NamensFall{"Leer", "", true, ""},
        NamensFall{"Umlaute", "Flügel_ß.pro", true, "Fl\xfcgel_\xdf.pro"},
        NamensFall{"EuroZeichen", "€", true, "\x80"},
        NamensFall{"NeunundsiebzigBytes", std::string(79, 'n'), true, std::string(79, 'n')},
        NamensFall{"AchtzigBytes", std::string(80, 'n'), false, ""},
        // One byte per character on disk: 79 umlauts fit although their UTF-8 is 158 bytes.
        NamensFall{"NeunundsiebzigUmlaute",
                   [] {
                       std::string s;
                       // Built in a loop because the string constructor can repeat just a single
                       // char, while ü takes two bytes in UTF-8.
                       for (int i = 0; i < 79; ++i) {
                           s += "ü";
                       }
                       return s;
                   }(),
                   true, std::string(79, '\xfc')},
        NamensFall{"GriechischNichtDarstellbar", "\xce\xa9.pro", false, ""},
        NamensFall{"ChinesischNichtDarstellbar", "\xe6\x97\xa5", false, ""},
        NamensFall{"UngueltigesUtf8", "a\xff", false, ""},
        NamensFall{"NullzeichenImNamen", std::string("a\0b", 3), false, ""}),
    [](const testing::TestParamInfo<NamensFall>& info) { return info.param.name; });

} // namespace
