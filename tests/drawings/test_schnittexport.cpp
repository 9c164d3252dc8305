// The section export as a file: written whole through a temporary file, never over the open
// design or its profile file, an existing file replaced only by the caller's rule, and every
// request that ends without a file reported with its reason.
//
// Each test works on copies of the example design and profile in a folder of its own, so a
// fault that writes over "the design" destroys only a copy.

#include "SchnittBeispiel.h"

#include "drawings/Anzeige.h"
#include "drawings/Schnittexport.h"
#include "platform/SkriptMeldungen.h"

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <set>

namespace {

using namespace schnitt_test;

class Export : public ::testing::Test {
protected:
    void SetUp() override {
        m_Temp.Kopiere("windrad500.rvk");
        m_Temp.Kopiere("naca4412.pro");
        Arbeitsverzeichnis hier(m_Temp.Pfad());
        ASSERT_TRUE(m_Dokument.DateiOeffnen("windrad500.rvk"));
    }

    // The section page's pending export to name (relative to the test's folder, where the
    // design and its profile lie), made before the paint under the given rule.
    Schnittexport Exportiere(const std::string& name, VorhandeneDatei regel,
                             int anzeige = kAnzeigeSchnitt) {
        Arbeitsverzeichnis hier(m_Temp.Pfad());
        RadDaten& d = m_Dokument.m_Daten;
        EXPECT_TRUE(SetzeSchnittDatei(d, name));
        d.m_SchnittSpeichern = 1;
        auto dc = CAufzeichnungsDC::Bildschirm();
        auto rad = ErzeugeRad({&m_Dokument, &dc, &m_Speicher, &m_Kurven, nullptr, 0, 3});
        EXPECT_TRUE(rad && rad->IstGueltig());
        Schnittexport ergebnis = ExportiereAusstehendenSchnitt(*rad, anzeige, regel);
        EXPECT_EQ(d.m_SchnittSpeichern, 0) << "the request is used up";
        return ergebnis;
    }

    // The names in the test's folder.
    std::set<std::string> Namen() const {
        std::set<std::string> namen;
        for (const auto& e : fs::directory_iterator(m_Temp.Pfad())) {
            namen.insert(e.path().filename().string());
        }
        return namen;
    }

    Profilordner m_Temp{"ruvek-schnitt"};
    CSkriptMeldungen m_Meldungen;
    CRuvekDoc m_Dokument;
    ProfilSpeicher m_Speicher;
    Kurvenhalter m_Kurven;
};

std::size_t Zeilen(const std::string& text) {
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
}

TEST_F(Export, SchreibtDieDateiGanzUndOhneReste) {
    const auto ergebnis = Exportiere("schnitt.txt", VorhandeneDatei::Nie);
    EXPECT_EQ(ergebnis.m_Ergebnis, Exportergebnis::Geschrieben);
    EXPECT_TRUE(ergebnis.m_Grund.empty());
    EXPECT_TRUE(m_Meldungen.Texte().empty());
    EXPECT_EQ(Zeilen(Inhalt(m_Temp / "schnitt.txt")), 2u * 677u);
    EXPECT_EQ(Namen(), (std::set<std::string>{"naca4412.pro", "schnitt.txt", "windrad500.rvk"}))
        << "no temporary file is left";
}

// Whatever the name and the rule, the export never replaces the design that is open or its
// profile file: the same file is recognised through other names, links included.
struct Schutzfall {
    const char* name;
    const char* exportname;
    const char* ziel; // the file the name reaches
    const char* grund;
};

class Schutz : public Export, public ::testing::WithParamInterface<Schutzfall> {};

TEST_P(Schutz, EntwurfUndProfilBleibenUnberuehrt) {
    const auto& f = GetParam();
    fs::create_hard_link(m_Temp / "windrad500.rvk", m_Temp / "hart.rvk");
    fs::create_symlink("windrad500.rvk", m_Temp / "zeiger.rvk");
    fs::create_symlink(m_Temp / "naca4412.pro", m_Temp / "profilzeiger.txt");
    fs::create_directory(m_Temp / "unter");
    const std::string vorher = Inhalt(m_Temp / f.ziel);
    const std::string name =
        f.exportname[0] == '/' ? (m_Temp / (f.exportname + 1)).string() : f.exportname;
    const auto ergebnis = Exportiere(name, VorhandeneDatei::Ueberschreiben);
    EXPECT_EQ(ergebnis.m_Ergebnis, Exportergebnis::Geschuetzt);
    EXPECT_EQ(Inhalt(m_Temp / f.ziel), vorher);
    ASSERT_EQ(m_Meldungen.Texte().size(), 1u);
    EXPECT_NE(m_Meldungen.Texte()[0].find(f.grund), std::string::npos) << m_Meldungen.Texte()[0];
    EXPECT_EQ(m_Meldungen.Texte()[0], ergebnis.m_Grund);
}

INSTANTIATE_TEST_SUITE_P(
    Namen, Schutz,
    ::testing::Values(
        Schutzfall{"Entwurf", "windrad500.rvk", "windrad500.rvk", "geöffneten Entwurfs"},
        Schutzfall{"EntwurfAbsolut", "/windrad500.rvk", "windrad500.rvk", "geöffneten Entwurfs"},
        Schutzfall{"EntwurfUmweg", "unter/../windrad500.rvk", "windrad500.rvk",
                   "geöffneten Entwurfs"},
        Schutzfall{"HarterLink", "hart.rvk", "windrad500.rvk", "geöffneten Entwurfs"},
        Schutzfall{"SymbolischerLink", "zeiger.rvk", "windrad500.rvk", "geöffneten Entwurfs"},
        Schutzfall{"Profil", "naca4412.pro", "naca4412.pro", "Profildatei des Entwurfs"},
        Schutzfall{"ProfilUeberLink", "profilzeiger.txt", "naca4412.pro",
                   "Profildatei des Entwurfs"}),
    [](const auto& info) { return std::string(info.param.name); });

// An existing file of another name is replaced only as the rule says: asked (and answered),
// always, or never.
struct Regelfall {
    const char* name;
    VorhandeneDatei regel;
    Antwort antwort;
    Exportergebnis ergebnis;
    bool ersetzt;
    const char* meldung; // the one text shown, nullptr for none
};

class Vorhanden : public Export, public ::testing::WithParamInterface<Regelfall> {};

TEST_P(Vorhanden, ErsetztNurNachDerRegel) {
    const auto& f = GetParam();
    std::ofstream(m_Temp / "alt.txt") << "alt";
    m_Meldungen.Antworte({f.antwort});
    const auto ergebnis = Exportiere("alt.txt", f.regel);
    EXPECT_EQ(ergebnis.m_Ergebnis, f.ergebnis);
    const std::string inhalt = Inhalt(m_Temp / "alt.txt");
    if (f.ersetzt) {
        EXPECT_EQ(Zeilen(inhalt), 2u * 677u);
    } else {
        EXPECT_EQ(inhalt, "alt");
    }
    if (f.meldung == nullptr) {
        EXPECT_TRUE(m_Meldungen.Texte().empty());
    } else {
        ASSERT_EQ(m_Meldungen.Texte().size(), 1u);
        EXPECT_NE(m_Meldungen.Texte()[0].find(f.meldung), std::string::npos)
            << m_Meldungen.Texte()[0];
    }
    EXPECT_EQ(Namen(), (std::set<std::string>{"alt.txt", "naca4412.pro", "windrad500.rvk"}));
}

INSTANTIATE_TEST_SUITE_P(
    Regeln, Vorhanden,
    ::testing::Values(Regelfall{"FragenJa", VorhandeneDatei::Fragen, Antwort::Ja,
                                Exportergebnis::Geschrieben, true,
                                "Soll sie durch die Profildaten ersetzt werden?"},
                      Regelfall{"FragenNein", VorhandeneDatei::Fragen, Antwort::Nein,
                                Exportergebnis::Abgelehnt, false,
                                "Soll sie durch die Profildaten ersetzt werden?"},
                      Regelfall{"Ueberschreiben", VorhandeneDatei::Ueberschreiben, Antwort::Nein,
                                Exportergebnis::Geschrieben, true, nullptr},
                      Regelfall{"Nie", VorhandeneDatei::Nie, Antwort::Ja, Exportergebnis::Abgelehnt,
                                false, "wird nicht überschrieben"}),
    [](const auto& info) { return std::string(info.param.name); });

// The paint itself, without a rule from its caller, asks before it replaces a file.
TEST_F(Export, OhneAuftragWirdGefragt) {
    std::ofstream(m_Temp / "alt.txt") << "alt";
    Arbeitsverzeichnis hier(m_Temp.Pfad());
    ASSERT_TRUE(SetzeSchnittDatei(m_Dokument.m_Daten, "alt.txt"));
    m_Dokument.m_Daten.m_SchnittSpeichern = 1;
    auto dc = CAufzeichnungsDC::Bildschirm();
    ErzeugeRad({&m_Dokument, &dc, &m_Speicher, &m_Kurven, nullptr, 0, 3})->ZeichneFluegelschnitt();
    ASSERT_EQ(m_Meldungen.Texte().size(), 1u);
    EXPECT_EQ(m_Meldungen.Texte()[0], "Die Datei alt.txt gibt es schon.\nSoll sie durch die "
                                      "Profildaten ersetzt werden?");
    EXPECT_EQ(Inhalt(m_Temp / "alt.txt"), "alt"); // the script answers Nein
}

// A name the export cannot write: a message with the reason, and no file, whole or partial.
struct Schreibfehlerfall {
    const char* name;
    const char* exportname;
    const char* grund;
};

class Schreibfehler : public Export, public ::testing::WithParamInterface<Schreibfehlerfall> {};

TEST_P(Schreibfehler, MeldungUndKeineDatei) {
    const auto& f = GetParam();
    fs::create_directory(m_Temp / "ordner");
    const auto ergebnis = Exportiere(f.exportname, VorhandeneDatei::Ueberschreiben);
    EXPECT_EQ(ergebnis.m_Ergebnis, Exportergebnis::Fehlgeschlagen);
    ASSERT_EQ(m_Meldungen.Texte().size(), 1u);
    EXPECT_NE(m_Meldungen.Texte()[0].find(f.grund), std::string::npos) << m_Meldungen.Texte()[0];
    EXPECT_EQ(Namen(), (std::set<std::string>{"naca4412.pro", "ordner", "windrad500.rvk"}));
    EXPECT_TRUE(fs::is_empty(m_Temp / "ordner"));
}

INSTANTIATE_TEST_SUITE_P(
    Namen, Schreibfehler,
    ::testing::Values(Schreibfehlerfall{"OrdnerFehlt", "fehlt/schnitt.txt",
                                        "Der Ordner ist nicht vorhanden."},
                      Schreibfehlerfall{"Ordner", "ordner", "An dieser Stelle steht ein Ordner."},
                      Schreibfehlerfall{"OrdnerMitSchraegstrich", "ordner/",
                                        "An dieser Stelle steht ein Ordner."},
                      Schreibfehlerfall{"Geraet", "/dev/full", "Das ist keine gewöhnliche Datei."}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Export, GeraetBleibtGeraet) {
    Exportiere("/dev/full", VorhandeneDatei::Ueberschreiben);
    struct stat st {};
    ASSERT_EQ(::stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
}

// A full disk, as a file size limit of 1000 bytes in a child process (the export is some
// 20 kB): the write fails, the message names the reason, no file is left and an existing file
// keeps its content.
TEST_F(Export, VolleDisk) {
    std::ofstream(m_Temp / "alt.txt") << "alt";
    for (const char* name : {"neu.txt", "alt.txt"}) {
        SCOPED_TRACE(name);
        const pid_t kind = ::fork();
        ASSERT_GE(kind, 0);
        if (kind == 0) {
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit grenze{1000, 1000};
            ::setrlimit(RLIMIT_FSIZE, &grenze);
            const auto ergebnis = Exportiere(name, VorhandeneDatei::Ueberschreiben);
            const bool gut = ergebnis.m_Ergebnis == Exportergebnis::Fehlgeschlagen &&
                             ergebnis.m_Grund.find("Die Datei würde zu groß.") != std::string::npos;
            ::_exit(gut ? 0 : 1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFEXITED(status));
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the child saw no write failure";
        EXPECT_EQ(Namen(), (std::set<std::string>{"alt.txt", "naca4412.pro", "windrad500.rvk"}));
        EXPECT_EQ(Inhalt(m_Temp / "alt.txt"), "alt");
    }
}

// A display that draws no section, or a section page without its profile, writes nothing and
// says so; the request is used up.
TEST_F(Export, OhneGezeichnetenSchnittKeineDatei) {
    for (int anzeige : {kAnzeigeRad, kAnzeigeGrossdruck, kAnzeigeCp}) {
        SCOPED_TRACE(anzeige);
        m_Meldungen.Leere();
        const auto ergebnis = Exportiere("schnitt.txt", VorhandeneDatei::Ueberschreiben, anzeige);
        EXPECT_EQ(ergebnis.m_Ergebnis, Exportergebnis::KeinSchnitt);
        ASSERT_EQ(m_Meldungen.Texte().size(), 1u);
        EXPECT_EQ(m_Meldungen.Texte()[0], "Die Profildaten wurden nicht in die Datei schnitt.txt "
                                          "gespeichert.\nDie gewählte Anzeige zeichnet keinen "
                                          "Schnitt.");
        EXPECT_FALSE(fs::exists(m_Temp / "schnitt.txt"));
    }
    ASSERT_TRUE(SetzeProfilDatei(m_Dokument.m_Daten, "fehlt.pro"));
    m_Meldungen.Leere();
    const auto ohneProfil = Exportiere("schnitt.txt", VorhandeneDatei::Ueberschreiben);
    EXPECT_EQ(ohneProfil.m_Ergebnis, Exportergebnis::KeinSchnitt);
    ASSERT_EQ(m_Meldungen.Texte().size(), 2u); // the cache's, then the export's
    EXPECT_NE(m_Meldungen.Texte()[1].find("Die Profildatei fehlt"), std::string::npos);
    EXPECT_FALSE(fs::exists(m_Temp / "schnitt.txt"));
}

// Without a pending request nothing is drawn and nothing reported.
TEST_F(Export, OhneAnforderungKeinAuftrag) {
    auto dc = CAufzeichnungsDC::Bildschirm();
    Arbeitsverzeichnis hier(m_Temp.Pfad());
    auto rad = ErzeugeRad({&m_Dokument, &dc, &m_Speicher, &m_Kurven, nullptr, 0, 3});
    const auto ergebnis =
        ExportiereAusstehendenSchnitt(*rad, kAnzeigeSchnitt, VorhandeneDatei::Nie);
    EXPECT_EQ(ergebnis.m_Ergebnis, Exportergebnis::KeinAuftrag);
    EXPECT_TRUE(dc.Aufrufe().empty());
}

} // namespace
