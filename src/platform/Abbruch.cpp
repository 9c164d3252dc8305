#include "platform/Abbruch.h"

#include <array>
#include <csignal>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

constexpr std::size_t kPlaetze = 32;
constexpr std::size_t kPfadlaenge = 4096;
constexpr int kTiefe = 8;
constexpr int kRunden = 64;

enum Zustand : int { Frei = 0, Belegt = 1, Gueltig = 2 };

struct Pfadplatz {
    std::atomic<int> m_Zustand{Frei};
    std::array<char, kPfadlaenge> m_Pfad{};
};

struct Gruppenplatz {
    std::atomic<int> m_Zustand{Frei};
    std::atomic<pid_t> m_Gruppe{0};
};

std::array<Pfadplatz, kPlaetze> g_Dateien;
std::array<Pfadplatz, kPlaetze> g_Ordner;
std::array<Gruppenplatz, kPlaetze> g_Gruppen;
std::atomic<bool> g_Abbruch{false};
std::atomic<int> g_Signal{0};
std::atomic<int> g_Beobachter{0};
std::atomic<int> g_Status{2};
// When the first signal came (CLOCK_MONOTONIC, ns): the same signal is often delivered twice
// at once, to the process and to its group (timeout, a service manager, a shell's job
// control); a repeat within this time is the same request, not a second one.
std::atomic<long long> g_Erstes{0};
constexpr long long kEineAnfrageNs = 1'000'000'000;
static_assert(std::atomic<int>::is_always_lock_free && std::atomic<bool>::is_always_lock_free &&
              std::atomic<long long>::is_always_lock_free);

template <typename Platz> int Belege(std::array<Platz, kPlaetze>& tabelle) {
    for (std::size_t i = 0; i < tabelle.size(); ++i) {
        int frei = Frei;
        if (tabelle[i].m_Zustand.compare_exchange_strong(frei, Belegt)) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int MerkePfad(std::array<Pfadplatz, kPlaetze>& tabelle, const char* pfad) {
    const std::size_t laenge = std::strlen(pfad);
    if (laenge == 0 || laenge >= kPfadlaenge) {
        return -1;
    }
    const int platz = Belege(tabelle);
    if (platz >= 0) {
        Pfadplatz& p = tabelle[static_cast<std::size_t>(platz)];
        std::memcpy(p.m_Pfad.data(), pfad, laenge + 1);
        p.m_Zustand.store(Gueltig);
    }
    return platz;
}

template <typename Platz> void Vergiss(std::array<Platz, kPlaetze>& tabelle, int platz) {
    if (platz >= 0 && static_cast<std::size_t>(platz) < tabelle.size()) {
        tabelle[static_cast<std::size_t>(platz)].m_Zustand.store(Frei);
    }
}

// Removes a folder with its content using only calls a signal handler may make. Entries
// removed while the folder is read may hide others from that read, so it is read again until
// it is empty (or the rounds run out: a folder that keeps filling is left).
void EntferneBaum(int eltern, const char* name, int tiefe) {
    const int fd = ::openat(eltern, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        ::unlinkat(eltern, name, 0);
        return;
    }
    alignas(dirent64) std::array<char, 8192> puffer{};
    for (int runde = 0; runde < kRunden; ++runde) {
        ::lseek(fd, 0, SEEK_SET);
        bool etwas = false;
        ssize_t n = 0;
        while ((n = ::getdents64(fd, puffer.data(), puffer.size())) > 0) {
            for (ssize_t pos = 0; pos < n;) {
                const auto* e = reinterpret_cast<const dirent64*>(puffer.data() + pos);
                pos += e->d_reclen;
                if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) {
                    continue;
                }
                etwas = true;
                if (e->d_type == DT_DIR && tiefe < kTiefe) {
                    EntferneBaum(fd, e->d_name, tiefe + 1);
                } else {
                    ::unlinkat(fd, e->d_name, 0);
                }
            }
        }
        if (!etwas) {
            break;
        }
    }
    ::close(fd);
    ::unlinkat(eltern, name, AT_REMOVEDIR);
}

void BeendeKinder() {
    for (Gruppenplatz& g : g_Gruppen) {
        const pid_t gruppe = g.m_Gruppe.load();
        if (g.m_Zustand.load() == Gueltig && gruppe > 0) {
            ::kill(-gruppe, SIGKILL);
        }
    }
}

long long Jetzt() {
    timespec t{};
    ::clock_gettime(CLOCK_MONOTONIC, &t); // safe in a signal handler
    return static_cast<long long>(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

extern "C" void BeiAbbruchsignal(int signal) {
    const int gespeichert = errno;
    const long long jetzt = Jetzt();
    const bool zweites = g_Abbruch.exchange(true);
    if (!zweites) {
        g_Signal.store(signal);
        g_Erstes.store(jetzt);
    } else if (jetzt - g_Erstes.load() < kEineAnfrageNs) {
        // The first one again. Had nothing watched, the first would have ended the process: the
        // work that took it is winding down and must not be cut short now.
        errno = gespeichert;
        return;
    }
    BeendeKinder();
    if (g_Beobachter.load() > 0 && !zweites) {
        errno = gespeichert;
        return;
    }
    RaeumeAllesAuf();
    const int status = g_Status.load();
    if (status >= 0) {
        static const char kText[] = "Abgebrochen.\n";
        (void)!::write(STDERR_FILENO, kText, sizeof kText - 1);
        ::_exit(status);
    }
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

} // namespace

void InstalliereAbbruchsignale(int status) {
    g_Status.store(status);
    struct sigaction aktion {};
    aktion.sa_handler = BeiAbbruchsignal;
    sigemptyset(&aktion.sa_mask);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&aktion.sa_mask, s);
    }
    for (int s : {SIGINT, SIGTERM, SIGHUP}) {
        ::sigaction(s, &aktion, nullptr);
    }
}

const std::atomic<bool>& Abbruchflagge() {
    return g_Abbruch;
}

int Abbruchsignal() {
    return g_Signal.load();
}

void SetzeAbbruchZurueck() {
    g_Abbruch.store(false);
    g_Signal.store(0);
    g_Erstes.store(0);
}

AbbruchBeobachtet::AbbruchBeobachtet() {
    ++g_Beobachter;
}

AbbruchBeobachtet::~AbbruchBeobachtet() {
    --g_Beobachter;
}

int MerkeTemporaereDatei(const char* pfad) {
    return MerkePfad(g_Dateien, pfad);
}

void VergissTemporaereDatei(int platz) {
    Vergiss(g_Dateien, platz);
}

int MerkeTemporaerenOrdner(const char* pfad) {
    return MerkePfad(g_Ordner, pfad);
}

void VergissTemporaerenOrdner(int platz) {
    Vergiss(g_Ordner, platz);
}

int MerkeProzessgruppe(pid_t gruppe) {
    const int platz = Belege(g_Gruppen);
    if (platz >= 0) {
        g_Gruppen[static_cast<std::size_t>(platz)].m_Gruppe.store(gruppe);
        g_Gruppen[static_cast<std::size_t>(platz)].m_Zustand.store(Gueltig);
    }
    return platz;
}

void VergissProzessgruppe(int platz) {
    Vergiss(g_Gruppen, platz);
}

void RaeumeAllesAuf() {
    BeendeKinder();
    for (Pfadplatz& p : g_Dateien) {
        if (p.m_Zustand.load() == Gueltig) {
            ::unlink(p.m_Pfad.data());
        }
    }
    for (Pfadplatz& p : g_Ordner) {
        if (p.m_Zustand.load() == Gueltig) {
            EntferneBaum(AT_FDCWD, p.m_Pfad.data(), 0);
        }
    }
}

Signalsperre::Signalsperre() {
    sigset_t menge;
    sigemptyset(&menge);
    for (int s : {SIGINT, SIGTERM, SIGHUP}) {
        sigaddset(&menge, s);
    }
    ::pthread_sigmask(SIG_BLOCK, &menge, &m_Vorher);
}

Signalsperre::~Signalsperre() {
    ::pthread_sigmask(SIG_SETMASK, &m_Vorher, nullptr);
}
