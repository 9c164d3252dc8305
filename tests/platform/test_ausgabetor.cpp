// The gate every file write goes through: what it refuses, what it replaces and how, and that
// neither a failure nor a signal leaves a temporary file or a damaged old file behind.

#include "Testhilfen.h"

#include "platform/Abbruch.h"
#include "platform/Ausgabetor.h"
#include "platform/Programmaufruf.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

std::string Lies(const fs::path& p) {
    std::ifstream ein(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

void Lege(const fs::path& p, const std::string& text) {
    std::ofstream(p, std::ios::binary) << text;
}

// Everything but the named files: a temporary file left behind shows here.
std::size_t Eintraege(const fs::path& ordner) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(ordner), fs::directory_iterator()));
}

class AusgabetorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetzeSchreibenOhneSync(true);
        Lege(m_Ordner.Pfad() / "entwurf.rvk", "entwurf");
        Lege(m_Ordner.Pfad() / "alt.txt", "alt");
    }
    void TearDown() override { SetzeSchreibenOhneSync(false); }
    fs::path P(const char* name) const { return m_Ordner.Pfad() / name; }
    Ausgabeschutz Schutz(bool ersetzen = true) const {
        Ausgabeschutz s;
        s.m_Geschuetzt = {{P("entwurf.rvk").string(), "Das ist der Entwurf."}};
        s.m_Ersetzen = ersetzen;
        return s;
    }
    testhilfen::Temporaerordner m_Ordner{"ruvek-tor"};
};

// Each refused target: the reason names why, and the file (if any) keeps its bytes.
TEST_F(AusgabetorTest, VerweigerteZiele) {
    fs::create_hard_link(P("entwurf.rvk"), P("harter-verweis.rvk"));
    fs::create_symlink(P("entwurf.rvk"), P("verweis.rvk"));
    fs::create_symlink(P("fehlt"), P("ins-leere"));
    fs::create_directory(P("ordner"));
    ASSERT_EQ(::mkfifo(P("fifo").c_str(), 0600), 0);
    Lege(P("lesbar.txt"), "nur lesen");
    fs::permissions(P("lesbar.txt"), fs::perms::owner_read);
    struct Fall {
        const char* name;
        std::string ziel;
        bool ersetzen;
        const char* grund;
    };
    const Fall faelle[] = {
        {"derEntwurf", P("entwurf.rvk").string(), true, "Das ist der Entwurf."},
        {"derEntwurfAndersGeschrieben", (P("ordner") / ".." / "entwurf.rvk").string(), true,
         "Das ist der Entwurf."},
        {"harterVerweisAufDenEntwurf", P("harter-verweis.rvk").string(), true,
         "Das ist der Entwurf."},
        {"symbolischerVerweisAufDenEntwurf", P("verweis.rvk").string(), true,
         "Das ist der Entwurf."},
        {"vorhandenOhneErlaubnis", P("alt.txt").string(), false,
         "Die Datei gibt es schon; sie wird nicht überschrieben."},
        {"schreibgeschuetzt", P("lesbar.txt").string(), true,
         "Die Datei ist schreibgeschützt; sie wird nicht ersetzt."},
        {"fifo", P("fifo").string(), true, "Das ist keine gewöhnliche Datei."},
        {"ordner", P("ordner").string(), true, "An dieser Stelle steht ein Ordner."},
        {"verweisInsLeere", P("ins-leere").string(), true,
         "Der symbolische Verweis führt zu keiner vorhandenen Datei."},
        {"ohneNamen", "", true, "Es ist kein Dateiname angegeben."},
        {"ohneOrdner", (P("fehlt") / "x.txt").string(), true, "Der Ordner ist nicht vorhanden."},
    };
    const std::size_t vorher = Eintraege(m_Ordner.Pfad());
    for (const Fall& f : faelle) {
        std::string grund;
        EXPECT_FALSE(SchreibeAusgabe(f.ziel, Schutz(f.ersetzen), "neu", grund)) << f.name;
        EXPECT_EQ(grund, f.grund) << f.name;
    }
    EXPECT_EQ(Lies(P("entwurf.rvk")), "entwurf");
    EXPECT_EQ(Lies(P("alt.txt")), "alt");
    EXPECT_EQ(Lies(P("lesbar.txt")), "nur lesen");
    EXPECT_EQ(Eintraege(m_Ordner.Pfad()), vorher) << "no temporary file stays";
}

// What is replaced: a new file, an existing one when asked, a read-only one only when that is
// asked as well; a link's target through the link with its mode; a hard link stays one file.
TEST_F(AusgabetorTest, ErsetztWieVerlangt) {
    std::string grund;
    ASSERT_TRUE(SchreibeAusgabe(P("neu.txt").string(), Schutz(false), "neu", grund)) << grund;
    EXPECT_EQ(Lies(P("neu.txt")), "neu");

    fs::permissions(P("alt.txt"),
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink("alt.txt", P("zeiger.txt"));
    ASSERT_TRUE(SchreibeAusgabe(P("zeiger.txt").string(), Schutz(), "durch den Verweis", grund))
        << grund;
    EXPECT_TRUE(fs::is_symlink(P("zeiger.txt")));
    EXPECT_EQ(Lies(P("alt.txt")), "durch den Verweis");
    EXPECT_EQ(fs::status(P("alt.txt")).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);

    fs::create_hard_link(P("alt.txt"), P("zweiter-name.txt"));
    ASSERT_TRUE(SchreibeAusgabe(P("zweiter-name.txt").string(), Schutz(), "beide Namen", grund))
        << grund;
    EXPECT_EQ(Lies(P("alt.txt")), "beide Namen");
    EXPECT_EQ(fs::hard_link_count(P("alt.txt")), 2U);

    Lege(P("lesbar.txt"), "nur lesen");
    fs::permissions(P("lesbar.txt"), fs::perms::owner_read);
    Ausgabeschutz auchLesbar = Schutz();
    auchLesbar.m_Schreibgeschuetzt = true;
    ASSERT_TRUE(SchreibeAusgabe(P("lesbar.txt").string(), auchLesbar, "ersetzt", grund));
    EXPECT_EQ(Lies(P("lesbar.txt")), "ersetzt");
    EXPECT_EQ(Eintraege(m_Ordner.Pfad()), 6U) << "entwurf, alt, neu, zeiger, zweiter, lesbar";
}

// A stream that is not finished, and one whose writes fail (a file-size limit stands for a
// full disk), leave the old file whole and no temporary file.
TEST_F(AusgabetorTest, UnfertigerStromLaesstDieAlteDatei) {
    {
        Ausgabestrom strom;
        std::string grund;
        ASSERT_TRUE(strom.Oeffne(P("alt.txt").string(), Schutz(), grund));
        EXPECT_TRUE(strom.Schreibe("halb"));
        EXPECT_TRUE(fs::exists(strom.TemporaerePfad()));
    }
    EXPECT_EQ(Lies(P("alt.txt")), "alt");
    EXPECT_EQ(Eintraege(m_Ordner.Pfad()), 2U);

    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit grenze{1000, 1000};
        ::setrlimit(RLIMIT_FSIZE, &grenze);
        Ausgabestrom strom;
        std::string grund;
        if (!strom.Oeffne(P("alt.txt").string(), Schutz(), grund)) {
            ::_exit(3);
        }
        strom.Schreibe(std::string(5000, 'x'));
        const bool gut = strom.Beende(grund);
        ::_exit(!gut && grund == "Die Datei würde zu groß." ? 0 : 4);
    }
    int status = 0;
    ::waitpid(kind, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    EXPECT_EQ(Lies(P("alt.txt")), "alt");
    EXPECT_EQ(Eintraege(m_Ordner.Pfad()), 2U);
}

// SIGINT, SIGTERM and SIGHUP in the middle of a write and with a private folder open: where
// nothing watches, the handler removes both and ends the process with the status it was given.
TEST_F(AusgabetorTest, SignalLaesstNichtsZurueck) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        const fs::path ordnerdatei = P("ordnername.txt");
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            InstalliereAbbruchsignale(2);
            const TemporaererOrdner privat("ruvek-tor-privat");
            Lege(fs::path(privat.Pfad()) / "inhalt", "x");
            fs::create_directory(fs::path(privat.Pfad()) / "tiefer");
            Lege(fs::path(privat.Pfad()) / "tiefer" / "mehr", "y");
            Lege(ordnerdatei, privat.Pfad());
            Ausgabestrom strom;
            std::string grund;
            if (!strom.Oeffne(P("alt.txt").string(), Schutz(), grund)) {
                ::_exit(3);
            }
            strom.Schreibe("halb geschrieben");
            ::raise(signal);
            ::_exit(5); // not reached: the handler ends the process
        }
        int status = 0;
        ::waitpid(kind, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 2) << status;
        EXPECT_EQ(Lies(P("alt.txt")), "alt");
        const std::string privat = Lies(ordnerdatei);
        ASSERT_FALSE(privat.empty());
        EXPECT_FALSE(fs::exists(privat)) << privat;
        fs::remove(ordnerdatei);
        EXPECT_EQ(Eintraege(m_Ordner.Pfad()), 2U);
    }
}

} // namespace
