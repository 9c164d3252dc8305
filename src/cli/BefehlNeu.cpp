#include "cli/Argumente.h"
#include "cli/Befehle.h"

#include "doc/RuvekDoc.h"
#include "platform/Dateizugriff.h"

namespace {

const char* const kHilfeNeu =
    "Aufruf: ruvek-cli neu DATEI.rvk [--ueberschreiben]\n"
    "\n"
    "Legt einen neuen Entwurf mit den Grundwerten an und speichert ihn sofort.\n"
    "Eine vorhandene Datei wird nur mit --ueberschreiben ersetzt, und nur eine gewöhnliche Datei\n"
    "(auch hinter einem symbolischen Verweis), nie ein Gerät, eine FIFO oder ein Verweis ins "
    "Leere.\n";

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
    // Whatever else stands there (a FIFO, a device, a folder, a link that leads nowhere) the
    // save itself refuses, with or without --ueberschreiben.
    if (!a.Hat("ueberschreiben") && PruefeSpeicherziel(pfad) == Speicherziel::Datei) {
        lauf.fehler += "Die Datei " + pfad + " gibt es schon; sie wird nicht überschrieben.\n";
        return kUnbrauchbar;
    }
    CRuvekDoc dokument;
    if (!dokument.DateiNeu() || !dokument.DateiSpeichern(pfad)) {
        return kUnbrauchbar;
    }
    return kErfolg;
}
