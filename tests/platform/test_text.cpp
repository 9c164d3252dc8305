#include "Testhilfen.h"

#include "platform/Text.h"

#include <gtest/gtest.h>

#include <clocale>
#include <string>

namespace {

TEST(Zahlentext, FormatUndParseBleibenImCLocaleAuchUnterDeutscherLocale) {
    testhilfen::Gebietsschema de(testhilfen::kDeutsch);
    if (!de.Gesetzt()) {
        GTEST_SKIP() << "de_DE.UTF-8 not installed";
    }
    // A locale-dependent printf would write "   2,50" here and strtod would stop at the '.'.
    EXPECT_EQ(Formatiere("%7.2f", 2.5), "   2.50");
    EXPECT_EQ(Formatiere("%9.4f", -0.1234), "  -0.1234");
    char* ende = nullptr;
    const char* text = "0.125x";
    EXPECT_DOUBLE_EQ(ZahlAusText(text, &ende), 0.125);
    EXPECT_EQ(ende, text + 5);
}

TEST(Zahlentext, DatumHatEnglischeMonatsnamenAuchUnterDeutscherLocale) {
    testhilfen::Gebietsschema de(testhilfen::kDeutsch);
    if (!de.Gesetzt()) {
        GTEST_SKIP() << "de_DE.UTF-8 not installed";
    }
    std::tm t{};
    t.tm_year = 126;
    t.tm_mon = 2; // March: "März" in German
    t.tm_mday = 5;
    t.tm_hour = 12;
    t.tm_isdst = -1;
    std::time_t zeit = std::mktime(&t);
    EXPECT_EQ(DatumsText(zeit, "%d.%B %Y"), "05.March 2026");
}

TEST(Zahlentext, DatumZuLangFuerDenPufferIstLeer) {
    EXPECT_EQ(DatumsText(0, "%d.%B %Y", 4), "");
}

struct ExponentFall {
    const char* name;
    const char* ein;
    const char* aus;
};

class Exponent : public ::testing::TestWithParam<ExponentFall> {};

TEST_P(Exponent, WirdDreistellig) {
    EXPECT_EQ(DreistelligerExponent(GetParam().ein), GetParam().aus);
}

INSTANTIATE_TEST_SUITE_P(Faelle, Exponent,
                         ::testing::Values(ExponentFall{"positiv", "2.1e+05", "2.1e+005"},
                                           ExponentFall{"negativ", "1.5e-07", "1.5e-007"},
                                           ExponentFall{"schonDreistellig", "1.0e+100", "1.0e+100"},
                                           ExponentFall{"imSatz", "Re = 2.1e+05 bei 7.3E-03",
                                                        "Re = 2.1e+005 bei 7.3E-003"},
                                           ExponentFall{"ohneExponent", "Flügel 12.5",
                                                        "Flügel 12.5"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Cp1252, UmlauteUndEuroHinUndZurueck) {
    const std::string utf8 = "Flügel Maß € „x“";
    auto cp = Utf8NachCp1252(utf8);
    ASSERT_TRUE(cp.has_value());
    EXPECT_EQ(*cp, std::string("Fl\xFCgel Ma\xDF \x80 \x84x\x93"));
    EXPECT_EQ(Cp1252NachUtf8(cp->c_str(), cp->size()), utf8);
}

TEST(Cp1252, ZeichenAusserhalbDerCodeseiteWerdenAbgelehnt) {
    EXPECT_FALSE(Utf8NachCp1252("Ω").has_value());            // Greek capital omega
    EXPECT_FALSE(Utf8NachCp1252("\xC3").has_value());         // truncated sequence
    EXPECT_FALSE(Utf8NachCp1252("\xED\xA0\x80").has_value()); // surrogate
}

TEST(Cp1252, FeldOhneTerminatorWirdNurBisZurFeldlaengeGelesen) {
    char feld[4] = {'a', 'b', 'c', 'd'};
    EXPECT_EQ(Cp1252NachUtf8(feld, sizeof feld), "abcd");
    EXPECT_EQ(Cp1252NachUtf8("\x81", 1), "\xEF\xBF\xBD"); // undefined byte -> replacement
}

TEST(Utf8, LaengeUndAnfangZaehlenZeichenNichtBytes) {
    EXPECT_EQ(Utf8Laenge("Flügel"), 6u);
    EXPECT_EQ(Utf8Anfang("Flügel", 3), "Flü");
    EXPECT_EQ(Utf8Anfang("ab", 10), "ab");
}

TEST(Steuerzeichen, NurDerZeilenumbruchBleibt) {
    struct Fall {
        const char* name;
        std::string text;
        std::string maskiert;
    };
    const Fall faelle[] = {
        {"Farbwechsel", "a\x1b[31mrot", "a\\x1b[31mrot"},
        {"Zeilenumbruch bleibt, Wagenruecklauf nicht", "eins\nzwei\r", "eins\nzwei\\x0d"},
        {"Tabulator, Glocke und DEL", "\t\a\x7f", "\\x09\\x07\\x7f"},
        {"Nullbyte", std::string("a\0b", 3), "a\\x00b"},
        // U+009B is the one-character CSI of a terminal that takes C1 controls.
        {"C1-Steuerzeichen als UTF-8",
         "\xc2\x9b"
         "31m",
         "\\xc2\\x9b"
         "31m"},
        {"kein UTF-8", "\xff\xc3", "\\xff\\xc3"},
        {"Umlaute, Euro und Striche bleiben", "Flügel – 5 €", "Flügel – 5 €"},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(MaskiereSteuerzeichen(f.text), f.maskiert) << f.name;
    }
}

} // namespace
