#pragma once

// Running an outside program without a shell: the arguments as a list, standard input from a
// text, standard output and error collected through a pipe (the first 1 MB kept, the rest
// read and dropped), a working folder, extra environment variables and a time limit. The
// program runs in a process group of its own that is ended on every way out: its end, the
// time limit, an error, and SIGINT, SIGTERM or SIGHUP to us (platform/Abbruch.h).

#include <string>
#include <vector>

struct Programmaufruf {
    std::vector<std::string> m_Argumente; // m_Argumente[0]: the program's full path
    std::string m_Ordner;                 // working folder; it also takes the in/out files
    std::string m_Eingabe;                // standard input
    std::vector<std::string> m_Umgebung;  // NAME=VALUE added to (or replacing in) the environment
    std::vector<std::string> m_Entfernen; // names removed from the environment
    int m_ZeitlimitSekunden = 60;
};

struct Programmergebnis {
    bool m_Gestartet = false;
    bool m_Zeitueberschritten = false;
    bool m_Abgebrochen = false; // ended because we were asked to end (platform/Abbruch.h)
    int m_Status = -1;          // exit status; -1 when it did not end normally
    int m_Signal = 0;           // the signal that ended it, 0 if none
    std::string m_Ausgabe;      // standard output and error through a pipe, the first 1 MB
};

Programmergebnis FuehreProgrammAus(const Programmaufruf& aufruf);

// The full path of an executable program found in PATH, empty when there is none.
std::string SucheProgramm(const std::string& name);

// The folder of the running executable, empty when it cannot be determined.
std::string OrdnerDesProgramms();

// A new private folder (mode 0700) under TMPDIR or /tmp that removes itself with its content,
// also when a signal ends the program.
class TemporaererOrdner {
public:
    explicit TemporaererOrdner(const std::string& praefix);
    ~TemporaererOrdner();
    TemporaererOrdner(const TemporaererOrdner&) = delete;
    TemporaererOrdner& operator=(const TemporaererOrdner&) = delete;
    const std::string& Pfad() const { return m_Pfad; } // empty when it could not be created

private:
    std::string m_Pfad;
    int m_Platz = -1; // in the signal clean-up
};
