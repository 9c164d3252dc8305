// The manufacturing export: the blade table (CSV, JSON), the section sheet (DXF, SVG) and the
// solid (STEP, STL) of a design, written whole or not at all.

#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Zeichenlauf.h"
#include "fertigung/Fertigungsdatei.h"
#include "fertigung/Fertigungsformat.h"

#include "drawings/Komplettdruck.h"
#include "platform/Dateizugriff.h"

#include <optional>

namespace {

std::string HilfeExport() {
    return "Aufruf: ruvek-cli export DATEI.rvk --format " + Formatnamen("|", "|") +
           " -o AUSGABE\n"
           "                         [--schnitte N] [--projektion] [--ueberschreiben]\n"
           "\n"
           "Gibt den Flügel für die Fertigung aus, an den Schnittmarken der Flügelzeichnung.\n"
           "  --format csv|json  Tabelle: r/R, r (m), Tiefe abgewickelt und projiziert (m),\n"
           "                     Einbauwinkel (Grad), Reynoldszahl, örtliche Schnellaufzahl\n"
           "  --format dxf|svg   jeder Schnitt in wahrer Größe (mm) auf eigener Ebene mit Sehne,\n"
           "                     Rotorebene und Beschriftung, dazu der Grundriss\n"
           "  --format step      der Flügel als ein geschlossener Körper (AP214, mm)\n"
           "  --format stl       derselbe Körper als Dreiecksnetz (binär, Sehnenfehler 0.05 mm)\n"
           "  --schnitte N       N gleiche Abstände von der Nabe zur Spitze (1 bis 1000)\n"
           "                     statt der Schnittanzahl des Entwurfs (step, stl: bis 99)\n"
           "  --projektion       Grundriss mit der projizierten Tiefe\n"
           "  --ueberschreiben   ersetzt eine vorhandene Datei AUSGABE\n"
           "Nie in den Entwurf oder seine Profildatei.\n";
}

int FalscherAufruf(CliLauf& lauf, const std::string& grund) {
    lauf.fehler += grund + "\n\n" + HilfeExport();
    return kFalscherAufruf;
}

int Unbrauchbar(CliLauf& lauf, const std::string& grund) {
    lauf.fehler += grund + "\n";
    return kUnbrauchbar;
}

// Why the target must not be written; empty when it may.
std::string Zielhindernis(const std::string& ziel, const CRuvekDoc& dokument, bool ueberschreiben) {
    if (std::string grund = Fertigungszielhindernis(ziel, dokument); !grund.empty()) {
        return grund;
    }
    if (PruefeSpeicherziel(ziel) == Speicherziel::Datei && !ueberschreiben) {
        return "Die Datei " + ziel +
               " wird nicht geschrieben.\n"
               "Die Datei gibt es schon; sie wird nicht überschrieben.\n"
               "Mit --ueberschreiben wird sie ersetzt.";
    }
    return {};
}

struct Auftrag {
    std::string m_Entwurf;
    Fertigungsformat m_Format = kVorgabeFertigungsformat;
    std::string m_Ziel;
    std::optional<int> m_Schnitte;
    bool m_Projektion = false;
    bool m_Ueberschreiben = false;
};

// The options, or kFalscherAufruf with its message.
int LeseAuftrag(Argumente& a, Auftrag& auftrag, CliLauf& lauf) {
    if (!a.Gut()) {
        return FalscherAufruf(lauf, a.Fehler());
    }
    if (a.Positionen().size() != 1) {
        return FalscherAufruf(lauf, "Es muss genau eine Entwurfsdatei angegeben werden.");
    }
    auftrag.m_Entwurf = a.Positionen()[0];
    const std::optional<Fertigungsformat> format =
        a.Hat("format") ? FertigungsformatNamens(a.Werte("format")[0]) : std::nullopt;
    if (!format) {
        return FalscherAufruf(lauf,
                              "Mit --format ist " + Formatnamen(", ", " oder ") + " anzugeben.");
    }
    auftrag.m_Format = *format;
    if (!a.Hat("o") || a.Werte("o")[0].empty()) {
        return FalscherAufruf(lauf, "Mit -o ist die Ausgabedatei anzugeben.");
    }
    auftrag.m_Ziel = a.Werte("o")[0];
    if (a.Hat("schnitte")) {
        auftrag.m_Schnitte = a.Ganzzahl("schnitte");
        if (!auftrag.m_Schnitte || *auftrag.m_Schnitte < 1 ||
            *auftrag.m_Schnitte > kMaxSchnitteKomplett) {
            return FalscherAufruf(lauf, "--schnitte muss eine ganze Zahl von 1 bis 1000 sein.");
        }
    }
    auftrag.m_Projektion = a.Hat("projektion");
    auftrag.m_Ueberschreiben = a.Hat("ueberschreiben");
    return kErfolg;
}

} // namespace

int BefehlExport(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(
        args, {{"o", 1}, {"format", 1}, {"schnitte", 1}, {"projektion", 0}, {"ueberschreiben", 0}});
    if (a.Hilfe()) {
        lauf.aus += HilfeExport();
        return kErfolg;
    }
    Auftrag auftrag;
    if (int status = LeseAuftrag(a, auftrag, lauf); status != kErfolg) {
        return status;
    }
    Zeichenlauf zl;
    if (!zl.m_Dokument.DateiOeffnen(auftrag.m_Entwurf)) {
        return kUnbrauchbar;
    }
    if (auto grund = Zielhindernis(auftrag.m_Ziel, zl.m_Dokument, auftrag.m_Ueberschreiben);
        !grund.empty()) {
        return Unbrauchbar(lauf, grund);
    }
    std::string inhalt;
    std::string grund;
    if (!ErzeugeFertigungsdatei(zl.m_Dokument, zl.m_Lauf,
                                {auftrag.m_Format, auftrag.m_Schnitte, auftrag.m_Projektion},
                                inhalt, grund)) {
        return Unbrauchbar(lauf, grund);
    }
    if (!SchreibeAusgabe(auftrag.m_Ziel, Fertigungsschutz(zl.m_Dokument, auftrag.m_Ueberschreiben),
                         inhalt, grund)) {
        return Unbrauchbar(lauf, "Die Datei " + auftrag.m_Ziel + " kann nicht geschrieben werden." +
                                     (grund.empty() ? "" : "\n" + grund));
    }
    return kErfolg;
}
