#include "platform/Dateizugriff.h"

#include <cerrno>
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

bool SchreibeAlles(int fd, const std::uint8_t* daten, std::size_t n, int& fehler) {
    std::size_t geschrieben = 0;
    while (geschrieben < n) {
        ssize_t w = ::write(fd, daten + geschrieben, n - geschrieben);
        if (w > 0) {
            geschrieben += static_cast<std::size_t>(w);
        } else if (w < 0 && errno == EINTR) {
            continue;
        } else {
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
    static unsigned zaehler = 0;
    constexpr int kVersuche = 100;
    for (int versuch = 0; versuch < kVersuche; ++versuch) {
        fs::path kandidat = ordner / (".ruvek-" + std::to_string(::getpid()) + "-" +
                                      std::to_string(++zaehler) + ".tmp");
        int fd = ::open(kandidat.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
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

void SynchronisiereOrdner(const fs::path& ordner) {
    if (OhneSync()) {
        return;
    }
    int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // best effort: the rename itself has already succeeded
        ::close(fd);
    }
}

// Returns 0 or the error code.
int SchreibeUeberTemporaereDatei(const std::string& pfad, const std::uint8_t* daten,
                                 std::size_t n) {
    if (pfad.empty()) {
        return ENOENT;
    }
    const std::string ziel = Schreibziel(pfad);
    fs::path ordner = fs::path(ziel).parent_path();
    if (ordner.empty()) {
        ordner = ".";
    }
    int fehler = 0;
    std::string temp;
    int fd = NeueTemporaereDatei(ordner, temp, fehler);
    if (fd < 0) {
        return fehler;
    }
    struct stat alt {};
    if (::stat(ziel.c_str(), &alt) == 0 && S_ISREG(alt.st_mode)) {
        ::fchmod(fd, alt.st_mode & 07777);
    }
    bool gut = SchreibeAlles(fd, daten, n, fehler);
    if (gut && !OhneSync() && ::fsync(fd) != 0) {
        fehler = errno;
        gut = false;
    }
    if (::close(fd) != 0 && gut) {
        fehler = errno;
        gut = false;
    }
    if (gut && ::rename(temp.c_str(), ziel.c_str()) != 0) {
        fehler = errno;
        gut = false;
    }
    if (!gut) {
        ::unlink(temp.c_str());
        return fehler;
    }
    SynchronisiereOrdner(ordner);
    return 0;
}

} // namespace

int OeffneZumLesen(const std::string& pfad, std::int64_t& groesse, int& fehler) {
    int fd = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        fehler = errno;
        return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        fehler = S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        ::close(fd);
        return -1;
    }
    int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0) {
        ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    }
    groesse = st.st_size;
    return fd;
}

Speicherziel PruefeSpeicherziel(const std::string& pfad) {
    struct stat st {};
    if (pfad.empty() || ::lstat(pfad.c_str(), &st) != 0) {
        return Speicherziel::Frei;
    }
    if (S_ISLNK(st.st_mode) && ::stat(pfad.c_str(), &st) != 0) {
        return Speicherziel::VerweisOhneZiel;
    }
    if (S_ISREG(st.st_mode)) {
        return Speicherziel::Datei;
    }
    return S_ISDIR(st.st_mode) ? Speicherziel::Ordner : Speicherziel::KeineDatei;
}

std::string GrundFuerSpeicherziel(Speicherziel ziel) {
    switch (ziel) {
    case Speicherziel::Frei:
    case Speicherziel::Datei:
        return "";
    case Speicherziel::Ordner:
        return GrundFuerDateifehler(EISDIR, true);
    case Speicherziel::KeineDatei:
        return "Das ist keine gewöhnliche Datei.";
    case Speicherziel::VerweisOhneZiel:
        return "Der symbolische Verweis führt zu keiner vorhandenen Datei.";
    }
    return "";
}

std::string GrundFuerDateifehler(int fehler, bool beimSchreiben) {
    switch (fehler) {
    case 0:
        return "";
    case ENOENT:
        return beimSchreiben ? "Der Ordner ist nicht vorhanden." : "Die Datei ist nicht vorhanden.";
    case EACCES:
    case EPERM:
        return "Der Zugriff wurde verweigert.";
    case EISDIR:
        return "An dieser Stelle steht ein Ordner.";
    case ENOTDIR:
        return "Ein Teil des Pfades ist kein Ordner.";
    case ENOSPC:
    case EDQUOT:
        return "Auf dem Datenträger ist nicht genug Platz.";
    case EROFS:
        return "Der Datenträger ist schreibgeschützt.";
    case EFBIG:
        return "Die Datei würde zu groß.";
    case ENAMETOOLONG:
        return "Der Name ist zu lang.";
    case EIO:
        return "Der Datenträger meldet einen Ein-/Ausgabefehler.";
    default:
        return "";
    }
}

bool SchreibeAtomar(const std::string& pfad, const void* daten, std::size_t n, std::string& grund) {
    const Speicherziel ziel = PruefeSpeicherziel(pfad);
    if (!IstErsetzbar(ziel)) {
        grund = GrundFuerSpeicherziel(ziel);
        return false;
    }
    const int fehler =
        SchreibeUeberTemporaereDatei(pfad, static_cast<const std::uint8_t*>(daten), n);
    grund = GrundFuerDateifehler(fehler, true);
    return fehler == 0;
}

void SetzeSchreibenOhneSync(bool ohneSync) {
    OhneSync() = ohneSync;
}

bool DieselbeDatei(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return !a.empty() && !b.empty() && ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
