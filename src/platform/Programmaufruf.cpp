#include "platform/Programmaufruf.h"

#include "platform/Abbruch.h"
#include "platform/Ausgabetor.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ; // NOLINT(readability-redundant-declaration): POSIX leaves it undeclared

namespace {

constexpr std::size_t kMaxAusgabe = 1U << 20U;
constexpr auto kWartetakt = std::chrono::milliseconds(20);

std::vector<std::string> Umgebung(const Programmaufruf& aufruf) {
    std::vector<std::string> ergebnis;
    for (char** e = environ; e != nullptr && *e != nullptr; ++e) {
        const std::string eintrag = *e;
        const std::string name = eintrag.substr(0, eintrag.find('='));
        bool weg = false;
        for (const std::string& n : aufruf.m_Entfernen) {
            weg = weg || n == name;
        }
        for (const std::string& neu : aufruf.m_Umgebung) {
            weg = weg || neu.substr(0, neu.find('=')) == name;
        }
        if (!weg) {
            ergebnis.push_back(eintrag);
        }
    }
    ergebnis.insert(ergebnis.end(), aufruf.m_Umgebung.begin(), aufruf.m_Umgebung.end());
    return ergebnis;
}

std::vector<char*> Zeiger(std::vector<std::string>& texte) {
    std::vector<char*> z;
    z.reserve(texte.size() + 1);
    for (std::string& t : texte) {
        z.push_back(t.data());
    }
    z.push_back(nullptr);
    return z;
}

// What the child prints goes through a pipe; beyond kMaxAusgabe it is read and dropped, so a
// child that prints without end neither blocks nor fills a disk.
void LiesPipe(int fd, std::string& ausgabe, bool& offen) {
    char puffer[65536];
    while (true) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n > 0) {
            const std::size_t platz = kMaxAusgabe - std::min(kMaxAusgabe, ausgabe.size());
            ausgabe.append(puffer, std::min(platz, static_cast<std::size_t>(n)));
            continue;
        }
        if (n == 0) {
            offen = false;
        }
        return; // EAGAIN: nothing more for now
    }
}

// Waits for the child until the time limit or a signal of ours (platform/Abbruch.h) while
// reading its output, then ends its whole process group: whatever it started ends with it.
void Warte(pid_t kind, int ausgabeFd, int zeitlimit, Programmergebnis& ergebnis) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(zeitlimit);
    int status = 0;
    pid_t fertig = 0;
    bool offen = true;
    while ((fertig = ::waitpid(kind, &status, WNOHANG)) == 0) {
        if (std::chrono::steady_clock::now() >= ende) {
            ergebnis.m_Zeitueberschritten = true;
            break;
        }
        if (AbbruchVerlangt()) {
            ergebnis.m_Abgebrochen = true;
            break;
        }
        pollfd p{ausgabeFd, POLLIN, 0};
        if (offen && ::poll(&p, 1, static_cast<int>(kWartetakt.count())) > 0) {
            LiesPipe(ausgabeFd, ergebnis.m_Ausgabe, offen);
        } else if (!offen) {
            std::this_thread::sleep_for(kWartetakt);
        }
    }
    // The group goes in every case: a child that ended may have left its own children.
    ::kill(-kind, SIGKILL);
    if (fertig == 0) {
        ::waitpid(kind, &status, 0);
    } else if (fertig < 0) {
        return;
    }
    LiesPipe(ausgabeFd, ergebnis.m_Ausgabe, offen);
    if (WIFEXITED(status)) {
        ergebnis.m_Status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        ergebnis.m_Signal = WTERMSIG(status);
    }
}

// A file the child may write holds at most this much (its polar file is some 30 kB).
constexpr rlim_t kGroessteKinddatei = 64U << 20U;

} // namespace

Programmergebnis FuehreProgrammAus(const Programmaufruf& aufruf) {
    Programmergebnis ergebnis;
    if (aufruf.m_Argumente.empty() || aufruf.m_Ordner.empty()) {
        return ergebnis;
    }
    const std::string eingabe = aufruf.m_Ordner + "/.eingabe";
    std::string grund;
    if (!SchreibeAusgabe(eingabe, {}, aufruf.m_Eingabe, grund)) {
        return ergebnis;
    }
    int rohr[2] = {-1, -1};
    if (::pipe2(rohr, O_CLOEXEC) != 0) {
        return ergebnis;
    }
    ::fcntl(rohr[0], F_SETFL, ::fcntl(rohr[0], F_GETFL) | O_NONBLOCK);
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addchdir_np(&aktionen, aufruf.m_Ordner.c_str());
    posix_spawn_file_actions_addopen(&aktionen, STDIN_FILENO, eingabe.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&aktionen, rohr[1], STDERR_FILENO);
    posix_spawnattr_t attribute;
    posix_spawnattr_init(&attribute);
    // Its own process group, so that every way out also ends what it started; the signals
    // that end us are the default ones again in the child.
    posix_spawnattr_setpgroup(&attribute, 0);
    sigset_t standard;
    sigemptyset(&standard);
    for (int s : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGXFSZ}) {
        sigaddset(&standard, s);
    }
    posix_spawnattr_setsigdefault(&attribute, &standard);
    sigset_t keine;
    sigemptyset(&keine);
    posix_spawnattr_setsigmask(&attribute, &keine);
    posix_spawnattr_setflags(&attribute, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGDEF |
                                             POSIX_SPAWN_SETSIGMASK);
    std::vector<std::string> argumente = aufruf.m_Argumente;
    std::vector<std::string> umgebung = Umgebung(aufruf);
    std::vector<char*> argv = Zeiger(argumente);
    std::vector<char*> envp = Zeiger(umgebung);
    pid_t kind = 0;
    int platz = -1;
    int fehler = 0;
    {
        // The group is registered before a signal can find it unregistered.
        const Signalsperre sperre;
        fehler = posix_spawn(&kind, argv[0], &aktionen, &attribute, argv.data(), envp.data());
        if (fehler == 0) {
            platz = MerkeProzessgruppe(kind);
            // No file of the child grows beyond the limit (it then gets EFBIG or SIGXFSZ).
            const rlimit grenze{kGroessteKinddatei, kGroessteKinddatei};
            ::prlimit(kind, RLIMIT_FSIZE, &grenze, nullptr);
        }
    }
    posix_spawn_file_actions_destroy(&aktionen);
    posix_spawnattr_destroy(&attribute);
    ::close(rohr[1]);
    if (fehler != 0) {
        ::close(rohr[0]);
        return ergebnis;
    }
    ergebnis.m_Gestartet = true;
    Warte(kind, rohr[0], aufruf.m_ZeitlimitSekunden, ergebnis);
    VergissProzessgruppe(platz);
    ::close(rohr[0]);
    return ergebnis;
}

std::string SucheProgramm(const std::string& name) {
    const char* pfad = std::getenv("PATH"); // NOLINT(concurrency-mt-unsafe): read once here
    if (pfad == nullptr || name.empty() || name.find('/') != std::string::npos) {
        return "";
    }
    std::stringstream teile(pfad);
    std::string ordner;
    while (std::getline(teile, ordner, ':')) {
        const std::string kandidat = (ordner.empty() ? std::string(".") : ordner) + "/" + name;
        struct stat info {};
        if (::stat(kandidat.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
            ::access(kandidat.c_str(), X_OK) == 0) {
            return kandidat;
        }
    }
    return "";
}

std::string OrdnerDesProgramms() {
    std::error_code fehler;
    const std::filesystem::path selbst = std::filesystem::read_symlink("/proc/self/exe", fehler);
    return fehler ? std::string() : selbst.parent_path().string();
}

TemporaererOrdner::TemporaererOrdner(const std::string& praefix) {
    const char* tmp = std::getenv("TMPDIR"); // NOLINT(concurrency-mt-unsafe): read once here
    std::string muster =
        (tmp != nullptr && *tmp != '\0' ? std::string(tmp) : "/tmp") + "/" + praefix + ".XXXXXX";
    // The folder is made absolute before it is registered: a signal's clean-up may run
    // after the working folder changed.
    std::error_code ec;
    muster = std::filesystem::absolute(muster, ec).string();
    const Signalsperre sperre;
    if (::mkdtemp(muster.data()) != nullptr) {
        m_Pfad = muster;
        m_Platz = MerkeTemporaerenOrdner(m_Pfad.c_str());
    }
}

TemporaererOrdner::~TemporaererOrdner() {
    if (!m_Pfad.empty()) {
        std::error_code fehler;
        std::filesystem::remove_all(m_Pfad, fehler);
    }
    VergissTemporaerenOrdner(m_Platz);
}
