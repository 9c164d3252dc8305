#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Zeichenlauf.h"

#include "drawings/Komplettdruck.h"
#include "platform/qt/Seitenausgabe.h"

namespace {

const char* const kHilfeKomplett =
    "Aufruf: ruvek-cli komplett DATEI.rvk -o AUSGABE.pdf [--projektion]\n"
    "                           [--drucker BREITE_MM HOEHE_MM] [--ueberschreiben]\n"
    "\n"
    "Der Komplettdruck in einem PDF: Rotorseite, Flügelseite und die Schnitte von der Nabe\n"
    "bis zur Spitze in der Anzahl der Schnitte des Entwurfs. Ohne brauchbare Profildatei\n"
    "wird keine Datei geschrieben. Eine vorhandene Datei AUSGABE.pdf wird nur mit\n"
    "--ueberschreiben ersetzt.\n";

} // namespace

int BefehlKomplett(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, {{"o", 1}, {"projektion", 0}, {"drucker", 2}, {"ueberschreiben", 0}});
    if (a.Hilfe()) {
        lauf.aus += kHilfeKomplett;
        return kErfolg;
    }
    Zeichenlauf zl;
    if (int status = OeffneFuerPdf(a, zl, lauf, kHilfeKomplett); status != kErfolg) {
        return status;
    }
    // A design that cannot be computed at all says so, before anything about its sections.
    if (int status = PruefeZeichenbar(zl, kAnzeigeRad, lauf); status != kErfolg) {
        return status;
    }
    std::string grund;
    std::vector<Druckseite> seiten = KomplettdruckSeiten(zl.m_Dokument.m_Daten, grund);
    if (seiten.empty()) {
        lauf.fehler += grund + "\n";
        return kUnbrauchbar;
    }
    // The blade page and every section page draw the airfoil: with the flat substitute
    // contour they would show a line where the profile belongs.
    if (zl.m_Ansicht.Profile().m_Letzte.m_Ersatzprofil != 0) {
        lauf.fehler += "Ohne brauchbare Profildatei wird kein Profil gezeichnet und keine Datei "
                       "geschrieben.\n";
        return kUnbrauchbar;
    }
    // The pages as the window prints them, one PDF page per print job.
    const Ausgabeziel& z = zl.m_Ziel;
    CPdfAusgabe pdf(z.m_Pfad, z.m_Schutz, z.m_Drucker ? z.m_BreiteMm : 0,
                    z.m_Drucker ? z.m_HoeheMm : 0);
    zl.m_Ansicht.DruckeKomplett([&pdf](bool /*ersteSeite*/) { return pdf.NaechsteSeite(); });
    if (!pdf.Beende()) {
        lauf.fehler += (pdf.Fehler().empty() ? std::string("Das PDF kann nicht geschrieben werden.")
                                             : pdf.Fehler()) +
                       "\n";
        return kUnbrauchbar;
    }
    return kErfolg;
}
