#include "cli/Befehle.h"

#include "platform/Meldung.h"
#include "platform/Text.h"
#include "platform/qt/QtWarnungen.h"

#include <algorithm>

namespace {

const char* const kHilfe =
    "ruvek-cli: Rotorentwurf kleiner Windräder ohne Fenster\n"
    "\n"
    "Aufruf: ruvek-cli [--ausfuehrlich] BEFEHL [ARGUMENTE] [--help]\n"
    "\n"
    "  --ausfuehrlich         gibt nach den Meldungen des Programms auch die (englischen)\n"
    "                         Meldungen der Qt-Bibliothek aus\n"
    "\n"
    "Befehle:\n"
    "  neu DATEI.rvk          legt einen neuen Entwurf mit den Grundwerten an und speichert ihn\n"
    "  datenblatt DATEI.rvk   zeigt das Datenblatt oder trägt Werte ein wie im Dialog\n"
    "  entwurf DATEI.rvk      berechnet den Entwurf und gibt ihn als JSON aus\n"
    "  profil PROFILDATEI     liest eine Profildatei und gibt Punkte und Tabellen als JSON aus\n"
    "  profil-import DATEI.dat\n"
    "                         macht aus Koordinaten und Polaren eine Profildatei\n"
    "  auslegungspunkt PROFILDATEI\n"
    "                         Beiwerte und Gleitzahl bei einem Anstellwinkel als JSON\n"
    "  element DATEI.rvk      berechnet einen Flügelstreifen außerhalb des Auslegungspunkts\n"
    "  zeichne DATEI.rvk      zeichnet eine Seite (PDF, SVG, PNG oder Protokoll)\n"
    "  grossdruck DATEI.rvk   druckt den Profil-Großdruck in ein PDF\n"
    "  komplett DATEI.rvk     druckt Rotor, Flügel und Schnitte in ein PDF\n"
    "  kennlinie DATEI.rvk    berechnet eine Kennlinie und gibt sie als JSON oder CSV aus\n"
    "  ertrag DATEI.rvk       berechnet Leistungskurve und Jahresertrag\n"
    "  vergleich DATEI.rvk    vergleicht den optimalen mit den fünf vereinfachten Flügeln\n"
    "  festigkeit DATEI.rvk   schätzt Lasten, Spannungen, Durchbiegung und Eigenfrequenzen\n"
    "                         des Flügels ab\n"
    "  studie DATEI.rvk       rechnet ein Raster von Entwurfsvarianten in eine CSV-Datei\n"
    "  export DATEI.rvk       gibt den Flügel für die Fertigung aus (CSV, JSON, DXF, SVG,\n"
    "                         STEP, STL)\n"
    "\n"
    "Ergebnis: 0 erfolgreich, 1 falscher Aufruf, 2 Eingabe nicht verwendbar.\n";

struct Befehl {
    const char* name;
    int (*ausfuehren)(const std::vector<std::string>&, CliLauf&);
};

constexpr Befehl kBefehle[] = {
    {"neu", BefehlNeu},
    {"entwurf", BefehlEntwurf},
    {"profil", BefehlProfil},
    {"element", BefehlElement},
    {"zeichne", BefehlZeichne},
    {"grossdruck", BefehlGrossdruck},
    {"komplett", BefehlKomplett},
    {"kennlinie", BefehlKennlinie},
    {"datenblatt", BefehlDatenblatt},
    {"profil-import", BefehlProfilImport},
    {"auslegungspunkt", BefehlAuslegungspunkt},
    {"ertrag", BefehlErtrag},
    {"vergleich", BefehlVergleich},
    {"studie", BefehlStudie},
    {"festigkeit", BefehlFestigkeit},
    {"export", BefehlExport},
};

} // namespace

std::vector<std::string> Befehlsnamen() {
    std::vector<std::string> namen;
    for (const Befehl& b : kBefehle) {
        namen.emplace_back(b.name);
    }
    return namen;
}

namespace {

int FuehreAus(const std::vector<std::string>& args, std::string& aus, std::string& fehler) {
    if (args.empty()) {
        fehler += kHilfe;
        return kFalscherAufruf;
    }
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "hilfe") {
        aus += kHilfe;
        return kErfolg;
    }
    for (const auto& befehl : kBefehle) {
        if (args[0] != befehl.name) {
            continue;
        }
        CliLauf lauf{aus, fehler, {}};
        // Message boxes become lines on stderr; a question is answered with "Nein".
        CMeldungsHandlerBereich handler([&lauf](const std::string& text, Knoepfe knoepfe) {
            lauf.meldungen.push_back(text);
            lauf.fehler += text + "\n";
            return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::OK;
        });
        return befehl.ausfuehren(std::vector<std::string>(args.begin() + 1, args.end()), lauf);
    }
    fehler += "Unbekannter Befehl: " + args[0] + "\n\n" + kHilfe;
    return kFalscherAufruf;
}

} // namespace

int RuvekCli(const std::vector<std::string>& args, std::string& aus, std::string& fehler) {
    // Anywhere in the line: the subcommands' parser passes over it as over --help.
    const bool ausfuehrlich =
        std::find(args.begin(), args.end(), kOptionAusfuehrlich) != args.end();
    auto befehl = args.begin();
    while (befehl != args.end() && *befehl == kOptionAusfuehrlich) {
        ++befehl;
    }
    FangeQtWarnungen();
    NimmQtWarnungen(); // what an earlier run in this process left
    const std::size_t anfang = fehler.size();
    int ergebnis = FuehreAus(std::vector<std::string>(befehl, args.end()), aus, fehler);
    // The program's German text first; Qt's English warnings only when asked for.
    const std::vector<std::string> qt = NimmQtWarnungen();
    if (ausfuehrlich) {
        for (const std::string& text : qt) {
            fehler += text + "\n";
        }
    }
    // Names from records, profile files and the command line go to a terminal: no escape
    // sequence of theirs may recolour it.
    const std::string neu = MaskiereSteuerzeichen(fehler.substr(anfang));
    fehler.resize(anfang);
    fehler += neu;
    return ergebnis;
}
