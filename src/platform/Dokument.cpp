/*
 * Loads and saves documents through a CArchive and keeps path, title and changed flag in step with
 * the outcome. Opening lets Serialize read straight from a file descriptor; saving lets it fill a
 * memory buffer, which then goes through the output gate as a whole. The On... methods do the file
 * work and report failures to the user, while the Datei... methods call them and update the
 * document's state only after success. Titles and the handler for recently used files rest on
 * process-wide statics.
 */
#include "platform/Dokument.h"

#include "platform/Ausgabetor.h"
#include "platform/Dateizugriff.h"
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
    // m_Lesestelle never passes the end of the buffer, so the subtraction cannot wrap. With 10
    // bytes, position 8 and n = 4, the last 2 bytes are copied and 2 is returned.
    std::size_t anzahl = std::min(n, m_Bytes.size() - m_Lesestelle);
    std::copy_n(m_Bytes.begin() + static_cast<std::ptrdiff_t>(m_Lesestelle), anzahl, z);
    m_Lesestelle += anzahl;
    return anzahl;
}

std::size_t CArchive::LeseAusDatei(std::uint8_t* ziel, std::size_t n) {
    std::size_t gelesen = 0;
    // read() may deliver less than asked, so the loop goes on until n bytes, the end of the file
    // or an error. The error code is kept, and every later call then returns 0 at once.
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
    // A path that ends in a slash has no file name part, so the whole path is shown instead.
    return name.empty() ? pfad : name;
}

enum class Vorgang { Oeffnen, Lesen, Speichern };

// grund: why, in German (empty when there is nothing to tell); it is left out for a file
// without a name.
void MeldeFehler(const std::string& pfad, Vorgang vorgang, const std::string& grund,
                 const std::string& zusatz = "") {
    // Indexed by Vorgang, so the order must match the enumerators.
    static const char* const kWas[] = {"geöffnet", "gelesen", "gespeichert"};
    std::string text;
    if (pfad.empty()) {
        text = std::string("Eine Datei ohne Namen kann nicht ") + kWas[static_cast<int>(vorgang)] +
               " werden.";
    } else {
        text = "Die Datei " + pfad + " kann nicht " + kWas[static_cast<int>(vorgang)] + " werden.";
    }
    if (!grund.empty() && !pfad.empty()) {
        text += "\n" + grund;
    }
    if (!zusatz.empty()) {
        text += "\n" + zusatz;
    }
    ZeigeMeldung(text, Knoepfe::OK);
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
    std::int64_t groesse = 0;
    int fehler = 0;
    int fd = OeffneZumLesen(pfad, groesse, fehler);
    if (fd < 0) {
        MeldeFehler(pfad, Vorgang::Oeffnen,
                    fehler == EINVAL ? GrundFuerSpeicherziel(Speicherziel::KeineDatei)
                                     : GrundFuerDateifehler(fehler, false));
        return false;
    }
    bool gut = true;
    if (groesse > 0) { // an empty file has no content to load
        CArchive ar = CArchive::AusDatei(fd);
        Serialize(ar);
        // Read only returns fewer bytes when the disk fails, so the error is asked for after
        // Serialize has finished.
        if (ar.Lesefehler()) {
            MeldeFehler(pfad, Vorgang::Lesen, GrundFuerDateifehler(ar.LesefehlerCode(), false));
            gut = false;
        }
    }
    ::close(fd);
    return gut;
}

bool CDocument::OnSaveDocument(const std::string& pfad) {
    // The whole content is built in memory first, so the target is not touched while Serialize is
    // still running.
    CArchive ar = CArchive::ZumSpeichern();
    Serialize(ar);
    // Asked before the write, so that the message mentions an existing file only if there was one
    // when saving began.
    const bool gabEsSie = PruefeSpeicherziel(pfad) == Speicherziel::Datei;
    std::string grund;
    Ausgabeschutz schutz;
    // Saving replaces the document's file by definition; the front ends ask before a save
    // under another name replaces one.
    schutz.m_Ersetzen = true;
    schutz.m_Schreibgeschuetzt = m_SchreibschutzErsetzen;
    if (!SchreibeAusgabe(pfad, schutz, ar.Bytes().data(), ar.Bytes().size(), grund)) {
        MeldeFehler(pfad, Vorgang::Speichern, grund,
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
    // Set before loading, so that a value left by an earlier call cannot count. If it is false
    // once OnOpenDocument has succeeded, the document gets a new title and no path; every way out
    // sets it to true again.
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
    // Reached only after a successful save: a failed one keeps the old path and title, and the
    // document still counts as changed.
    SetPathName(pfad);
    m_Geaendert = false;
    return true;
}

void CDocument::SetPathName(const std::string& pfad, bool zuletztBenutzt) {
    m_Pfad = pfad;
    m_Titel = DateiNameOhneOrdner(pfad);
    // Calling an empty std::function throws, so the handler is tested first.
    if (zuletztBenutzt && ZuletztHandler()) {
        ZuletztHandler()(pfad);
    }
}

void CDocument::SetzeZuletztHandler(std::function<void(const std::string&)> handler) {
    ZuletztHandler() = std::move(handler);
}

void CDocument::SetzeSpeichernOhneSync(bool ohneSync) {
    SetzeSchreibenOhneSync(ohneSync);
}

void CDocument::GibNeuenTitel() {
    // One running number per template name and process, as new windows are numbered.
    static std::map<std::string, int> laufendeNummer;
    // A name seen for the first time starts at 0 and is raised before use: a template named Blatt
    // gives Blatt1, then Blatt2. Numbers are not given back when a document closes.
    int& nummer = laufendeNummer[m_VorlagenName];
    ++nummer;
    m_Titel = m_VorlagenName + std::to_string(nummer);
}
