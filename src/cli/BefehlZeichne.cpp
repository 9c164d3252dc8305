#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Zeichenlauf.h"

#include "doc/RadDaten.h"

#include <cstring>

namespace {

const char* const kHilfeZeichne =
    "Aufruf: ruvek-cli zeichne DATEI.rvk --anzeige rad|schnitt|grossdruck|fluegel|KENNLINIE\n"
    "                          (-o AUSGABE.pdf|.svg|.png | --format protokoll)\n"
    "                          [--projektion] [--schnitt R] [--massstab N]\n"
    "                          [--drucker BREITE_MM HOEHE_MM] [--export-datei NAME] [--dpi N]\n"
    "\n"
    "Zeichnet eine Seite des Entwurfs. Ein PDF ist eine Druckerseite (ohne --drucker die\n"
    "bedruckbare Fläche von A4), SVG, PNG und Protokoll sind die Bildschirmseite.\n"
    "  --anzeige rad        Datenblatt mit Rotor\n"
    "  --anzeige schnitt    Flügelschnitt bei r/R = --schnitt im Maßstab 1 : --massstab\n"
    "  --anzeige grossdruck erste Seite des Profil-Großdrucks\n"
    "  --anzeige fluegel    Flügel (mit --projektion in Projektion)\n"
    "  --anzeige cp|cm|cs|betrieb|auftrieb|widerstand  eine Kennlinie\n"
    "  --export-datei NAME  schreibt die Koordinaten des gezeichneten Schnitts in NAME\n"
    "  --format protokoll   gibt die Zeichenbefehle aus, einen je Zeile\n";

int AnzeigeAusName(const std::string& name) {
    if (name == "rad") {
        return kAnzeigeRad;
    }
    if (name == "schnitt") {
        return kAnzeigeSchnitt;
    }
    if (name == "grossdruck") {
        return kAnzeigeGrossdruck;
    }
    if (name == "fluegel") {
        return kAnzeigeFluegel;
    }
    const std::pair<const char*, int> diagramme[] = {
        {"cp", kAnzeigeCp},           {"cm", kAnzeigeCm},
        {"cs", kAnzeigeCs},           {"auftrieb", kAnzeigeAuftrieb},
        {"betrieb", kAnzeigeBetrieb}, {"widerstand", kAnzeigeWiderstand}};
    for (const auto& [n, a] : diagramme) {
        if (name == n) {
            return a;
        }
    }
    return kAnzeigeLeer;
}

int FalscherAufruf(CliLauf& lauf, const std::string& grund) {
    lauf.fehler += grund + "\n\n" + kHilfeZeichne;
    return kFalscherAufruf;
}

} // namespace

int BefehlZeichne(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, {{"anzeige", 1},
                       {"o", 1},
                       {"format", 1},
                       {"projektion", 0},
                       {"schnitt", 1},
                       {"massstab", 1},
                       {"drucker", 2},
                       {"export-datei", 1},
                       {"dpi", 1}});
    if (a.Hilfe()) {
        lauf.aus += kHilfeZeichne;
        return kErfolg;
    }
    if (!a.Gut()) {
        return FalscherAufruf(lauf, a.Fehler());
    }
    if (a.Positionen().size() != 1) {
        return FalscherAufruf(lauf, "Es muss genau eine Entwurfsdatei angegeben werden.");
    }
    int anzeige = a.Hat("anzeige") ? AnzeigeAusName(a.Werte("anzeige")[0]) : kAnzeigeLeer;
    if (anzeige == kAnzeigeLeer) {
        return FalscherAufruf(lauf, "Mit --anzeige ist rad, schnitt, grossdruck, fluegel, cp, cm, "
                                    "cs, betrieb, auftrieb oder widerstand anzugeben.");
    }
    Zeichenlauf zl;
    std::string grund;
    if (!LeseAusgabeOptionen(a, zl, grund)) {
        return FalscherAufruf(lauf, grund);
    }
    if (!zl.m_Dokument.DateiOeffnen(a.Positionen()[0])) {
        return kUnbrauchbar;
    }
    RadDaten& d = zl.m_Dokument.m_Daten;
    if (!SetzeSchnittOptionen(a, d, grund)) {
        return FalscherAufruf(lauf, grund);
    }
    if (a.Hat("export-datei")) {
        const std::string& name = a.Werte("export-datei")[0];
        if (name.empty() || !SetzeSchnittDatei(d, name)) {
            return FalscherAufruf(lauf, "Der Dateiname für die Profildaten muss 1 bis 79 Zeichen "
                                        "aus Windows-1252 haben.");
        }
        d.m_SchnittSpeichern = 1;
    }
    if (anzeige == kAnzeigeGrossdruck) {
        // The first page of the large print, as the print command starts it.
        d.m_GrossdruckOben = 1;
        d.m_GrossdruckUnten = 1;
    }
    if (int status = PruefeZeichenbar(zl, anzeige, lauf); status != kErfolg) {
        return status;
    }
    if (IstDiagramm(anzeige)) {
        // As the view does: the first paint computes the curves into the buffers, the page is
        // then drawn from them. A chart that cannot be made writes no file.
        if (int status = BerechneDiagramm(zl, anzeige, lauf); status != kErfolg) {
            return status;
        }
    }
    bool gut = SchreibeSeiten(
        zl.m_Ziel, 1, [&](CDC& dc, int) { zl.Male(dc, anzeige); }, lauf.aus, grund);
    if (!gut) {
        lauf.fehler += grund + "\n";
        return kUnbrauchbar;
    }
    return kErfolg;
}
