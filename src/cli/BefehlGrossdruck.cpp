/*
 * Prints a profile section at a chosen scale into a PDF, running the same print twice. The first
 * run draws on recording surfaces and decides whether the print can be completed; only then is the
 * PDF opened and the second run made. Both runs get their pages from a callback that supplies a
 * fresh wheel bound to that page's surface, while the opened design in zl is shared by both.
 */
#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Zeichenlauf.h"

#include "drawings/Grossdrucklauf.h"
#include "engine/BerechneRad.h"
#include "engine/Radfabrik.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/qt/Seitenausgabe.h"

#include <memory>

namespace {

const char* const kHilfeGrossdruck =
    "Aufruf: ruvek-cli grossdruck DATEI.rvk [--schnitt R] [--massstab N] -o AUSGABE.pdf\n"
    "                             [--drucker BREITE_MM HOEHE_MM] [--ueberschreiben]\n"
    "\n"
    "Der Profil-Großdruck des Schnitts bei r/R = R (0 bis 1) im Maßstab 1 : N (0.01 bis 99.99,\n"
    "1 = natürliche Größe), eine PDF-Seite je gedruckter Seite, bis beide Konturen\n"
    "vollständig sind. Ein Großdruck, der nicht vollständig gedruckt werden kann (ein\n"
    "Abschnitt länger als eine Seite, keine brauchbare Profildatei), schreibt keine Datei.\n"
    "Eine vorhandene Datei AUSGABE.pdf wird nur mit --ueberschreiben ersetzt.\n";

} // namespace

int BefehlGrossdruck(const std::vector<std::string>& args, CliLauf& lauf) {
    // The numbers are the values each option takes: --drucker needs width and height,
    // --ueberschreiben none.
    Argumente a(args,
                {{"o", 1}, {"schnitt", 1}, {"massstab", 1}, {"drucker", 2}, {"ueberschreiben", 0}});
    if (a.Hilfe()) {
        lauf.aus += kHilfeGrossdruck;
        return kErfolg;
    }
    Zeichenlauf zl;
    if (int status = OeffneFuerPdf(a, zl, lauf, kHilfeGrossdruck); status != kErfolg) {
        return status;
    }
    std::string grund;
    // The section and scale are put into the opened design's own data, from which both runs draw.
    // This has to come before the drawing check and the trial run.
    if (!SetzeSchnittOptionen(a, zl.m_Dokument.m_Daten, grund)) {
        lauf.fehler += grund + "\n\n" + kHilfeGrossdruck;
        return kFalscherAufruf;
    }
    if (int status = PruefeZeichenbar(zl, kAnzeigeGrossdruck, lauf); status != kErfolg) {
        return status;
    }

    // The print is first run on recording pages of the PDF's page size: the pages come out
    // the same, so a print that cannot be completed (its message is in lauf.fehler) leaves no
    // file behind, not even an incomplete one.
    const Ausgabeziel& z = zl.m_Ziel;
    // Held outside the callback because the returned wheel draws on this surface after the
    // callback has ended. Each further page replaces the one before.
    std::unique_ptr<CAufzeichnungsDC> probe;
    auto probeseite = [&](int) -> std::unique_ptr<CBerechneRad> {
        // The surface cannot be moved: it is made in place.
        // NOLINTNEXTLINE(modernize-make-unique): the factory's value is built in place.
        probe.reset(new CAufzeichnungsDC(CAufzeichnungsDC::Drucker(z.m_BreiteMm, z.m_HoeheMm)));
        // The view is selected anew for each page, here and in the real run, so both build their
        // pages from the same state.
        zl.Zeige(kAnzeigeGrossdruck);
        return ErzeugeRad(zl.Umgebung(*probe));
    };
    if (DruckeGrossdruck(probeseite).m_Ende != Grossdruckende::Fertig) {
        lauf.fehler += "Es wird keine Datei geschrieben.\n";
        return kUnbrauchbar;
    }

    // Width and height are passed only if a printer size was set; otherwise both are 0.
    CPdfAusgabe pdf(z.m_Pfad, z.m_Schutz, z.m_Drucker ? z.m_BreiteMm : 0,
                    z.m_Drucker ? z.m_HoeheMm : 0);
    auto seite = [&](int) -> std::unique_ptr<CBerechneRad> {
        CDC* dc = pdf.NaechsteSeite();
        // Without a surface there is nothing to build a wheel on, so null is handed back to the
        // print run; the KeineSeite check below covers that ending.
        if (dc == nullptr) {
            return nullptr;
        }
        zl.Zeige(kAnzeigeGrossdruck);
        return ErzeugeRad(zl.Umgebung(*dc));
    };
    Grossdruckbericht bericht = DruckeGrossdruck(seite);
    // Called whatever the report says, and before it is judged, because a failure to finish the
    // file outweighs how the print itself ended.
    bool geschrieben = pdf.Beende();
    if (!geschrieben || bericht.m_Ende == Grossdruckende::KeineSeite) {
        // Prefers the writer's own message and falls back to a general one, so the user is not
        // left with an empty line.
        lauf.fehler += (pdf.Fehler().empty() ? std::string("Das PDF kann nicht geschrieben werden.")
                                             : pdf.Fehler()) +
                       "\n";
        return kUnbrauchbar;
    }
    // A written file alone is not success: any ending other than Fertig still gives kUnbrauchbar.
    return bericht.m_Ende == Grossdruckende::Fertig ? kErfolg : kUnbrauchbar;
}
