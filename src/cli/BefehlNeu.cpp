#include "cli/Argumente.h"
#include "cli/Befehle.h"

#include "doc/RuvekDoc.h"

#include <filesystem>
#include <system_error>

namespace {

const char* const kHilfeNeu =
    "Aufruf: ruvek-cli neu DATEI.rvk [--ueberschreiben]\n"
    "\n"
    "Legt einen neuen Entwurf mit den Grundwerten an und speichert ihn sofort.\n"
    "Eine vorhandene Datei wird nur mit --ueberschreiben ersetzt.\n";

} // namespace

int BefehlNeu(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, {{"ueberschreiben", 0}});
    if (a.Hilfe()) {
        lauf.aus += kHilfeNeu;
        return kErfolg;
    }
    if (!a.Gut() || a.Positionen().size() != 1) {
        lauf.fehler +=
            (a.Gut() ? std::string("Es muss genau eine Datei angegeben werden.") : a.Fehler()) +
            "\n\n" + kHilfeNeu;
        return kFalscherAufruf;
    }
    const std::string& pfad = a.Positionen()[0];
    std::error_code fehler;
    if (!a.Hat("ueberschreiben") && std::filesystem::exists(pfad, fehler)) {
        lauf.fehler += "Die Datei " + pfad + " gibt es schon; sie wird nicht überschrieben.\n";
        return kUnbrauchbar;
    }
    CRuvekDoc dokument;
    if (!dokument.DateiNeu() || !dokument.DateiSpeichern(pfad)) {
        return kUnbrauchbar;
    }
    return kErfolg;
}
