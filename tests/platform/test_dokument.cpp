// CArchive and CDocument's drivers with a minimal document: what the framework part does
// around Serialize (path, title, modified flag, recent files, German file errors) and that a
// failed save never damages the file on disk.

#include "platform/Dokument.h"
#include "platform/Prozess.h"
#include "platform/SkriptMeldungen.h"

#include "Testhilfen.h"

#include <gtest/gtest.h>

#include <memory>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Stores its text; loads in small pieces so that a file is read in several Read calls.
class CProbeDokument : public CDocument {
public:
    // The template name is the stem of the title of an unnamed document: "Probe" leads to titles
    // such as "Probe1".
    explicit CProbeDokument(std::string vorlage = "Probe") : CDocument(std::move(vorlage)) {}

    // Asks to stay unbound only after the base class has loaded the file. The request covers a
    // single open, so it is made again on each one while the flag is set.
    bool OnOpenDocument(const std::string& pfad) override {
        if (!CDocument::OnOpenDocument(pfad)) {
            return false;
        }
        if (m_NichtBinden) {
            NichtAnDateiBinden();
        }
        return true;
    }

    // Serves both directions, and m_Aufrufe counts either. Loading drops the old text before the
    // first read, so the tests can tell from m_Text whether a failed open got this far.
    void Serialize(CArchive& ar) override {
        ++m_Aufrufe;
        if (ar.IsStoring()) {
            ar.Write(m_Text.data(), m_Text.size());
            return;
        }
        m_Text.clear();
        // Small, so that even short files take several reads: 20 bytes arrive as 7, 7 and 6, and
        // 14 bytes as 7, 7 and 0.
        char stueck[7];
        // The bound ends the loop even if Read kept returning full pieces; it allows 7000 bytes.
        for (int i = 0; i < 1000; ++i) {
            std::size_t n = ar.Read(stueck, sizeof stueck);
            m_Text.append(stueck, n);
            // A short piece, including an empty one, marks the end of the data. It is appended
            // before this check, so the last bytes are not lost.
            if (n < sizeof stueck) {
                break;
            }
        }
    }

    std::string m_Text;
    int m_Aufrufe = 0;
    bool m_NichtBinden = false;
};

// Gives each test its own folder, a list of the paths reported as recently used, and a message
// script that collects what would otherwise be shown.
class DokumentTest : public testing::Test {
protected:
    void SetUp() override {
        m_Temp = std::make_unique<testhilfen::Temporaerordner>("ruvek-dokument");
        m_Ordner = m_Temp->Pfad();
        // The handler is shared by all documents and the lambda holds this fixture's address, so
        // TearDown has to remove it before the fixture is gone.
        CDocument::SetzeZuletztHandler(
            [this](const std::string& pfad) { m_Zuletzt.push_back(pfad); });
    }
    void TearDown() override {
        CDocument::SetzeZuletztHandler(nullptr);
        m_Temp.reset();
    }

    [[nodiscard]] std::string Pfad(const std::string& name) const {
        return (m_Ordner / name).string();
    }
    // Opening for output truncates, so an existing file is replaced as a whole. Binary mode keeps
    // the bytes as given.
    static void Schreibe(const std::string& pfad, const std::string& text) {
        std::ofstream(pfad, std::ios::binary) << text;
    }
    static std::string Lies(const std::string& pfad) {
        std::ifstream ein(pfad, std::ios::binary);
        return {std::istreambuf_iterator<char>(ein), {}};
    }
    // Names in the folder, to see that no temporary file is left behind.
    [[nodiscard]] std::vector<std::string> Inhalt() const {
        std::vector<std::string> namen;
        for (const auto& e : fs::directory_iterator(m_Ordner)) {
            namen.push_back(e.path().filename().string());
        }
        // directory_iterator gives no fixed order. Sorted lists can be compared with a literal or
        // with a listing taken earlier.
        std::sort(namen.begin(), namen.end());
        return namen;
    }

    std::unique_ptr<testhilfen::Temporaerordner> m_Temp;
    fs::path m_Ordner;
    std::vector<std::string> m_Zuletzt;
    // Lives as long as the fixture, so messages from every step of a test land here. Tests that
    // expect exactly one message rely on nothing else having been reported.
    CSkriptMeldungen m_Meldungen;
};

// ---------------------------------------------------------------------------------------------
// CArchive

TEST(Archiv, SpeichernSammeltUndLadenGibtStueckweiseZurueck) {
    CArchive aus = CArchive::ZumSpeichern();
    aus.Write("abc", 3);
    aus.Write("defg", 4);
    char leer;
    EXPECT_EQ(aus.Read(&leer, 1), 0U) << "no reading from a store archive";

    CArchive ein = CArchive::ZumLaden(aus.Bytes());
    ein.Write("x", 1); // ignored in load mode
    char puffer[5] = {};
    // The two writes left seven bytes with no boundary between them, so reads of five return 5,
    // then 2, then 0.
    EXPECT_EQ(ein.Read(puffer, 5), 5U);
    EXPECT_EQ(std::string(puffer, 5), "abcde");
    EXPECT_EQ(ein.Read(puffer, 5), 2U) << "only what is left";
    EXPECT_EQ(std::string(puffer, 2), "fg");
    EXPECT_EQ(ein.Read(puffer, 5), 0U);
    // Running out of data is an ordinary end, not an error. The caller needs this flag to tell the
    // two apart, since Read returns 0 for both.
    EXPECT_FALSE(ein.Lesefehler());
}

TEST_F(DokumentTest, ArchivLiestAusDerDateiNurWasVerlangtWird) {
    std::string pfad = Pfad("gross.bin");
    Schreibe(pfad, std::string(1000, 'q'));
    int fd = ::open(pfad.c_str(), O_RDONLY);
    ASSERT_GE(fd, 0);
    // The archive reads through the test's own descriptor. The test can therefore see the
    // archive's progress with lseek and also move it.
    CArchive ar = CArchive::AusDatei(fd);
    char puffer[16];
    EXPECT_EQ(ar.Read(puffer, 10), 10U);
    EXPECT_EQ(::lseek(fd, 0, SEEK_CUR), 10) << "the rest of the file stays unread";
    ::lseek(fd, 995, SEEK_SET);
    // From offset 995 of 1000 bytes only five are left, so a request for 16 comes back short.
    EXPECT_EQ(ar.Read(puffer, 16), 5U) << "short at the end of the file";
    EXPECT_FALSE(ar.Lesefehler());
    ::close(fd);

    // A directory can be opened for reading, but read() on it fails. This produces a real read
    // error without a faulty disk.
    int ordner = ::open(m_Ordner.c_str(), O_RDONLY | O_DIRECTORY);
    ASSERT_GE(ordner, 0);
    CArchive kaputt = CArchive::AusDatei(ordner);
    EXPECT_EQ(kaputt.Read(puffer, 16), 0U);
    EXPECT_TRUE(kaputt.Lesefehler()) << "a failing read is not an end of file";
    ::close(ordner);
}

// ---------------------------------------------------------------------------------------------
// Drivers

TEST_F(DokumentTest, NeueDokumenteZaehlenJeVorlageAbEins) {
    // Numbers are counted across all documents of one template name. Names used by no other test
    // here keep the expected numbers independent of which tests ran before.
    CProbeDokument a("Zaehlprobe");
    CProbeDokument b("Zaehlprobe");
    CProbeDokument c("Andere");
    ASSERT_TRUE(a.DateiNeu());
    ASSERT_TRUE(b.DateiNeu());
    ASSERT_TRUE(c.DateiNeu());
    EXPECT_EQ(a.GetTitle(), "Zaehlprobe1");
    EXPECT_EQ(b.GetTitle(), "Zaehlprobe2");
    EXPECT_EQ(c.GetTitle(), "Andere1");
    EXPECT_TRUE(a.GetPathName().empty());
    EXPECT_FALSE(a.IsModified());
    // A new document has no file yet, so nothing is reported as recently used.
    EXPECT_TRUE(m_Zuletzt.empty());
}

TEST_F(DokumentTest, OeffnenBindetDasDokumentAnDieDatei) {
    std::string pfad = Pfad("windrad.rvk");
    Schreibe(pfad, "Inhalt einer Datei, länger als ein Stück");
    CProbeDokument doc;
    ASSERT_TRUE(doc.DateiNeu());
    // Set beforehand so that the check below proves that opening clears the flag.
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.DateiOeffnen(pfad));
    EXPECT_EQ(doc.m_Text, "Inhalt einer Datei, länger als ein Stück");
    EXPECT_EQ(doc.GetPathName(), pfad);
    EXPECT_EQ(doc.GetTitle(), "windrad.rvk");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(m_Zuletzt, std::vector<std::string>{pfad});
    EXPECT_TRUE(m_Meldungen.Texte().empty());
}

TEST_F(DokumentTest, LeereDateiWirdNichtSerialisiert) {
    std::string pfad = Pfad("leer.rvk");
    Schreibe(pfad, "");
    CProbeDokument doc;
    ASSERT_TRUE(doc.DateiOeffnen(pfad));
    // An empty file opens successfully without a call to Serialize, yet the document still takes
    // its title from the file.
    EXPECT_EQ(doc.m_Aufrufe, 0);
    EXPECT_EQ(doc.GetTitle(), "leer.rvk");
}

TEST_F(DokumentTest, NichtGebundenesOeffnenBleibtUnbenannt) {
    std::string alt = Pfad("alt.rvk");
    std::string pfad = Pfad("fremd.rvk");
    Schreibe(alt, "alt");
    Schreibe(pfad, "fremd");
    CProbeDokument doc("Ungebunden");
    // Bound to a file first: the empty path below then shows that the old binding was dropped, not
    // merely that none was ever set.
    ASSERT_TRUE(doc.DateiOeffnen(alt));
    m_Zuletzt.clear();
    doc.m_NichtBinden = true;
    ASSERT_TRUE(doc.DateiOeffnen(pfad));
    EXPECT_TRUE(doc.GetPathName().empty());
    // An unbound open takes the next number of the template, as a new document does. The name is
    // used only in this test, so the number is 1.
    EXPECT_EQ(doc.GetTitle(), "Ungebunden1");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(m_Zuletzt.empty());

    doc.m_NichtBinden = false; // the request holds for one open only
    ASSERT_TRUE(doc.DateiOeffnen(pfad));
    EXPECT_EQ(doc.GetPathName(), pfad);
}

TEST_F(DokumentTest, OeffnenScheitertMitMeldungUndLaesstAllesWieEsWar) {
    std::string alt = Pfad("alt.rvk");
    Schreibe(alt, "alt");
    std::string fifo = Pfad("rohr");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    struct Fall {
        std::string pfad, grund;
    };
    // The reason is the second line of the message. It is empty for the empty path, whose message
    // has one line only.
    const Fall faelle[] = {
        {Pfad("fehlt.rvk"), "Die Datei ist nicht vorhanden."},
        {m_Ordner.string(), "An dieser Stelle steht ein Ordner."},
        {fifo, "Das ist keine gewöhnliche Datei."}, // must not block waiting for a writer
        {"", ""},
    };
    CProbeDokument doc;
    ASSERT_TRUE(doc.DateiOeffnen(alt));
    // Differs from the file, so a reload from disk would show up as well as a loss of the text.
    doc.m_Text = "bearbeitet";
    doc.SetModifiedFlag();
    m_Zuletzt.clear();
    // All cases run on the same document, so each failure must leave it fit for the next. The
    // messages are cleared each time to keep the count at one.
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.pfad);
        m_Meldungen.Leere();
        EXPECT_FALSE(doc.DateiOeffnen(f.pfad));
        ASSERT_EQ(m_Meldungen.Texte().size(), 1U);
        std::string erwartet = f.pfad.empty()
                                   ? "Eine Datei ohne Namen kann nicht geöffnet werden."
                                   : "Die Datei " + f.pfad + " kann nicht geöffnet werden.";
        if (!f.grund.empty()) {
            erwartet += "\n" + f.grund;
        }
        EXPECT_EQ(m_Meldungen.Texte()[0], erwartet);
        // Serialize clears m_Text first, so the edited text survives only if the failure comes
        // before Serialize is called.
        EXPECT_EQ(doc.m_Text, "bearbeitet");
        EXPECT_EQ(doc.GetPathName(), alt);
        EXPECT_EQ(doc.GetTitle(), "alt.rvk");
        EXPECT_TRUE(doc.IsModified());
        EXPECT_TRUE(m_Zuletzt.empty());
    }
}

// ---------------------------------------------------------------------------------------------
// Saving

TEST_F(DokumentTest, SpeichernErsetztDieDateiUndBehaeltRechteUndVerweis) {
    std::string ziel = Pfad("ziel.rvk");
    std::string verweis = Pfad("verweis.rvk");
    // Longer than the new text, so that bytes left over from the old content would be noticed.
    Schreibe(ziel, "ein alter, längerer Inhalt");
    // Mode 0640 differs both from the 0600 that mkstemp gives a temporary file and from the 0644
    // common for new files. Either one showing up would mean the rights were not carried over.
    fs::permissions(ziel, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    fs::create_symlink(ziel, verweis);

    CProbeDokument doc;
    ASSERT_TRUE(doc.DateiNeu());
    doc.m_Text = "neu";
    doc.SetModifiedFlag();
    ASSERT_TRUE(doc.DateiSpeichern(verweis));
    EXPECT_TRUE(fs::is_symlink(verweis)) << "the link stays a link";
    EXPECT_EQ(Lies(ziel), "neu") << "no remains of the longer old content";
    EXPECT_EQ(fs::status(ziel).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The document keeps the name the user chose, that of the link, although the bytes went into
    // the link's target.
    EXPECT_EQ(doc.GetPathName(), verweis);
    EXPECT_EQ(doc.GetTitle(), "verweis.rvk");
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(m_Zuletzt, std::vector<std::string>{verweis});
    EXPECT_EQ(Inhalt(), (std::vector<std::string>{"verweis.rvk", "ziel.rvk"}))
        << "no temporary file left";
}

// The obstacles put in the way of a save. The switch in the test sets most of them up; the
// read-only folder and the failing write need further steps right before the save.
enum class Stoerung {
    OrdnerImWeg,
    OrdnerFehlt,
    SchreibenScheitert,
    OrdnerSchreibgeschuetzt,
    Fifo,
    VerweisInsLeere,
    VerweisAufFifo,
};

struct SpeicherFall {
    const char* name;
    Stoerung stoerung;
    const char* grund;
};

// DokumentTest already derives from testing::Test, so the parameter comes in through
// WithParamInterface. TestWithParam would bring in a second Test base.
class DokumentSpeichernScheitert : public DokumentTest,
                                   public testing::WithParamInterface<SpeicherFall> {};

TEST_P(DokumentSpeichernScheitert, AlteDateiBleibtUndDokumentGeaendert) {
    const SpeicherFall& fall = GetParam();
    // Every case opens this file first. Path, title and content after the failed save are compared
    // with it, even where the save aims elsewhere.
    std::string alt = Pfad("alt.rvk");
    Schreibe(alt, "alter Inhalt");
    std::string pfad = Pfad("windrad.rvk");
    switch (fall.stoerung) {
    case Stoerung::OrdnerImWeg:
        fs::create_directory(pfad);
        // The file inside makes it visible if the save emptied or replaced the folder.
        Schreibe(pfad + "/drin", "x");
        break;
    case Stoerung::OrdnerFehlt:
        pfad = Pfad("fehlt/windrad.rvk");
        break;
    case Stoerung::SchreibenScheitert:
    case Stoerung::OrdnerSchreibgeschuetzt:
        pfad = alt; // the file to keep is the one being replaced
        break;
    case Stoerung::Fifo:
        ASSERT_EQ(::mkfifo(pfad.c_str(), 0600), 0);
        break;
    case Stoerung::VerweisInsLeere:
        // The target is not created. The comparison of the folder listing also catches a save that
        // would create it through the link.
        fs::create_symlink(Pfad("nirgends.rvk"), pfad);
        break;
    case Stoerung::VerweisAufFifo:
        ASSERT_EQ(::mkfifo(Pfad("rohr").c_str(), 0600), 0);
        fs::create_symlink(Pfad("rohr"), pfad);
        break;
    }
    // A rename would have put a plain file in the place of a FIFO or a link.
    const fs::file_type artVorher = fs::symlink_status(pfad).type();
    if (fall.stoerung == Stoerung::OrdnerSchreibgeschuetzt) {
        if (::geteuid() == 0) {
            GTEST_SKIP() << "root writes into a read-only folder";
        }
        // Only the write permission goes. The folder can still be listed and alt.rvk opened, which
        // the steps below need. This has to come after the files were created.
        fs::permissions(m_Ordner, fs::perms::owner_write, fs::perm_options::remove);
    }

    CProbeDokument doc;
    ASSERT_TRUE(doc.DateiOeffnen(alt));
    // Larger than the limit of 100 bytes set below, so the write cannot complete.
    doc.m_Text = std::string(480, 'n');
    doc.SetModifiedFlag();
    m_Zuletzt.clear();
    // Taken after all preparation and before the save, so any difference later was caused by the
    // save.
    const std::vector<std::string> vorher = Inhalt();

    bool gespeichert = true;
    if (fall.stoerung == Stoerung::SchreibenScheitert) {
        // A file-size limit makes the write fail part way, like a full disk, even for root.
        rlimit altesLimit{};
        ::getrlimit(RLIMIT_FSIZE, &altesLimit);
        // Copying the old limit keeps its hard part. Only the soft limit is lowered, and an
        // ordinary process may raise that again afterwards.
        rlimit klein = altesLimit;
        klein.rlim_cur = 100;
        // By default this signal ends the process. When it is ignored, the write returns an error
        // instead, which the save can report.
        auto alterHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::setrlimit(RLIMIT_FSIZE, &klein);
        // Only the save runs under the limit, because it applies to every file the process writes,
        // a test report included.
        gespeichert = doc.DateiSpeichern(pfad);
        ::setrlimit(RLIMIT_FSIZE, &altesLimit);
        std::signal(SIGXFSZ, alterHandler);
    } else {
        gespeichert = doc.DateiSpeichern(pfad);
    }
    // Done in every case and before the checks, so that the folder can be cleaned up whatever they
    // find. Where nothing was removed it changes nothing.
    fs::permissions(m_Ordner, fs::perms::owner_all, fs::perm_options::add);

    EXPECT_FALSE(gespeichert);
    EXPECT_EQ(Lies(alt), "alter Inhalt") << "the old file byte for byte";
    EXPECT_EQ(Inhalt(), vorher) << "no temporary file left";
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetPathName(), alt);
    EXPECT_EQ(doc.GetTitle(), "alt.rvk");
    EXPECT_TRUE(m_Zuletzt.empty());
    ASSERT_EQ(m_Meldungen.Texte().size(), 1U);
    std::string erwartet = "Die Datei " + pfad + " kann nicht gespeichert werden.\n" + fall.grund;
    // True for the failing write and the read-only folder, where an existing ordinary file was to
    // be replaced. The message then has a third line saying that this file is intact.
    if (pfad == alt) {
        erwartet += "\nDie vorhandene Datei bleibt unverändert.";
    }
    EXPECT_EQ(m_Meldungen.Texte()[0], erwartet);
    if (fall.stoerung == Stoerung::OrdnerImWeg) {
        EXPECT_EQ(Lies(pfad + "/drin"), "x");
    }
    EXPECT_EQ(fs::symlink_status(pfad).type(), artVorher) << "what stood there stays";
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, DokumentSpeichernScheitert,
    testing::Values(
        SpeicherFall{"OrdnerImWeg", Stoerung::OrdnerImWeg, "An dieser Stelle steht ein Ordner."},
        SpeicherFall{"OrdnerFehlt", Stoerung::OrdnerFehlt, "Der Ordner ist nicht vorhanden."},
        SpeicherFall{"SchreibenScheitert", Stoerung::SchreibenScheitert,
                     "Die Datei würde zu groß."},
        SpeicherFall{"OrdnerSchreibgeschuetzt", Stoerung::OrdnerSchreibgeschuetzt,
                     "Der Zugriff wurde verweigert."},
        SpeicherFall{"Fifo", Stoerung::Fifo, "Das ist keine gewöhnliche Datei."},
        SpeicherFall{"VerweisInsLeere", Stoerung::VerweisInsLeere,
                     "Der symbolische Verweis führt zu keiner vorhandenen Datei."},
        SpeicherFall{"VerweisAufFifo", Stoerung::VerweisAufFifo,
                     "Das ist keine gewöhnliche Datei."}),
    [](const testing::TestParamInfo<SpeicherFall>& info) { return info.param.name; });

// Without the preparation a file-size limit ends the process with SIGXFSZ in the middle of the
// write, the temporary file left behind; with it the save fails with its message. Runs in a
// child process, whose signal disposition and limit die with it.
TEST_F(DokumentTest, DateigroessenGrenzeBeendetDenProzessNicht) {
    const std::string pfad = Pfad("windrad.rvk");
    // Expectations that fail in the child would not reach the parent, so the result travels as the
    // exit code. _Exit skips destructors and exit handlers, so the child does not tidy up the
    // fixture it shares a folder with.
    EXPECT_EXIT(
        {
            BereiteProzessVor();
            rlimit klein{};
            ::getrlimit(RLIMIT_FSIZE, &klein);
            klein.rlim_cur = 100;
            ::setrlimit(RLIMIT_FSIZE, &klein);
            CProbeDokument doc;
            doc.m_Text = std::string(480, 'n');
            const bool gespeichert = doc.DateiSpeichern(pfad);
            const bool gemeldet = m_Meldungen.Texte() ==
                                  std::vector<std::string>{
                                      "Die Datei " + pfad +
                                      " kann nicht gespeichert werden.\nDie Datei würde zu groß."};
            std::_Exit(!gespeichert && gemeldet && Inhalt().empty() ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
    // Parent and child see the same folder, so a temporary file left by the child would be found
    // here.
    EXPECT_TRUE(Inhalt().empty()) << "no temporary file left";
}

} // namespace
