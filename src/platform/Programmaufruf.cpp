#include "platform/Programmaufruf.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include <fcntl.h>
#include <spawn.h>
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

bool SchreibeDatei(const std::string& pfad, const std::string& text) {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus << text;
    return static_cast<bool>(aus);
}

std::string LeseAnfang(const std::string& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    std::string text(kMaxAusgabe, '\0');
    ein.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(ein.gcount()));
    return text;
}

// Waits for the child until the time limit, then ends its whole process group.
void Warte(pid_t kind, int zeitlimit, Programmergebnis& ergebnis) {
    const auto ende = std::chrono::steady_clock::now() + std::chrono::seconds(zeitlimit);
    int status = 0;
    pid_t fertig = 0;
    while ((fertig = ::waitpid(kind, &status, WNOHANG)) == 0 &&
           std::chrono::steady_clock::now() < ende) {
        std::this_thread::sleep_for(kWartetakt);
    }
    if (fertig == 0) {
        ergebnis.m_Zeitueberschritten = true;
        ::kill(-kind, SIGKILL);
        ::waitpid(kind, &status, 0);
    } else if (fertig < 0) {
        return;
    }
    if (WIFEXITED(status)) {
        ergebnis.m_Status = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        ergebnis.m_Signal = WTERMSIG(status);
    }
}

} // namespace

Programmergebnis FuehreProgrammAus(const Programmaufruf& aufruf) {
    Programmergebnis ergebnis;
    if (aufruf.m_Argumente.empty() || aufruf.m_Ordner.empty()) {
        return ergebnis;
    }
    const std::string eingabe = aufruf.m_Ordner + "/.eingabe";
    const std::string ausgabe = aufruf.m_Ordner + "/.ausgabe";
    if (!SchreibeDatei(eingabe, aufruf.m_Eingabe)) {
        return ergebnis;
    }
    posix_spawn_file_actions_t aktionen;
    posix_spawn_file_actions_init(&aktionen);
    posix_spawn_file_actions_addchdir_np(&aktionen, aufruf.m_Ordner.c_str());
    posix_spawn_file_actions_addopen(&aktionen, STDIN_FILENO, eingabe.c_str(), O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&aktionen, STDOUT_FILENO, ausgabe.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, S_IRUSR | S_IWUSR);
    posix_spawn_file_actions_adddup2(&aktionen, STDOUT_FILENO, STDERR_FILENO);
    posix_spawnattr_t attribute;
    posix_spawnattr_init(&attribute);
    // Its own process group, so that the time limit also ends what it started.
    posix_spawnattr_setpgroup(&attribute, 0);
    posix_spawnattr_setflags(&attribute, POSIX_SPAWN_SETPGROUP);
    std::vector<std::string> argumente = aufruf.m_Argumente;
    std::vector<std::string> umgebung = Umgebung(aufruf);
    std::vector<char*> argv = Zeiger(argumente);
    std::vector<char*> envp = Zeiger(umgebung);
    pid_t kind = 0;
    const int fehler = posix_spawn(&kind, argv[0], &aktionen, &attribute, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&aktionen);
    posix_spawnattr_destroy(&attribute);
    if (fehler != 0) {
        return ergebnis;
    }
    ergebnis.m_Gestartet = true;
    Warte(kind, aufruf.m_ZeitlimitSekunden, ergebnis);
    ergebnis.m_Ausgabe = LeseAnfang(ausgabe);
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
    if (::mkdtemp(muster.data()) != nullptr) {
        m_Pfad = muster;
    }
}

TemporaererOrdner::~TemporaererOrdner() {
    if (!m_Pfad.empty()) {
        std::error_code fehler;
        std::filesystem::remove_all(m_Pfad, fehler);
    }
}
