#include "platform/Programmaufruf.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace {

// Input, output, environment and folder reach the program as given, without a shell between:
// the argument with a quote and a semicolon arrives as one word.
TEST(Programmaufruf, EingabeAusgabeUmgebungOhneShell) {
    std::string pfad;
    {
        TemporaererOrdner tmp("ruvek-test");
        ASSERT_FALSE(tmp.Pfad().empty());
        pfad = tmp.Pfad();
        EXPECT_EQ(fs::status(pfad).permissions() & fs::perms::all, fs::perms::owner_all);
        Programmaufruf a;
        a.m_Argumente = {SucheProgramm("sh"), "-c",
                         R"(cat; echo "[$1]" "$RUVEK_A" "${HOME:-weg}"; pwd >&2)", "sh",
                         "x'; echo boese"};
        ASSERT_FALSE(a.m_Argumente[0].empty());
        a.m_Ordner = pfad;
        a.m_Eingabe = "Zeile\n";
        a.m_Umgebung = {"RUVEK_A=eins"};
        a.m_Entfernen = {"HOME"};
        const Programmergebnis e = FuehreProgrammAus(a);
        EXPECT_TRUE(e.m_Gestartet);
        EXPECT_EQ(e.m_Status, 0);
        EXPECT_EQ(e.m_Ausgabe,
                  "Zeile\n[x'; echo boese] eins weg\n" + fs::canonical(pfad).string() + "\n");
    }
    EXPECT_FALSE(fs::exists(pfad)) << "the folder removes itself with its content";
}

// A program that does not end is ended at the time limit, together with what it started.
TEST(Programmaufruf, ZeitlimitBeendetDieProzessgruppe) {
    TemporaererOrdner tmp("ruvek-test");
    Programmaufruf a;
    a.m_Argumente = {SucheProgramm("sh"), "-c", "sleep 60 & sleep 60"};
    a.m_Ordner = tmp.Pfad();
    a.m_ZeitlimitSekunden = 1;
    const Programmergebnis e = FuehreProgrammAus(a);
    EXPECT_TRUE(e.m_Gestartet);
    EXPECT_TRUE(e.m_Zeitueberschritten);
    EXPECT_EQ(e.m_Signal, SIGKILL);
}

TEST(Programmaufruf, FehlendesProgramm) {
    EXPECT_EQ(SucheProgramm("gibt-es-nicht-ruvek"), "");
    EXPECT_EQ(SucheProgramm("../sh"), "") << "only plain names are looked up in PATH";
    TemporaererOrdner tmp("ruvek-test");
    Programmaufruf a;
    a.m_Argumente = {tmp.Pfad() + "/fehlt"};
    a.m_Ordner = tmp.Pfad();
    EXPECT_FALSE(FuehreProgrammAus(a).m_Gestartet);
}

} // namespace

// A child that prints without end fills neither our memory nor a disk: its output comes
// through a pipe, the first 1 MB is kept and the rest dropped, and nothing lands in its folder.
TEST(Programmaufruf, AusgabeUeberDieGrenzeWirdVerworfen) {
    TemporaererOrdner tmp("ruvek-test");
    Programmaufruf a;
    a.m_Argumente = {SucheProgramm("sh"), "-c", "yes 0123456789abcdef"};
    a.m_Ordner = tmp.Pfad();
    a.m_ZeitlimitSekunden = 1;
    const Programmergebnis e = FuehreProgrammAus(a);
    EXPECT_TRUE(e.m_Zeitueberschritten);
    EXPECT_EQ(e.m_Ausgabe.size(), 1U << 20U);
    EXPECT_EQ(e.m_Ausgabe.substr(0, 17), "0123456789abcdef\n");
    std::uintmax_t belegt = 0;
    for (const fs::directory_entry& d : fs::directory_iterator(tmp.Pfad())) {
        belegt += fs::file_size(d.path());
    }
    EXPECT_LT(belegt, 4096U) << "only the commands for the child's input";
}
