#include "platform/Dateizugriff.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

bool DieselbeDatei(const std::string& a, const std::string& b) {
    struct stat sa {};
    struct stat sb {};
    return !a.empty() && !b.empty() && ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 &&
           sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
}
