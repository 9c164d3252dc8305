// The design document end to end through its files: the store and load rules, files that are
// no design, and the titles. Expected file images are written out byte by byte (little-endian
// IEEE 754 / int32 encodings, checked with Python's struct.pack), independent of the codec.

#include "doc/RuvekDoc.h"
#include "platform/SkriptMeldungen.h"

#include "Testhilfen.h"

#include <gtest/gtest.h>

#include <memory>

#include <array>
#include <atomic>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// Compared as a whole, so the wording and the position of the line break both count.
const std::string kFalschesFormat =
    "Datei kann nicht gelesen werde, da falsches Format !\n(Wahrscheinlich wurde die Datei mit "
    "einer veralteten NORVALT-Version erstellt.)";

// Accepts any sequence that std::begin and std::end work on. The target is overwritten and never
// grown, so the bytes must fit behind the offset.
template <typename Folge> void Setze(Bytes& bild, std::size_t stelle, const Folge& bytes) {
    std::copy(std::begin(bytes), std::end(bytes),
              bild.begin() + static_cast<std::ptrdiff_t>(stelle));
}
// A braced list cannot be deduced as Folge, hence this overload. The explicit template argument
// selects the template above; a plain call would pick this function again and recurse without end.
void Setze(Bytes& bild, std::size_t stelle, std::initializer_list<std::uint8_t> bytes) {
    Setze<std::initializer_list<std::uint8_t>>(bild, stelle, bytes);
}

using Double = std::array<std::uint8_t, 8>;
constexpr Double kHalb = {0, 0, 0, 0, 0, 0, 0xe0, 0x3f};
// 0.25 is 2^-2 with the biased exponent 0x3fd, which puts d0 3f in the last two bytes.
constexpr Double kViertel = {0, 0, 0, 0, 0, 0, 0xd0, 0x3f};
// The file form of 0.0, the one value that loading replaces in the two Lin fields.
constexpr Double kNull = {0, 0, 0, 0, 0, 0, 0, 0};
constexpr std::array<std::uint8_t, 4> kEins32 = {1, 0, 0, 0};

// The file a new document gives when it is saved at once.
Bytes NeuesDokumentBild() {
    // Fields not set below are expected to be zero, including the reserved bytes and the rest of
    // both name fields.
    Bytes bild(480, 0);
    Setze(bild, 0, {'N', 'V', '/', 'Q', 'T', '/', '2', '.', 'X', 0});
    Setze(bild, 72, kHalb);                           // m_SchnittPosition
    Setze(bild, 112, {0, 0, 0, 0, 0, 0, 0xf0, 0x3f}); // m_Massstab 1.0
    Setze(bild, 208, {3, 0, 0, 0});                   // m_AnzahlSchnitte
    Setze(bild, 236, kEins32);                        // m_Automatik
    Setze(bild, 240, kEins32);                        // m_NeuBerechnen
    Setze(bild, 360, kHalb);                          // m_EinbauwinkelLin
    Setze(bild, 368, kHalb);                          // m_FluegelbreiteLin
    return bild;
}

// The running number of a new document's title "RuvekN", or 0 when the title is not of that form.
int LaufendeNummer(const std::string& titel) {
    const std::string kVorlage = "Ruvek";
    // "Ruvek12" passes, while "Ruvek", "Ruvek01" and "Ruvek1.rvk" give 0. The limit of six digits
    // also keeps std::stoi below from overflowing.
    if (titel.rfind(kVorlage, 0) != 0 || titel.size() == kVorlage.size() ||
        titel.size() > kVorlage.size() + 6 || titel[kVorlage.size()] == '0' ||
        titel.find_first_not_of("0123456789", kVorlage.size()) != std::string::npos) {
        return 0;
    }
    return std::stoi(titel.substr(kVorlage.size()));
}

// Byte identity is the point: the record has no padding, and NaN patterns must compare too.
bool GleicheDaten(const RadDaten& a, const RadDaten& b) {
    return std::memcmp(&a, &b, sizeof a) == 0; // NOLINT(bugprone-suspicious-memory-comparison)
}

// Gives each test its own temporary folder and records what the documents report to the outside:
// paths for the recent-file list in m_Zuletzt and messages in m_Meldungen.
class RuvekDocTest : public testing::Test {
protected:
    void SetUp() override {
        m_Temp = std::make_unique<testhilfen::Temporaerordner>("ruvek-doc");
        m_Ordner = m_Temp->Pfad();
        // The handler belongs to the class CDocument and not to one document, so it receives the
        // reports of all documents a test creates. It captures this fixture and must not outlive
        // it.
        CDocument::SetzeZuletztHandler(
            [this](const std::string& pfad) { m_Zuletzt.push_back(pfad); });
    }
    void TearDown() override {
        // Removed before the fixture goes away; otherwise a document of a later test could call
        // into a destroyed object.
        CDocument::SetzeZuletztHandler(nullptr);
        m_Temp.reset();
    }

    [[nodiscard]] std::string Pfad(const std::string& name) const {
        return (m_Ordner / name).string();
    }

    // Replaces any existing content. The stream is closed on return, so a document can open the
    // file right afterwards and find it complete.
    static void Schreibe(const std::string& pfad, const Bytes& bytes) {
        std::ofstream aus(pfad, std::ios::binary);
        aus.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
    }
    // istreambuf_iterator delivers the raw bytes without skipping whitespace. A missing file gives
    // an empty result, just like an empty one.
    static Bytes Lies(const std::string& pfad) {
        std::ifstream ein(pfad, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), {}};
    }

    std::unique_ptr<testhilfen::Temporaerordner> m_Temp;
    fs::path m_Ordner;
    // In the order reported, so comparing with a one-element vector also excludes a second report.
    std::vector<std::string> m_Zuletzt;
    CSkriptMeldungen m_Meldungen;
};

// Follows one document from unnamed to saved: the save must bind the path, derive the title from
// it, clear the modified flag and report the path once, all without a message.
TEST_F(RuvekDocTest, NeuesDokumentSofortGespeichertGibtDasStandardbild) {
    CRuvekDoc doc;
    ASSERT_TRUE(doc.DateiNeu());
    EXPECT_TRUE(doc.GetPathName().empty());
    EXPECT_FALSE(doc.IsModified());
    std::string pfad = Pfad("windrad.rvk");
    ASSERT_TRUE(doc.DateiSpeichern(pfad));

    EXPECT_EQ(Lies(pfad), NeuesDokumentBild());
    EXPECT_EQ(doc.GetPathName(), pfad);
    EXPECT_EQ(doc.GetTitle(), "windrad.rvk") << "the drawings print the name without folder";
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(m_Zuletzt, std::vector<std::string>{pfad});
    EXPECT_TRUE(m_Meldungen.Texte().empty());
}

TEST_F(RuvekDocTest, NeueDokumenteHeissenRuvekMitLaufenderNummer) {
    CRuvekDoc a;
    CRuvekDoc b;
    ASSERT_TRUE(a.DateiNeu());
    ASSERT_TRUE(b.DateiNeu());
    // The first number is not assumed, because other documents in the same process may already
    // have taken some. Just a valid form and a step of one are required.
    int nummer = LaufendeNummer(a.GetTitle());
    ASSERT_GT(nummer, 0) << a.GetTitle();
    EXPECT_EQ(b.GetTitle(), "Ruvek" + std::to_string(nummer + 1));
}

TEST_F(RuvekDocTest, SpeichernSetztAutomatikNeuBerechnenUndKennung) {
    CRuvekDoc doc;
    ASSERT_TRUE(doc.DateiNeu());
    doc.m_Daten.m_Automatik = 0;
    doc.m_Daten.m_NeuBerechnen = 0;
    // Index 8 is the 'X' of the signature. Written out unchanged, the 'Y' would give a file that
    // the next open refuses as foreign.
    doc.m_Daten.m_Kennung[8] = 'Y';
    // Without this the check at the end, that saving clears the flag, would not depend on the
    // save.
    doc.SetModifiedFlag();
    std::string pfad = Pfad("a.rvk");
    ASSERT_TRUE(doc.DateiSpeichern(pfad));

    // All three altered fields must be back at their defaults in the file; the checks after this
    // one ask the same of the record in memory.
    EXPECT_EQ(Lies(pfad), NeuesDokumentBild());
    EXPECT_EQ(doc.m_Daten.m_Automatik, 1) << "the open document ranges automatically again";
    EXPECT_EQ(doc.m_Daten.m_NeuBerechnen, 1);
    EXPECT_TRUE(KennungStimmt(doc.m_Daten));
    EXPECT_FALSE(doc.IsModified());
}

struct LinFall {
    const char* name;
    Double inDatei;
    double erwartet;
};

// Uses WithParamInterface because RuvekDocTest is already a testing::Test; TestWithParam would
// bring in that base a second time.
class RuvekDocLaden : public RuvekDocTest, public testing::WithParamInterface<LinFall> {};

TEST_P(RuvekDocLaden, LadenErsetztNurNullDurchEinHalbUndSetztDieSchalter) {
    Bytes bild = NeuesDokumentBild();
    // Both switches are off and m_SchnittSpeichern is on in the file, the opposite of what must
    // hold after loading, so each rule has something to change.
    Setze(bild, 236, {0, 0, 0, 0});
    Setze(bild, 240, {0, 0, 0, 0});
    Setze(bild, 360, GetParam().inDatei);
    Setze(bild, 368, GetParam().inDatei);
    Setze(bild, 440, kEins32); // m_SchnittSpeichern
    std::string pfad = Pfad("lin.rvk");
    Schreibe(pfad, bild);

    CRuvekDoc doc;
    ASSERT_TRUE(doc.DateiOeffnen(pfad));
    // Exact equality is intended: with a tolerance, the smallest subnormal could not be told from
    // zero.
    EXPECT_EQ(doc.m_Daten.m_EinbauwinkelLin, GetParam().erwartet);
    EXPECT_EQ(doc.m_Daten.m_FluegelbreiteLin, GetParam().erwartet);
    EXPECT_EQ(doc.m_Daten.m_Automatik, 1);
    EXPECT_EQ(doc.m_Daten.m_NeuBerechnen, 1);
    EXPECT_EQ(doc.m_Daten.m_SchnittSpeichern, 0)
        << "an export is written only when asked for in this run";
    EXPECT_EQ(doc.GetPathName(), pfad);
    EXPECT_EQ(doc.GetTitle(), "lin.rvk");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(m_Zuletzt, std::vector<std::string>{pfad});
    EXPECT_TRUE(m_Meldungen.Texte().empty());
}

// The third case rules out a test against a small threshold: 0.0 becomes 0.5, but even the
// smallest number above it has to stay.
INSTANTIATE_TEST_SUITE_P(
    Faelle, RuvekDocLaden,
    testing::Values(LinFall{"NullWirdEinHalb", kNull, 0.5},
                    LinFall{"EinViertelBleibt", kViertel, 0.25},
                    // 2^-1074, the smallest subnormal: not equal to 0.0
                    LinFall{"KleinsteZahlBleibt", Double{1, 0, 0, 0, 0, 0, 0, 0},
                            4.9406564584124654e-324}),
    [](const testing::TestParamInfo<LinFall>& info) { return info.param.name; });

// ---------------------------------------------------------------------------------------------
// Files that hold no design

struct UnlesbarFall {
    const char* name;
    Bytes inhalt;
};

// Full length and a single wrong signature byte, so the signature alone must decide.
Bytes MitFremderKennung() {
    Bytes b = NeuesDokumentBild();
    b[8] = 'Y';
    Setze(b, 16, {0, 0, 0, 0, 0, 0x70, 0x97, 0x40}); // m_Leistung 1500: must not survive
    return b;
}

// Meant for n up to 480. A larger n would append zeros and give a longer file that still holds a
// complete record.
Bytes Anfang(std::size_t n) {
    Bytes b = NeuesDokumentBild();
    b.resize(n);
    return b;
}

class RuvekDocUnlesbar : public RuvekDocTest, public testing::WithParamInterface<UnlesbarFall> {};

TEST_P(RuvekDocUnlesbar, MeldetFormatUndOeffnetUnbenanntMitStandardwerten) {
    std::string alt = Pfad("alt.rvk");
    std::string pfad = Pfad("fremd.rvk");
    Schreibe(pfad, GetParam().inhalt);

    // A document that was bound to another file and edited, to see that everything resets.
    CRuvekDoc doc;
    ASSERT_TRUE(doc.DateiNeu());
    ASSERT_TRUE(doc.DateiSpeichern(alt));
    doc.m_Daten.m_Leistung = 750.0;
    doc.SetModifiedFlag();
    // The save above has reported its own path; after clearing, the list shows just what the open
    // adds.
    m_Zuletzt.clear();
    std::string titelVorher = doc.GetTitle();

    ASSERT_TRUE(doc.DateiOeffnen(pfad)) << "the open counts as successful";
    EXPECT_EQ(m_Meldungen.Texte(), std::vector<std::string>{kFalschesFormat});
    // Compares the entire record, so neither the 750 set above nor the 1500 in the foreign file
    // may remain.
    EXPECT_TRUE(GleicheDaten(doc.m_Daten, StandardRadDaten())) << "a default design";
    EXPECT_TRUE(doc.GetPathName().empty()) << "a later save must ask for a name";
    EXPECT_GT(LaufendeNummer(doc.GetTitle()), 0) << doc.GetTitle();
    EXPECT_NE(doc.GetTitle(), titelVorher);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(m_Zuletzt.empty()) << "an unreadable file is no recent file";
    EXPECT_EQ(Lies(pfad), GetParam().inhalt) << "the file is left alone";
}

// NurDieKennung and EinByteZuKurz carry an intact signature, so their length alone must get them
// refused. 479 bytes is the closest case below a full record.
INSTANTIATE_TEST_SUITE_P(Faelle, RuvekDocUnlesbar,
                         testing::Values(UnlesbarFall{"FremdeKennung", MitFremderKennung()},
                                         UnlesbarFall{"LeereDatei", {}},
                                         UnlesbarFall{"EinByte", Anfang(1)},
                                         UnlesbarFall{"NurDieKennung", Anfang(10)},
                                         UnlesbarFall{"EinByteZuKurz", Anfang(479)}),
                         [](const testing::TestParamInfo<UnlesbarFall>& info) {
                             return info.param.name;
                         });

TEST_F(RuvekDocTest, LeereDateiGiltAuchNachEinemGelesenenEntwurfAlsFremd) {
    // The previous record has the right signature; an empty file must not inherit it.
    std::string gut = Pfad("gut.rvk");
    std::string leer = Pfad("leer.rvk");
    Bytes bild = NeuesDokumentBild();
    Setze(bild, 16, {0, 0, 0, 0, 0, 0x70, 0x97, 0x40});
    Schreibe(gut, bild);
    Schreibe(leer, {});
    CRuvekDoc doc;
    // The same document object is used for both opens, since a fresh one would have no earlier
    // record to inherit from.
    ASSERT_TRUE(doc.DateiOeffnen(gut));
    ASSERT_EQ(doc.m_Daten.m_Leistung, 1500.0);
    ASSERT_TRUE(doc.DateiOeffnen(leer));
    // The list was not cleared in between, so a single entry also proves that opening the good
    // file raised no message.
    EXPECT_EQ(m_Meldungen.Texte(), std::vector<std::string>{kFalschesFormat});
    EXPECT_TRUE(GleicheDaten(doc.m_Daten, StandardRadDaten()));
}

TEST_F(RuvekDocTest, DateiDieNichtGeoeffnetWerdenKannLaesstDasDokumentUnveraendert) {
    CRuvekDoc doc;
    ASSERT_TRUE(doc.DateiNeu());
    std::string alt = Pfad("alt.rvk");
    ASSERT_TRUE(doc.DateiSpeichern(alt));
    doc.m_Daten.m_Leistung = 750.0;
    doc.SetModifiedFlag();
    // A copy with the unsaved 750 in it: after a failed open the user's edits must still be there,
    // byte for byte.
    const RadDaten vorher = doc.m_Daten;
    m_Zuletzt.clear();

    // One path does not exist, the other is a folder. The folder matters because on Linux opening
    // one for reading can succeed and just the read fails, which must not be taken for a file with
    // a wrong format.
    for (const std::string& pfad : {Pfad("fehlt.rvk"), m_Ordner.string()}) {
        SCOPED_TRACE(pfad);
        // Cleared in each round so that the count of one below applies to this path alone.
        m_Meldungen.Leere();
        EXPECT_FALSE(doc.DateiOeffnen(pfad));
        ASSERT_EQ(m_Meldungen.Texte().size(), 1U);
        // rfind with position 0 matches just at the start, so the text must begin this way while
        // whatever follows stays open.
        EXPECT_EQ(
            m_Meldungen.Texte()[0].rfind("Die Datei " + pfad + " kann nicht geöffnet werden.", 0),
            0U)
            << m_Meldungen.Texte()[0];
        EXPECT_TRUE(GleicheDaten(doc.m_Daten, vorher));
        EXPECT_EQ(doc.GetPathName(), alt);
        EXPECT_EQ(doc.GetTitle(), "alt.rvk");
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(m_Zuletzt.empty());
    }
}

TEST_F(RuvekDocTest, LaengereDateiWirdAusIhrenErsten480BytesGelesen) {
    Bytes bild = NeuesDokumentBild();
    Setze(bild, 16, {0, 0, 0, 0, 0, 0x70, 0x97, 0x40}); // m_Leistung 1500
    Bytes lang = bild;
    // 480 + 1000 bytes; the tail is not zero, so it would show if it reached the record.
    lang.insert(lang.end(), 1000, 0x5A);
    std::string pfad = Pfad("lang.rvk");
    Schreibe(pfad, lang);
    // Make it huge without using the disk (a sparse tail): a file read whole would not fit in
    // memory. Where the file system refuses, the 1480 bytes still show the rule.
    std::error_code ec;
    // This overload reports failure through ec instead of throwing. The result is not looked at,
    // because the test holds for either size. 1 << 40 bytes is 1 TiB.
    fs::resize_file(pfad, std::uintmax_t{1} << 40, ec);

    CRuvekDoc doc;
    ASSERT_TRUE(doc.DateiOeffnen(pfad));
    EXPECT_TRUE(m_Meldungen.Texte().empty());
    EXPECT_EQ(doc.m_Daten.m_Leistung, 1500.0);
    // A longer file counts as a normal design and stays bound to its path, unlike one that is too
    // short.
    EXPECT_EQ(doc.GetPathName(), pfad);
}

// Loading and saving may change just the fields the rules name. Everything else, even bytes
// without a meaning for the program, has to pass through unchanged.
TEST_F(RuvekDocTest, GelesenUndGespeichertBleibenReserveUndNamensrestErhalten) {
    std::mt19937 zufall(4711);
    Bytes bild(480);
    for (auto& b : bild) {
        b = static_cast<std::uint8_t>(zufall());
    }
    // Random bytes would hardly ever form the signature, and without it the file would be replaced
    // by a default design.
    Setze(bild, 0, {'N', 'V', '/', 'Q', 'T', '/', '2', '.', 'X', 0});
    // The name ends at byte 125, so bytes 126 to 199 are the random rest of the field that must
    // survive.
    Setze(bild, 120, {'p', '.', 'p', 'r', 'o', 0}); // names end early; the rest is arbitrary
    Setze(bild, 280, {'s', 0});
    Setze(bild, 360, kViertel); // nonzero, so the load keeps them
    Setze(bild, 368, kHalb);
    std::string ein = Pfad("ein.rvk");
    std::string aus = Pfad("aus.rvk");
    Schreibe(ein, bild);

    CRuvekDoc doc;
    ASSERT_TRUE(doc.DateiOeffnen(ein));
    EXPECT_EQ(ProfilDateiName(doc.m_Daten), "p.pro");
    // Saved without touching the record, so any difference between the two files comes from
    // loading or saving.
    ASSERT_TRUE(doc.DateiSpeichern(aus));

    Bytes erwartet = bild;
    // The expected file is the input with just these three fields replaced: two set by the rules
    // for the switches, one cleared by the load.
    Setze(erwartet, 236, kEins32);      // m_Automatik forced
    Setze(erwartet, 240, kEins32);      // m_NeuBerechnen forced
    Setze(erwartet, 440, {0, 0, 0, 0}); // m_SchnittSpeichern cleared on load
    Bytes gespeichert = Lies(aus);
    // Checked first because the loop below indexes 480 bytes of the file read back.
    ASSERT_EQ(gespeichert.size(), 480U);
    for (std::size_t i = 0; i < 480; ++i) {
        EXPECT_EQ(gespeichert[i], erwartet[i]) << "Byte " << i;
    }
}

TEST_F(RuvekDocTest, FehlgeschlagenesSpeichernLaesstDokumentGeaendert) {
    std::string pfad = Pfad("windrad.rvk");
    // The target path is taken by a folder, so no file can be written under this name, whatever
    // rights the user running the test has.
    fs::create_directory(pfad); // a folder in the way
    CRuvekDoc doc;
    ASSERT_TRUE(doc.DateiNeu());
    // Remembered because a failed save must leave the document unnamed, with its running-number
    // title, and still modified.
    std::string titel = doc.GetTitle();
    doc.SetModifiedFlag();
    EXPECT_FALSE(doc.DateiSpeichern(pfad));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.GetPathName().empty());
    EXPECT_EQ(doc.GetTitle(), titel);
    EXPECT_TRUE(m_Zuletzt.empty());
    ASSERT_EQ(m_Meldungen.Texte().size(), 1U);
    // Searched anywhere in the text, so what stands before the file name, such as its folder, is
    // not fixed here.
    EXPECT_NE(m_Meldungen.Texte()[0].find("windrad.rvk kann nicht gespeichert werden."),
              std::string::npos)
        << m_Meldungen.Texte()[0];
    // The failed save must not have removed or replaced what was in its way.
    EXPECT_TRUE(fs::is_directory(pfad));
}

} // namespace
