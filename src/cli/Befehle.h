#pragma once

// The subcommands of ruvek-cli. They write their machine-readable output to aus and their
// German messages to fehler, so the tests can run them in-process.

#include <string>
#include <vector>

enum Beendigung : int {
    kErfolg = 0,         // done
    kFalscherAufruf = 1, // wrong usage
    kUnbrauchbar = 2,    // the input cannot be used
};

// The global option: Qt's own messages follow the program's on stderr.
inline constexpr const char* kOptionAusfuehrlich = "--ausfuehrlich";

// args without the program name: the subcommand first (global options may stand before it).
// Whatever goes to fehler is shown with its control characters escaped.
int RuvekCli(const std::vector<std::string>& args, std::string& aus, std::string& fehler);

// The subcommands (args after the subcommand's name). meldungen collects every message-box
// text shown while the command ran.
struct CliLauf {
    std::string& aus;
    std::string& fehler;
    std::vector<std::string> meldungen;
};

// The subcommands' names, in the order of the usage text.
std::vector<std::string> Befehlsnamen();

int BefehlNeu(const std::vector<std::string>& args, CliLauf& lauf);
int BefehlEntwurf(const std::vector<std::string>& args, CliLauf& lauf);
int BefehlProfil(const std::vector<std::string>& args, CliLauf& lauf);
int BefehlElement(const std::vector<std::string>& args, CliLauf& lauf);
int BefehlZeichne(const std::vector<std::string>& args, CliLauf& lauf);
int BefehlGrossdruck(const std::vector<std::string>& args, CliLauf& lauf);
int BefehlKomplett(const std::vector<std::string>& args, CliLauf& lauf);
int BefehlKennlinie(const std::vector<std::string>& args, CliLauf& lauf);
int BefehlDatenblatt(const std::vector<std::string>& args, CliLauf& lauf);
int BefehlProfilImport(const std::vector<std::string>& args, CliLauf& lauf);
int BefehlAuslegungspunkt(const std::vector<std::string>& args, CliLauf& lauf);
int BefehlErtrag(const std::vector<std::string>& args, CliLauf& lauf);
int BefehlVergleich(const std::vector<std::string>& args, CliLauf& lauf);
int BefehlStudie(const std::vector<std::string>& args, CliLauf& lauf);
int BefehlFestigkeit(const std::vector<std::string>& args, CliLauf& lauf);
int BefehlExport(const std::vector<std::string>& args, CliLauf& lauf);
