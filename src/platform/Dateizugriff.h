#pragma once

// The program's rules for the files it reads and writes. It reads regular files only: a FIFO
// or a terminal would block for ever and a device may never end. It writes a file whole or not
// at all, through a temporary file that is renamed over the old one, and it replaces a regular
// file only (a symbolic link to one is followed), never a FIFO, a device or a link that leads
// nowhere, which the rename would silently turn into a plain file. Documents and the page
// writers share these rules.

#include <cstddef>
#include <cstdint>
#include <string>

// Opens a regular file for reading without blocking on a FIFO or a device. Returns the
// descriptor (close-on-exec, blocking again) and the file's size in groesse, or -1 with the
// error code in fehler: EISDIR for a folder, EINVAL for anything else that is not a regular
// file.
int OeffneZumLesen(const std::string& pfad, std::int64_t& groesse, int& fehler);

// What stands where a file would be written.
enum class Speicherziel {
    Frei,            // nothing (or nothing that can be examined: the write itself will tell)
    Datei,           // a regular file, or a symbolic link to one
    Ordner,          // a folder, or a symbolic link to one
    KeineDatei,      // a FIFO, a device, a socket, or a symbolic link to one of them
    VerweisOhneZiel, // a symbolic link that leads to nothing that exists
};

Speicherziel PruefeSpeicherziel(const std::string& pfad);

// Whether two names reach the same existing file (the same device and inode: hard and symbolic
// links included). False when either does not exist.
bool DieselbeDatei(const std::string& a, const std::string& b);

// True for the targets that may be written: a new file, or a regular file that is replaced.
inline bool IstErsetzbar(Speicherziel ziel) {
    return ziel == Speicherziel::Frei || ziel == Speicherziel::Datei;
}

// Why a target may not be written, in German; empty for the targets that may.
std::string GrundFuerSpeicherziel(Speicherziel ziel);

// A German reason for a system error code of opening, reading (beimSchreiben false) or writing
// a file; empty where the code says nothing a user could act on.
std::string GrundFuerDateifehler(int fehler, bool beimSchreiben);

// Writes the n bytes to pfad through a temporary file beside it that is flushed to the disk and
// then renamed over pfad, so the old file stays whole until the new one is complete; an old
// file's permissions are kept. Refuses a target that IstErsetzbar rejects. False with the
// German reason in grund (empty when there is none to tell); the temporary file never
// outlives a failure.
bool SchreibeAtomar(const std::string& pfad, const void* daten, std::size_t n, std::string& grund);

// For tests and fuzzing only: writes skip flushing the file and its folder to the disk, which
// otherwise takes most of their time. Real saves always flush.
void SetzeSchreibenOhneSync(bool ohneSync);
