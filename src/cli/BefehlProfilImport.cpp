#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Textdatei.h"

#include "engine/Profilimport.h"
#include "platform/Dateizugriff.h"

namespace {

const char* const kHilfeProfilImport =
    "Aufruf: ruvek-cli profil-import KOORDINATEN.dat [--polare DATEI ...] [--re ZAHL]\n"
    "                  [--seitenverhaeltnis AR] [--punkte 60] -o NAME.pro [--ueberschreiben]\n"
    "\n"
    "Macht aus einer Koordinatendatei (Hinterkante, Oberseite, Vorderkante, Unterseite; oder\n"
    "eine Zeile mit den Punktanzahlen und beide Seiten von der Vorderkante an) eine Profildatei.\n"
    "Die Kontur wird auf die Sehnenlänge 1 gebracht (Vorderkante bei 0) und je Seite mit\n"
    "--punkte Punkten (10 bis 500) in Kosinusteilung neu abgetastet.\n"
    "\n"
    "  --polare DATEI         Polaren als Polardatei oder Textexport eines Profilprogramms;\n"
    "                         mehrmals möglich, die Zeilen einer Reynoldszahl werden vereint\n"
    "  --re ZAHL              wählt unter mehreren Reynoldszahlen diese oder die nächste\n"
    "  --seitenverhaeltnis AR Seitenverhältnis des Blatts für den Widerstand jenseits des\n"
    "                         Stalls (cDmax = 1.11 + 0.018·AR, Vorgabe 10)\n"
    "  --ueberschreiben       ersetzt eine vorhandene Profildatei\n"
    "\n"
    "Jenseits der Stall-Punkte werden die Polaren nach Viterna und Corrigan bis ±90 Grad\n"
    "fortgesetzt. Die erste Zeile der Profildatei nennt Quelle, Reynoldszahl, Ncrit und die\n"
    "Fortsetzung.\n";

constexpr int kMinPunkte = 10;
constexpr int kMaxPunkte = 500;

int FalscherAufruf(CliLauf& lauf, const std::string& grund) {
    lauf.fehler += grund + "\n\n" + kHilfeProfilImport;
    return kFalscherAufruf;
}

// Reads the numbers of the options; false after the message.
bool LeseZahlen(Argumente& a, Importauftrag& auftrag, std::string& grund) {
    if (a.Hat("re")) {
        auto re = a.Zahl("re");
        if (!re || *re <= 0) {
            grund = re ? "Die Reynoldszahl muss positiv sein." : a.Fehler();
            return false;
        }
        auftrag.m_Re = *re;
    }
    if (a.Hat("seitenverhaeltnis")) {
        auto ar = a.Zahl("seitenverhaeltnis");
        if (!ar || *ar <= 0 || *ar > 1000) {
            grund = ar ? "Das Seitenverhältnis muss zwischen 0 und 1000 liegen." : a.Fehler();
            return false;
        }
        auftrag.m_Seitenverhaeltnis = *ar;
    }
    if (a.Hat("punkte")) {
        auto n = a.Ganzzahl("punkte");
        if (!n || *n < kMinPunkte || *n > kMaxPunkte) {
            grund = n ? "Die Punktzahl je Seite muss zwischen 10 und 500 liegen." : a.Fehler();
            return false;
        }
        auftrag.m_PunkteJeSeite = *n;
    }
    return true;
}

} // namespace

int BefehlProfilImport(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, {{"polare", 1, true},
                       {"re", 1},
                       {"seitenverhaeltnis", 1},
                       {"punkte", 1},
                       {"o", 1},
                       {"ueberschreiben", 0}});
    if (a.Hilfe()) {
        lauf.aus += kHilfeProfilImport;
        return kErfolg;
    }
    if (!a.Gut()) {
        return FalscherAufruf(lauf, a.Fehler());
    }
    if (a.Positionen().size() != 1) {
        return FalscherAufruf(lauf, "Es muss genau eine Koordinatendatei angegeben werden.");
    }
    if (!a.Hat("o")) {
        return FalscherAufruf(lauf, "Die Profildatei fehlt (-o NAME.pro).");
    }
    Importauftrag auftrag;
    std::string grund;
    if (!LeseZahlen(a, auftrag, grund)) {
        return FalscherAufruf(lauf, grund);
    }
    const std::string& ziel = a.Werte("o")[0];
    if (!a.Hat("ueberschreiben") && PruefeSpeicherziel(ziel) == Speicherziel::Datei) {
        lauf.fehler += "Die Datei " + ziel + " gibt es schon; sie wird nicht überschrieben.\n";
        return kUnbrauchbar;
    }
    auftrag.m_Koordinatendatei = a.Positionen()[0];
    if (!LeseTextdatei(auftrag.m_Koordinatendatei, auftrag.m_Koordinaten, grund)) {
        lauf.fehler += grund + "\n";
        return kUnbrauchbar;
    }
    for (const std::string& datei : a.Werte("polare")) {
        std::string text;
        if (!LeseTextdatei(datei, text, grund)) {
            lauf.fehler += grund + "\n";
            return kUnbrauchbar;
        }
        auftrag.m_Polaren.emplace_back(datei, std::move(text));
    }
    Importergebnis ergebnis;
    if (grund = ImportiereProfil(auftrag, ergebnis); !grund.empty()) {
        lauf.fehler += grund + "\n";
        return kUnbrauchbar;
    }
    for (const std::string& hinweis : ergebnis.m_Hinweise) {
        lauf.fehler += hinweis + "\n";
    }
    const std::string& text = ergebnis.m_Profiltext;
    if (!SchreibeAtomar(ziel, text.data(), text.size(), grund)) {
        lauf.fehler += ziel + ": " +
                       (grund.empty() ? std::string("kann nicht geschrieben werden") : grund) +
                       "\n";
        return kUnbrauchbar;
    }
    return kErfolg;
}
