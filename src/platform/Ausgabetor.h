#pragma once

// The one way the program writes a file. Whatever writes (a page, an export, a section export,
// a profile import, a study's rows, a design, a print to a PDF file, a temporary file for a
// child program) names its target and what must stay untouched, and the gate decides:
//
// - never one of the protected files (the open design, its profile, the command's own inputs),
//   under any name, hard link or symbolic link;
// - only a regular file (or a symbolic link to one, written through to the link's target) is
//   replaced, and only when the caller was asked to (--ueberschreiben, the window's Ja); a
//   read-only file only when that was asked for as well;
// - the content goes to a temporary file beside the target that is renamed over it at the end,
//   so a failure, a full disk, a signal or a crash leaves the old file whole; the temporary
//   file never outlives the write, a signal included (platform/Abbruch.h).
//
// A file with several hard links is not renamed over (that would cut it off from its other
// names): once the complete new content stands in the temporary file, it is copied into the
// file in place, with its room reserved first so that a full disk stops before the old
// content is touched.

#include <cstddef>
#include <string>
#include <vector>

inline constexpr const char* kEingabeDesBefehls = "Das ist eine Eingabe dieses Befehls.";

// A file that is never written, and why (empty: kEingabeDesBefehls).
struct Geschuetzt {
    std::string m_Pfad;
    std::string m_Grund;
};

struct Ausgabeschutz {
    std::vector<Geschuetzt> m_Geschuetzt; // the open design, its profile, the command's inputs
    bool m_Ersetzen = false;              // an existing file may be replaced
    bool m_Schreibgeschuetzt = false;     // a read-only file may be replaced as well
};

// Why ziel may not be written under schutz, in German; empty when it may.
std::string Ausgabehindernis(const std::string& ziel, const Ausgabeschutz& schutz);

// A target being written: opened beside the target, filled as the writer goes, and committed
// by Beende. Destroyed (or Verwirf) without Beende, the target stays as it was and the
// temporary file is removed.
class Ausgabestrom {
public:
    Ausgabestrom() = default;
    ~Ausgabestrom();
    Ausgabestrom(const Ausgabestrom&) = delete;
    Ausgabestrom& operator=(const Ausgabestrom&) = delete;

    // Checks the target through the gate and creates the temporary file. False with the German
    // reason in grund.
    bool Oeffne(const std::string& ziel, const Ausgabeschutz& schutz, std::string& grund);
    // Appends n bytes; false once a write failed (Beende then tells why).
    bool Schreibe(const void* daten, std::size_t n);
    bool Schreibe(const std::string& text) { return Schreibe(text.data(), text.size()); }
    // The temporary file, for a writer that can only be given a path (it may reopen and
    // truncate the file); empty when nothing is open.
    const std::string& TemporaerePfad() const { return m_Temp; }
    // Flushes the content to the disk and puts it in place of the target. False with the
    // German reason in grund; the old file then stays as it was.
    bool Beende(std::string& grund);
    // Leaves the target as it was.
    void Verwirf();

private:
    std::string m_Ziel; // the file that receives the content (a link's target)
    std::string m_Temp;
    int m_Fd = -1;
    int m_Fehler = 0;
    int m_Platz = -1; // the slot of the temporary file in the signal clean-up
};

// The whole content at once through the gate. False with the German reason in grund.
bool SchreibeAusgabe(const std::string& ziel, const Ausgabeschutz& schutz, const void* daten,
                     std::size_t n, std::string& grund);
inline bool SchreibeAusgabe(const std::string& ziel, const Ausgabeschutz& schutz,
                            const std::string& text, std::string& grund) {
    return SchreibeAusgabe(ziel, schutz, text.data(), text.size(), grund);
}

// For tests and fuzzing only: writes skip flushing the file and its folder to the disk, which
// otherwise takes most of their time. Real saves always flush.
void SetzeSchreibenOhneSync(bool ohneSync);
