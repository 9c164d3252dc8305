#pragma once

// Documents and archives: the state a document window needs (path, title, modified flag) and
// the new/open/save drivers with German file-error messages. Saving writes a temporary file
// beside the target and renames it over the old one, so a failed save never destroys the
// file on disk. Only regular files are read and replaced (platform/Dateizugriff.h).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

// A byte archive: in store mode it collects the bytes written; in load mode it hands out bytes
// of a file as they are asked for (a huge file is never read whole) or of a buffer.
class CArchive {
public:
    enum Modus { store, load };

    static CArchive ZumSpeichern() { return {store, {}, -1}; }
    static CArchive ZumLaden(std::vector<std::uint8_t> inhalt) {
        return {load, std::move(inhalt), -1};
    }
    // Reads from an open file descriptor, which stays the caller's to close.
    static CArchive AusDatei(int dateiDeskriptor) { return {load, {}, dateiDeskriptor}; }

    bool IsStoring() const { return m_Modus == store; }
    bool IsLoading() const { return m_Modus == load; }

    // Appends n bytes (store mode).
    void Write(const void* daten, std::size_t n);
    // Copies up to n bytes into ziel and returns how many there were (load mode): fewer than n
    // only at the end of the data or after a read error.
    std::size_t Read(void* ziel, std::size_t n);
    // True once reading from the file failed (not merely ended); the system's error code.
    bool Lesefehler() const { return m_Lesefehler != 0; }
    int LesefehlerCode() const { return m_Lesefehler; }

    // The bytes written (store mode) or the buffer read from (load mode from a buffer).
    const std::vector<std::uint8_t>& Bytes() const { return m_Bytes; }

private:
    CArchive(Modus modus, std::vector<std::uint8_t> bytes, int dateiDeskriptor)
        : m_Modus(modus), m_Bytes(std::move(bytes)), m_Datei(dateiDeskriptor) {}

    std::size_t LeseAusDatei(std::uint8_t* ziel, std::size_t n);

    Modus m_Modus;
    std::vector<std::uint8_t> m_Bytes;
    std::size_t m_Lesestelle = 0;
    int m_Datei;
    int m_Lesefehler = 0;
};

class CDocument {
public:
    // vorlagenName: the template's name for new documents ("Ruvek"): new documents are
    // titled with it and a running number ("Ruvek1", "Ruvek2", ...).
    explicit CDocument(std::string vorlagenName);
    CDocument(const CDocument&) = delete;
    CDocument& operator=(const CDocument&) = delete;
    virtual ~CDocument() = default;

    // Framework overrides. The base OnNewDocument clears the path and the modified flag. The
    // base OnOpenDocument opens the file, lets Serialize load from it (not for an empty file)
    // and reports a file that cannot be opened or read; the base OnSaveDocument lets Serialize
    // store and writes the bytes through a temporary file. Both return false after a message.
    virtual bool OnNewDocument();
    virtual bool OnOpenDocument(const std::string& pfad);
    virtual bool OnSaveDocument(const std::string& pfad);
    virtual void Serialize(CArchive& ar) = 0;

    // Drivers as a window's "Neu", "Öffnen" and "Speichern (unter)" commands call them. They
    // set the path, the title and the recent-file entry the way the framework does. On failure
    // they return false and change none of path, title and modified flag (so a failed save
    // leaves a modified document modified); a failed open leaves the content as it was.
    bool DateiNeu();
    bool DateiOeffnen(const std::string& pfad);
    bool DateiSpeichern(const std::string& pfad);

    const std::string& GetPathName() const { return m_Pfad; }
    void SetPathName(const std::string& pfad, bool zuletztBenutzt = true);
    const std::string& GetTitle() const { return m_Titel; }
    void SetTitle(const std::string& titel) { m_Titel = titel; }
    bool IsModified() const { return m_Geaendert; }
    void SetModifiedFlag(bool geaendert = true) { m_Geaendert = geaendert; }

    // An open that OnOpenDocument accepted but whose file must not become the document's
    // file (it could not be read): the document then stays untitled.
    void NichtAnDateiBinden() { m_AnDateiBinden = false; }

    // A save replaces a read-only file only when this was asked for (a file its owner marked
    // read-only is kept otherwise, with a message).
    void SetzeSchreibschutzErsetzen(bool ersetzen) { m_SchreibschutzErsetzen = ersetzen; }

    // Called with the path of every file that becomes a document's file (recent-file list).
    static void SetzeZuletztHandler(std::function<void(const std::string&)> handler);

    // For tests and fuzzing only: saves skip flushing the file and its folder to the disk,
    // which otherwise takes most of their time. A real save always flushes.
    static void SetzeSpeichernOhneSync(bool ohneSync);

private:
    void GibNeuenTitel();

    std::string m_VorlagenName;
    std::string m_Pfad;
    std::string m_Titel;
    bool m_Geaendert = false;
    bool m_AnDateiBinden = true;
    bool m_SchreibschutzErsetzen = false;
};
