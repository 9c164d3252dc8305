/*
 * Replaces a file in stages: the target is checked, a temporary file beside it is filled, and the
 * finished content is then renamed or copied into place. An Ausgabestrom carries one write through
 * Oeffne, Schreibe and Beende, and its first write error stays in m_Fehler until Beende reports
 * it. Verwirf is the shared way out, reached from the destructor, before a new opening and at the
 * end of a commit. One process-wide switch decides whether files and folders are flushed to the
 * disk.
 */
#include "platform/Ausgabetor.h"

#include "platform/Abbruch.h"
#include "platform/Dateizugriff.h"

#include <array>
#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

bool& OhneSync() {
    static bool ohne = false;
    return ohne;
}

// write() may take fewer bytes than offered, so the loop goes on from where it stopped: with n =
// 10 and a first result of 4, the next call offers the 6 bytes from offset 4.
bool SchreibeAlles(int fd, const std::uint8_t* daten, std::size_t n, int& fehler) {
    std::size_t geschrieben = 0;
    while (geschrieben < n) {
        const ssize_t w = ::write(fd, daten + geschrieben, n - geschrieben);
        if (w > 0) {
            geschrieben += static_cast<std::size_t>(w);
        } else if (w < 0 && errno == EINTR) {
            continue;
        } else {
            // A result of 0 sets no errno, so EIO is reported instead of a stale code.
            fehler = w < 0 ? errno : EIO;
            return false;
        }
    }
    return true;
}

// The file that is replaced: a symbolic link is followed, so the link stays and its target
// receives the new content.
std::string Schreibziel(const std::string& pfad) {
    std::error_code ec;
    if (fs::is_symlink(fs::symlink_status(pfad, ec))) {
        // The link is resolved before the temporary file is placed, because rename() cannot cross
        // file systems: for a link /a/x to /b/x the temporary file goes into /b.
        fs::path ziel = fs::canonical(pfad, ec);
        if (!ec) {
            return ziel.string();
        }
    }
    return pfad;
}

// Creates a new temporary file in ordner. Opened with 0666 so the process umask applies, as
// for any new file; an existing file's permissions are carried over by the caller.
int NeueTemporaereDatei(const fs::path& ordner, std::string& tempPfad, int& fehler) {
    static std::atomic<unsigned> zaehler{0};
    constexpr int kVersuche = 100;
    // O_EXCL makes open() fail on a name that is taken, and only that failure is worth another
    // number. In process 4711 the first candidate is .ruvek-4711-1.tmp, the next
    // .ruvek-4711-2.tmp; any other error ends the search at once.
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        const fs::path kandidat = ordner / (".ruvek-" + std::to_string(::getpid()) + "-" +
                                            std::to_string(++zaehler) + ".tmp");
        const int fd = ::open(kandidat.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            tempPfad = kandidat.string();
            return fd;
        }
        if (errno != EEXIST) {
            fehler = errno;
            return -1;
        }
    }
    fehler = EEXIST;
    return -1;
}

// A rename changes the folder's entries, which flushing the file does not cover, so the folder
// gets an fsync of its own.
void SynchronisiereOrdner(const fs::path& ordner) {
    if (OhneSync()) {
        return;
    }
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // best effort: the rename itself has already succeeded
        ::close(fd);
    }
}

bool IstSchreibgeschuetzt(const std::string& pfad) {
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) {
        return false;
    }
    // The mode bits, not access(): a privileged user may write anything, but a file that its
    // owner marked read-only is still one to keep.
    return (st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || ::access(pfad.c_str(), W_OK) != 0;
}

// Copies the finished temporary file into ziel in place, for a file with several hard links:
// its room is reserved first, so a full disk stops before the old content is touched.
int KopiereAnOrt(const std::string& temp, const std::string& ziel) {
    const int ein = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
    if (ein < 0) {
        return errno;
    }
    struct stat st {};
    ::fstat(ein, &st);
    const int aus = ::open(ziel.c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (aus < 0) {
        const int fehler = errno;
        ::close(ein);
        return fehler;
    }
    // posix_fallocate() returns its error code instead of setting errno, and it rejects a length
    // of 0, so empty content skips it.
    int fehler = st.st_size > 0 ? ::posix_fallocate(aus, 0, st.st_size) : 0;
    if (fehler == EOPNOTSUPP || fehler == EINVAL) {
        fehler = 0; // a file system without reservation: the copy itself will tell
    }
    const Signalsperre sperre;
    std::array<std::uint8_t, 65536> puffer{};
    std::int64_t kopiert = 0;
    // For 100000 bytes the first round copies 65536 at offset 0 and the second 34464 at offset
    // 65536. Within a round w advances over partial writes, and the first error ends both loops.
    while (fehler == 0 && kopiert < st.st_size) {
        const ssize_t r = ::pread(ein, puffer.data(), puffer.size(), kopiert);
        if (r <= 0) {
            fehler = r < 0 ? errno : EIO;
            break;
        }
        for (ssize_t w = 0; w < r && fehler == 0;) {
            const ssize_t n =
                ::pwrite(aus, puffer.data() + w, static_cast<std::size_t>(r - w), kopiert + w);
            if (n > 0) {
                w += n;
            } else if (n < 0 && errno != EINTR) {
                fehler = errno;
            }
        }
        kopiert += r;
    }
    // Writing over a longer file leaves its tail: 70000 new bytes over 100000 old ones would keep
    // the last 30000. The cut comes before the fsync so that the new length is flushed too.
    if (fehler == 0 && ::ftruncate(aus, st.st_size) != 0) {
        fehler = errno;
    }
    if (fehler == 0 && !OhneSync() && ::fsync(aus) != 0) {
        fehler = errno;
    }
    ::close(aus);
    ::close(ein);
    return fehler;
}

bool HatMehrereNamen(const std::string& pfad) {
    struct stat st {};
    return ::stat(pfad.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1;
}

} // namespace

// Protection is tested before the permissions, so a protected file is refused even when m_Ersetzen
// is set. The first matching entry supplies the reason.
std::string Ausgabehindernis(const std::string& ziel, const Ausgabeschutz& schutz) {
    if (ziel.empty()) {
        return "Es ist kein Dateiname angegeben.";
    }
    for (const Geschuetzt& g : schutz.m_Geschuetzt) {
        if (DieselbeDatei(ziel, g.m_Pfad)) {
            return g.m_Grund.empty() ? std::string(kEingabeDesBefehls) : g.m_Grund;
        }
    }
    const Speicherziel art = PruefeSpeicherziel(ziel);
    if (!IstErsetzbar(art)) {
        return GrundFuerSpeicherziel(art);
    }
    if (art == Speicherziel::Datei) {
        if (!schutz.m_Ersetzen) {
            return "Die Datei gibt es schon; sie wird nicht überschrieben.";
        }
        if (!schutz.m_Schreibgeschuetzt && IstSchreibgeschuetzt(ziel)) {
            return "Die Datei ist schreibgeschützt; sie wird nicht ersetzt.";
        }
    }
    return {};
}

Ausgabestrom::~Ausgabestrom() {
    Verwirf();
}

bool Ausgabestrom::Oeffne(const std::string& ziel, const Ausgabeschutz& schutz,
                          std::string& grund) {
    // An unfinished write of the same object is dropped first, while m_Temp and m_Platz still
    // describe it.
    Verwirf();
    grund = Ausgabehindernis(ziel, schutz);
    if (!grund.empty()) {
        return false;
    }
    m_Ziel = Schreibziel(ziel);
    fs::path ordner = fs::path(m_Ziel).parent_path();
    if (ordner.empty()) {
        ordner = ".";
    }
    int fehler = 0;
    {
        // Creating the file and registering it happen under one Signalsperre, since a signal
        // between the two would meet a file that the clean-up does not know yet.
        const Signalsperre sperre;
        m_Fd = NeueTemporaereDatei(ordner, m_Temp, fehler);
        if (m_Fd >= 0) {
            m_Platz = MerkeTemporaereDatei(m_Temp.c_str());
        }
    }
    if (m_Fd < 0) {
        grund = GrundFuerDateifehler(fehler, true);
        if (grund.empty()) {
            grund = "Die Datei kann nicht angelegt werden.";
        }
        m_Temp.clear();
        return false;
    }
    struct stat alt {};
    // A rename brings the temporary file's own mode along, so the old one is set here. The mask
    // drops the file type and keeps the permission, setuid, setgid and sticky bits: 0100640
    // becomes 0640.
    if (::stat(m_Ziel.c_str(), &alt) == 0 && S_ISREG(alt.st_mode)) {
        ::fchmod(m_Fd, alt.st_mode & 07777);
    }
    m_Fehler = 0;
    return true;
}

bool Ausgabestrom::Schreibe(const void* daten, std::size_t n) {
    if (m_Fd < 0) {
        m_Fehler = m_Fehler != 0 ? m_Fehler : EBADF;
        return false;
    }
    if (m_Fehler != 0) {
        return false;
    }
    return SchreibeAlles(m_Fd, static_cast<const std::uint8_t*>(daten), n, m_Fehler);
}

bool Ausgabestrom::Beende(std::string& grund) {
    if (m_Temp.empty()) {
        grund = "Die Datei kann nicht geschrieben werden.";
        return false;
    }
    int fehler = m_Fehler;
    if (m_Fd >= 0) {
        // The content has to reach the disk before the rename, or a crash could leave the target's
        // name on incomplete data.
        if (fehler == 0 && !OhneSync() && ::fsync(m_Fd) != 0) {
            fehler = errno;
        }
        if (::close(m_Fd) != 0 && fehler == 0) {
            fehler = errno;
        }
        m_Fd = -1;
    }
    // A path writer may have replaced the temporary file by one of its own making, or removed
    // it: only a regular file is put in place.
    if (fehler == 0 && PruefeSpeicherziel(m_Temp) != Speicherziel::Datei) {
        fehler = EIO;
    }
    if (fehler == 0) {
        if (HatMehrereNamen(m_Ziel)) {
            fehler = KopiereAnOrt(m_Temp, m_Ziel);
        } else if (::rename(m_Temp.c_str(), m_Ziel.c_str()) != 0) {
            fehler = errno;
        } else {
            // The slot is released only after the rename, because until then the file still needs
            // cleaning up. Emptying m_Temp keeps the Verwirf below from unlinking the old path.
            VergissTemporaereDatei(m_Platz);
            m_Platz = -1;
            m_Temp.clear();
            SynchronisiereOrdner(fs::path(m_Ziel).parent_path().empty()
                                     ? fs::path(".")
                                     : fs::path(m_Ziel).parent_path());
        }
    }
    // After a copy in place or a failure this removes the temporary file; after a rename there is
    // none left.
    Verwirf();
    grund = GrundFuerDateifehler(fehler, true);
    if (fehler != 0 && grund.empty()) {
        grund = "Die Datei kann nicht geschrieben werden.";
    }
    return fehler == 0;
}

void Ausgabestrom::Verwirf() {
    if (m_Fd >= 0) {
        ::close(m_Fd);
        m_Fd = -1;
    }
    if (!m_Temp.empty()) {
        ::unlink(m_Temp.c_str());
        m_Temp.clear();
    }
    VergissTemporaereDatei(m_Platz);
    m_Platz = -1;
}

bool SchreibeAusgabe(const std::string& ziel, const Ausgabeschutz& schutz, const void* daten,
                     std::size_t n, std::string& grund) {
    Ausgabestrom strom;
    if (!strom.Oeffne(ziel, schutz, grund)) {
        return false;
    }
    // The result can be ignored: a failure stays in m_Fehler, and Beende then refuses to commit
    // and gives the reason.
    strom.Schreibe(daten, n);
    return strom.Beende(grund);
}

void SetzeSchreibenOhneSync(bool ohneSync) {
    OhneSync() = ohneSync;
}
