// The exchange between a dialog's values and its edit texts: both directions through one
// exchange function, the first refusal, and values kept when a text comes back unchanged.

#include "platform/Datenaustausch.h"
#include "platform/Feldtext.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

// The tests fill this aggregate by position, as in {0.1f, 7, "Rad", "n"}, so reordering the
// members changes what they set.
struct Werte {
    float m_Zahl = 0;
    std::int32_t m_Anzahl = 0;
    std::string m_Name;
    std::string m_Notiz;
};

// These numbers are the keys in Feldtexte and come back as m_Feld in a refusal, so they must
// differ from each other.
constexpr int kZahl = 1;
constexpr int kAnzahl = 2;
constexpr int kName = 3;
constexpr int kNotiz = 4;

// FuelleFelder and LiesFelder both run this one function, the first to write texts and the second
// to read them. The order of the calls decides which refusal is reported when several fields are
// wrong.
void Tausche(CDatenaustausch& dx, Werte& w) {
    dx.Zahl(kZahl, w.m_Zahl);
    dx.Ganzzahl(kAnzahl, w.m_Anzahl);
    // Has to follow Ganzzahl for the same field, because it checks the number which that call has
    // just read.
    dx.GanzzahlZwischen(kAnzahl, w.m_Anzahl, 1, 100);
    dx.Name(kName, w.m_Name, 5);
    dx.Text(kNotiz, w.m_Notiz, 3);
}

// Passes every check in Tausche. The tests spoil single entries of it, so a refusal can only come
// from the entry they changed.
Feldtexte Gut() {
    return {{kZahl, "2.5"}, {kAnzahl, "3"}, {kName, "abc"}, {kNotiz, "xy"}};
}

TEST(Datenaustausch, FuellenSchreibtJedesFeld) {
    Werte w{0.1f, 7, "Rad", "n"};
    EXPECT_EQ(FuelleFelder(w, Tausche),
              (Feldtexte{{kZahl, "0.1"}, {kAnzahl, "7"}, {kName, "Rad"}, {kNotiz, "n"}}));
}

TEST(Datenaustausch, LesenUebernimmtAlleTexte) {
    Werte w;
    ASSERT_EQ(LiesFelder(Gut(), w, Tausche), std::nullopt);
    EXPECT_EQ(w.m_Zahl, 2.5f);
    EXPECT_EQ(w.m_Anzahl, 3);
    EXPECT_EQ(w.m_Name, "abc");
    EXPECT_EQ(w.m_Notiz, "xy");
}

TEST(Datenaustausch, UnveraenderterTextBehaeltDenGenauenWert) {
    // Shown as "0.123457"; reading that text again would give another float.
    Werte w{0.1234567f, 3, "a", ""};
    // The texts come from w itself and go back against the same w. The field still shows what w
    // would show, so the exact float stays instead of the rounded 0.123457.
    Feldtexte texte = FuelleFelder(w, Tausche);
    ASSERT_EQ(texte[kZahl], "0.123457");
    ASSERT_EQ(LiesFelder(texte, w, Tausche), std::nullopt);
    EXPECT_EQ(w.m_Zahl, 0.1234567f);
    // An edited text is read as typed.
    texte[kZahl] = "0.1234567";
    // With the old value gone, the expected result can only come from parsing the typed text.
    w.m_Zahl = 0;
    ASSERT_EQ(LiesFelder(texte, w, Tausche), std::nullopt);
    EXPECT_EQ(w.m_Zahl, 0.1234567f);
}

TEST(Datenaustausch, UnendlicherWertKommtNichtUnveraendertZurueck) {
    // Infinity has a text when the field is filled, but that text is not a number a user may
    // enter. Keeping unchanged values must therefore not let it through.
    Werte w{std::numeric_limits<float>::infinity(), 3, "a", ""};
    Feldtexte texte = FuelleFelder(w, Tausche);
    auto fehler = LiesFelder(texte, w, Tausche);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->m_Feld, kZahl);
    EXPECT_EQ(fehler->m_Meldung, kMeldungKeineZahl);
}

struct Verweigerung {
    const char* name;
    int feld;
    const char* text;
    const char* meldung;
};

// Each row spoils one field of Gut(). A null text stands for a field that is absent from the map,
// which is refused just like an unreadable one.
const Verweigerung kVerweigerungen[] = {
    {"KeineZahl", kZahl, "1,5,0", "Geben Sie eine Zahl ein."},
    {"Tausendertrenner", kZahl, "1,000.5", "Geben Sie eine Zahl ein."},
    {"KommaInGanzerZahl", kAnzahl, "3,0", "Geben Sie eine ganze Zahl ein."},
    {"FehlendesFeld", kZahl, nullptr, "Geben Sie eine Zahl ein."},
    {"KeineGanzeZahl", kAnzahl, "3.5", "Geben Sie eine ganze Zahl ein."},
    {"UnterBereich", kAnzahl, "0", "Geben Sie eine ganze Zahl zwischen 1 und 100 ein."},
    {"UeberBereich", kAnzahl, "101", "Geben Sie eine ganze Zahl zwischen 1 und 100 ein."},
    {"NameZuLang", kName, "abcdef", "Geben Sie nicht mehr als 5 Zeichen ein."},
    {"NameMitPfeil", kName, "a→b",
     "Geben Sie nur Zeichen des westeuropäischen Zeichensatzes (Windows-1252) ein."},
    {"NameMitNullzeichen", kName, "a\0b",
     "Geben Sie nur Zeichen des westeuropäischen Zeichensatzes (Windows-1252) ein."},
    {"TextZuLang", kNotiz, "abcd", "Geben Sie nicht mehr als 3 Zeichen ein."},
};

class DatenaustauschVerweigert : public testing::TestWithParam<Verweigerung> {};

TEST_P(DatenaustauschVerweigert, MeldetFeldTextUndMeldungUndLaesstWerte) {
    const Verweigerung& v = GetParam();
    Feldtexte texte = Gut();
    if (v.text == nullptr) {
        texte.erase(v.feld);
    } else if (std::string(v.name) == "NameMitNullzeichen") {
        // The table holds a plain C string, which would end at the null character and arrive as
        // "a". The explicit length of 3 keeps the null and the b, so the name check really sees
        // them.
        texte[v.feld] = std::string("a\0b", 3);
    } else {
        texte[v.feld] = v.text;
    }
    // These start values differ from the texts in Gut(), so a field that was taken over before the
    // refusal would show.
    Werte w{9.0f, 9, "alt", "alt"};
    auto fehler = LiesFelder(texte, w, Tausche);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->m_Feld, v.feld);
    EXPECT_EQ(fehler->m_Meldung, v.meldung);
    // For the erased field, operator[] inserts an empty string here, so the refusal of a missing
    // field is expected to carry an empty text.
    EXPECT_EQ(fehler->m_Text, texte[v.feld]);
    // Nothing of the refused reading reaches the values, not even the fields before it.
    EXPECT_EQ(w.m_Zahl, 9.0f);
    EXPECT_EQ(w.m_Anzahl, 9);
    EXPECT_EQ(w.m_Name, "alt");
}

// The row names become part of the test names, so they must be unique and consist of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Faelle, DatenaustauschVerweigert, testing::ValuesIn(kVerweigerungen),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Datenaustausch, ErsteVerweigerungInAustauschreihenfolgeZaehlt) {
    Feldtexte texte = Gut();
    // Twelve characters against a limit of 3: this is wrong too, but the note is exchanged last,
    // so the count is reported first.
    texte[kNotiz] = "viel zu lang";
    texte[kAnzahl] = "0"; // refused by the range check, which comes before the note
    Werte w;
    auto fehler = LiesFelder(texte, w, Tausche);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->m_Feld, kAnzahl);
    // Now the first exchanged field is wrong as well and takes over the report from the count.
    texte[kZahl] = "x";
    fehler = LiesFelder(texte, w, Tausche);
    ASSERT_TRUE(fehler);
    EXPECT_EQ(fehler->m_Feld, kZahl);
    EXPECT_EQ(fehler->m_Meldung, kMeldungKeineZahl); // the later range check does not replace it
}

TEST(Datenaustausch, NamenZaehlenZeichenNichtBytes) {
    Feldtexte texte = Gut();
    texte[kName] = "äöüß€"; // five characters of Windows-1252, twelve bytes of UTF-8
    texte[kNotiz] = "→→→";  // free text needs no code page
    Werte w;
    ASSERT_EQ(LiesFelder(texte, w, Tausche), std::nullopt);
    EXPECT_EQ(w.m_Name, "äöüß€");
    EXPECT_EQ(w.m_Notiz, "→→→");
}

TEST(Datenaustausch, DezimalkommaWieDezimalpunkt) {
    Feldtexte texte = Gut();
    texte[kZahl] = "0,1";
    Werte w;
    ASSERT_EQ(LiesFelder(texte, w, Tausche), std::nullopt);
    EXPECT_EQ(w.m_Zahl, 0.1f);
    // Filled again, the field shows the point.
    EXPECT_EQ(FuelleFelder(w, Tausche)[kZahl], "0.1");
}

TEST(Datenaustausch, ZahlGroesserAls) {
    // The exchanged value can be a bare float. As in Tausche, the check comes after the call that
    // reads the number.
    auto tausche = [](CDatenaustausch& dx, float& x) {
        dx.Zahl(1, x);
        dx.ZahlGroesserAls(1, x, 0.0f);
    };
    // "-0" reads as negative zero, which compares equal to 0 and so fails a strict "greater than"
    // like "0" does.
    for (const char* text : {"0", "-1", "-0"}) {
        float x = 5;
        auto fehler = LiesFelder(Feldtexte{{1, text}}, x, tausche);
        ASSERT_TRUE(fehler) << text;
        EXPECT_EQ(fehler->m_Meldung, "Geben Sie eine Zahl größer als 0 ein.");
    }
    float x = 5;
    EXPECT_EQ(LiesFelder(Feldtexte{{1, "0.001"}}, x, tausche), std::nullopt);
    EXPECT_EQ(x, 0.001f);
}

} // namespace
