#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Zeichenlauf.h"

#include "drawings/Grossdrucklauf.h"
#include "engine/BerechneRad.h"
#include "engine/Radfabrik.h"
#include "platform/qt/Seitenausgabe.h"

#include <memory>

namespace {

const char* const kHilfeGrossdruck =
    "Aufruf: ruvek-cli grossdruck DATEI.rvk [--schnitt R] [--massstab N] -o AUSGABE.pdf\n"
    "                             [--drucker BREITE_MM HOEHE_MM]\n"
    "\n"
    "Der Profil-Großdruck des Schnitts bei r/R = R im Maßstab 1 : N (1 = natürliche Größe),\n"
    "eine PDF-Seite je gedruckter Seite, bis beide Konturen vollständig sind.\n";

} // namespace

int BefehlGrossdruck(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, {{"o", 1}, {"schnitt", 1}, {"massstab", 1}, {"drucker", 2}});
    if (a.Hilfe()) {
        lauf.aus += kHilfeGrossdruck;
        return kErfolg;
    }
    Zeichenlauf zl;
    if (int status = OeffneFuerPdf(a, zl, lauf, kHilfeGrossdruck); status != kErfolg) {
        return status;
    }
    std::string grund;
    if (!SetzeSchnittOptionen(a, zl.m_Dokument.m_Daten, grund)) {
        lauf.fehler += grund + "\n\n" + kHilfeGrossdruck;
        return kFalscherAufruf;
    }
    if (int status = PruefeZeichenbar(zl, kAnzeigeGrossdruck, lauf); status != kErfolg) {
        return status;
    }

    const Ausgabeziel& z = zl.m_Ziel;
    CPdfAusgabe pdf(z.m_Pfad, z.m_Drucker ? z.m_BreiteMm : 0, z.m_Drucker ? z.m_HoeheMm : 0);
    auto seite = [&](int) -> std::unique_ptr<CBerechneRad> {
        CDC* dc = pdf.NaechsteSeite();
        if (dc == nullptr) {
            return nullptr;
        }
        zl.Zeige(kAnzeigeGrossdruck);
        return ErzeugeRad(zl.Umgebung(*dc));
    };
    Grossdruckbericht bericht = DruckeGrossdruck(seite);
    bool geschrieben = pdf.Beende();
    if (!geschrieben || bericht.m_Ende == Grossdruckende::KeineSeite) {
        lauf.fehler += (pdf.Fehler().empty() ? std::string("Das PDF kann nicht geschrieben werden.")
                                             : pdf.Fehler()) +
                       "\n";
        return kUnbrauchbar;
    }
    if (bericht.m_Ende == Grossdruckende::Seitengrenze) {
        lauf.fehler += "Der Großdruck wurde nach " + std::to_string(bericht.m_Seiten) +
                       " Seiten abgebrochen.\n";
        return kUnbrauchbar;
    }
    return kErfolg;
}
