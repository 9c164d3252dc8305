#pragma once

// Command-line arguments of one subcommand: positional values and "--name value..." options
// with a fixed number of values each. --help and the global --ausfuehrlich may stand anywhere.

#include <map>
#include <optional>
#include <string>
#include <vector>

struct Optionsbeschreibung {
    std::string m_Name;      // without the leading "--"
    int m_Werte;             // number of values that follow it
    bool m_Mehrfach = false; // may be given more than once; Werte() then holds all values
};

class Argumente {
public:
    // Parses args (without the program and subcommand names). On failure Fehler() holds a
    // German message and the result is unusable.
    Argumente(const std::vector<std::string>& args,
              const std::vector<Optionsbeschreibung>& optionen);

    bool Gut() const { return m_Fehler.empty(); }
    const std::string& Fehler() const { return m_Fehler; }
    bool Hilfe() const { return m_Hilfe; }

    const std::vector<std::string>& Positionen() const { return m_Positionen; }
    bool Hat(const std::string& name) const { return m_Optionen.contains(name); }
    const std::vector<std::string>& Werte(const std::string& name) const;

    // A value of an option as a finite number or an integer; nullopt (and a message in
    // Fehler()) when it is not one.
    std::optional<double> Zahl(const std::string& name, int index = 0);
    // The call of a command on one profile file with an optional --alpha: false (a usage error)
    // with the reason in grund; alpha is left empty without --alpha.
    bool ProfilMitWinkel(std::optional<double>& alpha, std::string& grund);
    std::optional<int> Ganzzahl(const std::string& name, int index = 0);

private:
    std::vector<std::string> m_Positionen;
    std::map<std::string, std::vector<std::string>> m_Optionen;
    std::string m_Fehler;
    bool m_Hilfe = false;
};
