#pragma once

// The program's rules for the files it reads and for what stands where it would write. It
// reads regular files only: a FIFO or a terminal would block for ever and a device may never
// end. It replaces a regular file only (a symbolic link to one is followed), never a FIFO, a
// device or a link that leads nowhere, which a rename would silently turn into a plain file.
// Writing itself goes through the gate (platform/Ausgabetor.h).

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
