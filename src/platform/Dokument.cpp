#include "platform/Dokument.h"

#include "platform/Meldung.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <map>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace fs = std::filesystem;

// ---------------------------------------------------------------------------------------------
// CArchive

void CArchive::Write(const void* daten, std::size_t n) {
    if (!IsStoring() || n == 0) {
        return;
    }
    const auto* p = static_cast<const std::uint8_t*>(daten);
    m_Bytes.insert(m_Bytes.end(), p, p + n);
}

std::size_t CArchive::Read(void* ziel, std::size_t n) {
    if (!IsLoading() || n == 0) {
        return 0;
    }
    auto* z = static_cast<std::uint8_t*>(ziel);
    if (m_Datei >= 0) {
        return LeseAusDatei(z, n);
    }
    std::size_t anzahl = std::min(n, m_Bytes.size() - m_Lesestelle);
    std::copy_n(m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_Lesestelle), anzahl, z);
    m_Lesestelle += anzahl;
    return anzahl;
}

std::size_t CArchive::LeseAusDatei(std::uint8_t* ziel, std::size_t n) {
    std::size_t gelesen = 0;
    while (gelesen < n && m_Lesefehler == 0) {
        ssize_t r = ::read(m_Datei, ziel + gelesen, n - gelesen);
        if (r > 0) {
            gelesen += static_cast<std::size_t>(r);
        } else if (r == 0) {
            break; // end of file
        } else if (errno != EINTR) {
            m_Lesefehler = errno != 0 ? errno : EIO;
        }
    }
    return gelesen;
}

// ---------------------------------------------------------------------------------------------
// File access and its messages

namespace {

std::function<void(const std::string&)>& ZuletztHandler() {
    static std::function<void(const std::string&)> handler;
    return handler;
}

std::string DateiNameOhneOrdner(const std::string& pfad) {
    std::string name = fs::path(pfad).filename().string();
    return name.empty() ? pfad : name;
}

enum class Vorgang { Oeffnen, Lesen, Speichern };

// A German reason for the common failures; empty where the system's code says nothing a user
// could act on.
std::string Grund(int fehler, Vorgang vorgang) {
    switch (fehler) {
    case 0:
        return "";
    case ENOENT:
        return vorgang == Vorgang::Speichern ? "Der Ordner ist nicht vorhanden."
                                             : "Die Datei ist nicht vorhanden.";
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

void MeldeFehler(const std::string& pfad, Vorgang vorgang, int fehler,
                 const std::string& zusatz = "") {
    static const char* const kWas[] = {"geöffnet", "gelesen", "gespeichert"};
    std::string text;
    if (pfad.empty()) {
        text = std::string("Eine Datei ohne Namen kann nicht ") + kWas[static_cast<int>(vorgang)] +
               " werden.";
    } else {
        text = "Die Datei " + pfad + " kann nicht " + kWas[static_cast<int>(vorgang)] + " werden.";
    }
    std::string grund = pfad.empty() ? "" : Grund(fehler, vorgang);
    if (!grund.empty()) {
        text += "\n" + grund;
    }
    if (!zusatz.empty()) {
        text += "\n" + zusatz;
    }
    ZeigeMeldung(text, Knoepfe::OK);
}

// Opens a regular file for reading without blocking on a FIFO or a device. Returns the
// descriptor or -1 with the error code in fehler (EISDIR for a folder, EINVAL for anything
// else that is not a plain file).
int OeffneZumLesen(const std::string& pfad, off_t& groesse, int& fehler) {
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

bool SchreibeAlles(int fd, const std::vector<std::uint8_t>& bytes, int& fehler) {
    std::size_t geschrieben = 0;
    while (geschrieben < bytes.size()) {
        ssize_t w = ::write(fd, bytes.data() + geschrieben, bytes.size() - geschrieben);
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

// The file a save replaces: a symbolic link is followed, so the link stays and its target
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

// Creates a new temporary file beside ziel. Open with 0666 so the process umask applies, as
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
    int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd); // best effort: the rename itself has already succeeded
        ::close(fd);
    }
}

} // namespace

int SchreibeAtomar(const std::string& pfad, const std::vector<std::uint8_t>& bytes) {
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
    bool gut = SchreibeAlles(fd, bytes, fehler);
    if (gut && ::fsync(fd) != 0) {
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

std::string Speicherfehlergrund(int fehler) {
    return Grund(fehler, Vorgang::Speichern);
}

namespace {

bool IstVorhandeneDatei(const std::string& pfad) {
    std::error_code ec;
    return !pfad.empty() && fs::is_regular_file(pfad, ec);
}

} // namespace

// ---------------------------------------------------------------------------------------------
// CDocument

CDocument::CDocument(std::string vorlagenName) : m_VorlagenName(std::move(vorlagenName)) {}

bool CDocument::OnNewDocument() {
    m_Pfad.clear();
    m_Geaendert = false;
    return true;
}

bool CDocument::OnOpenDocument(const std::string& pfad) {
    off_t groesse = 0;
    int fehler = 0;
    int fd = OeffneZumLesen(pfad, groesse, fehler);
    if (fd < 0) {
        MeldeFehler(pfad, Vorgang::Oeffnen, fehler,
                    fehler == EINVAL ? "Das ist keine gewöhnliche Datei." : "");
        return false;
    }
    bool gut = true;
    if (groesse > 0) { // an empty file has no content to load
        CArchive ar = CArchive::AusDatei(fd);
        Serialize(ar);
        if (ar.Lesefehler()) {
            MeldeFehler(pfad, Vorgang::Lesen, ar.LesefehlerCode());
            gut = false;
        }
    }
    ::close(fd);
    return gut;
}

bool CDocument::OnSaveDocument(const std::string& pfad) {
    CArchive ar = CArchive::ZumSpeichern();
    Serialize(ar);
    const bool gabEsSie = IstVorhandeneDatei(pfad);
    int fehler = SchreibeAtomar(pfad, ar.Bytes());
    if (fehler != 0) {
        MeldeFehler(pfad, Vorgang::Speichern, fehler,
                    gabEsSie ? "Die vorhandene Datei bleibt unverändert." : "");
        return false;
    }
    return true;
}

bool CDocument::DateiNeu() {
    if (!OnNewDocument()) {
        return false;
    }
    m_Pfad.clear();
    GibNeuenTitel();
    m_Geaendert = false;
    return true;
}

bool CDocument::DateiOeffnen(const std::string& pfad) {
    m_AnDateiBinden = true;
    if (!OnOpenDocument(pfad)) {
        m_AnDateiBinden = true;
        return false;
    }
    if (m_AnDateiBinden) {
        SetPathName(pfad);
    } else {
        // The file could not be read: a later save must ask for a name instead of writing
        // over it, so the document is untitled like a new one.
        m_Pfad.clear();
        GibNeuenTitel();
    }
    m_AnDateiBinden = true;
    m_Geaendert = false;
    return true;
}

bool CDocument::DateiSpeichern(const std::string& pfad) {
    if (!OnSaveDocument(pfad)) {
        return false;
    }
    SetPathName(pfad);
    m_Geaendert = false;
    return true;
}

void CDocument::SetPathName(const std::string& pfad, bool zuletztBenutzt) {
    m_Pfad = pfad;
    m_Titel = DateiNameOhneOrdner(pfad);
    if (zuletztBenutzt && ZuletztHandler()) {
        ZuletztHandler()(pfad);
    }
}

void CDocument::SetzeZuletztHandler(std::function<void(const std::string&)> handler) {
    ZuletztHandler() = std::move(handler);
}

void CDocument::GibNeuenTitel() {
    // One running number per template name and process, as new windows are numbered.
    static std::map<std::string, int> laufendeNummer;
    int& nummer = laufendeNummer[m_VorlagenName];
    ++nummer;
    m_Titel = m_VorlagenName + std::to_string(nummer);
}
