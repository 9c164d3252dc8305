#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Zeichenlauf.h"

#include "drawings/Komplettdruck.h"

namespace {

const char* const kHilfeKomplett =
    "Aufruf: ruvek-cli komplett DATEI.rvk -o AUSGABE.pdf [--projektion]\n"
    "                           [--drucker BREITE_MM HOEHE_MM]\n"
    "\n"
    "Der Komplettdruck in einem PDF: Rotorseite, Flügelseite und die Schnitte von der Nabe\n"
    "bis zur Spitze in der Anzahl der Schnitte des Entwurfs. Ohne brauchbare Profildatei\n"
    "wird keine Datei geschrieben.\n";

} // namespace

int BefehlKomplett(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, {{"o", 1}, {"projektion", 0}, {"drucker", 2}});
    if (a.Hilfe()) {
        lauf.aus += kHilfeKomplett;
        return kErfolg;
    }
    Zeichenlauf zl;
    if (int status = OeffneFuerPdf(a, zl, lauf, kHilfeKomplett); status != kErfolg) {
        return status;
    }
    std::string grund;
    std::vector<Druckseite> seiten = KomplettdruckSeiten(zl.m_Dokument.m_Daten, grund);
    if (seiten.empty()) {
        lauf.fehler += grund + "\n";
        return kUnbrauchbar;
    }
    if (int status = PruefeZeichenbar(zl, kAnzeigeRad, lauf); status != kErfolg) {
        return status;
    }
    // The blade page and every section page draw the airfoil: with the flat substitute
    // contour they would show a line where the profile belongs.
    if (zl.m_Speicher.m_Letzte.m_Ersatzprofil != 0) {
        lauf.fehler += "Ohne brauchbare Profildatei wird kein Profil gezeichnet und keine Datei "
                       "geschrieben.\n";
        return kUnbrauchbar;
    }
    // Each page as its own print job draws it: with the display and section position set just
    // before it.
    auto zeichne = [&](CDC& dc, int seite) {
        const Druckseite& s = seiten[static_cast<std::size_t>(seite - 1)];
        if (s.m_Anzeige == kAnzeigeSchnitt) {
            zl.m_Dokument.m_Daten.m_SchnittPosition = s.m_SchnittPosition;
        }
        zl.Male(dc, s.m_Anzeige);
    };
    if (!SchreibeSeiten(zl.m_Ziel, static_cast<int>(seiten.size()), zeichne, lauf.aus, grund)) {
        lauf.fehler += grund + "\n";
        return kUnbrauchbar;
    }
    return kErfolg;
}
