#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "platform/Textdatei.h"

#include "cli/Xfoillauf.h"

#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Profilimport.h"
#include "engine/Programmlauf.h"
#include "engine/Radfabrik.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/Ausgabetor.h"
#include "platform/Dateizugriff.h"
#include "platform/Programmaufruf.h"

#include <cmath>
#include <memory>

namespace {

const char* const kHilfeProfilImport =
    "Aufruf: ruvek-cli profil-import KOORDINATEN.dat [--polare DATEI ...] [--re ZAHL]\n"
    "                  [--seitenverhaeltnis AR] [--punkte 60] [--sehne datei|xfoil]\n"
    "                  -o NAME.pro [--ueberschreiben]\n"
    "       ruvek-cli profil-import KOORDINATEN.dat --xfoil [--re ZAHL | --entwurf DATEI.rvk]\n"
    "                  [--ncrit 9] [--alpha VON BIS SCHRITT] ... -o NAME.pro\n"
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
    "  --sehne datei|xfoil    welche Linie die Sehne ist: die der Datei (Vorgabe; liegt die\n"
    "                         Datei schon auf der Sehnenlänge 1, bleibt ihr Rahmen, und eine\n"
    "                         Abweichung von der Linie Vorderkante–Hinterkante ab 1e-4 der\n"
    "                         Sehne oder 0.01 Grad wird auf stderr genannt) oder, wie xfoil,\n"
    "                         die Linie vom fernsten Punkt zur Mitte der Hinterkante\n"
    "  --ueberschreiben       ersetzt eine vorhandene Profildatei\n"
    "  --xfoil                berechnet die Polaren mit xfoil (Debian-Paket xfoil) bei der\n"
    "                         Reynoldszahl --re oder der des Entwurfs --entwurf bei 0,72 R,\n"
    "                         von 0 Grad aufwärts und abwärts bis --alpha VON BIS SCHRITT\n"
    "                         (Vorgabe -20 24 0.5); nur konvergierte Winkel zählen, und der\n"
    "                         Bereich muss den positiven Stall-Punkt enthalten\n"
    "  --ncrit N              Transitionskriterium für xfoil (Vorgabe 9)\n"
    "\n"
    "Jenseits der Stall-Punkte werden die Polaren nach Viterna und Corrigan bis ±90 Grad\n"
    "fortgesetzt. Endet die Polare auf der negativen Seite vor dem Stall (etwa -6 bis 16 Grad),\n"
    "gilt ihr kleinster Winkel als Stall-Punkt (Hinweis auf stderr und in der ersten Zeile).\n"
    "Die erste Zeile der Profildatei nennt Quelle, Reynoldszahl, Ncrit und die Fortsetzung.\n";

constexpr int kMinPunkte = 10;
constexpr int kMaxPunkte = 500;

// The inputs never written over: the coordinate and polar files, and a design named for its
// Reynolds number.
Ausgabeschutz Schutz(Argumente& a, const Importauftrag& auftrag) {
    Ausgabeschutz schutz = SchutzDerEingaben(auftrag, a.Hat("ueberschreiben"));
    if (a.Hat("entwurf")) {
        schutz.m_Geschuetzt.push_back({a.Werte("entwurf")[0], {}});
    }
    return schutz;
}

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
    if (a.Hat("sehne")) {
        const std::string& sehne = a.Werte("sehne")[0];
        if (sehne != "datei" && sehne != "xfoil") {
            grund = "Mit --sehne ist datei oder xfoil anzugeben.";
            return false;
        }
        auftrag.m_Sehne = sehne == "xfoil" ? Sehnenwahl::Vorderkante : Sehnenwahl::Datei;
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

// The Reynolds number of a design at 0.72 R, where its data sheet gives it.
bool ReynoldszahlDesEntwurfs(const std::string& datei, double& re, std::string& grund) {
    CRuvekDoc dokument;
    if (!dokument.DateiOeffnen(datei)) {
        grund = datei + ": Der Entwurf kann nicht gelesen werden.";
        return false;
    }
    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    ProfilSpeicher speicher;
    Programmlauf programmlauf;
    const Radumgebung umgebung{&dokument, &dc, &speicher, nullptr, &programmlauf};
    std::unique_ptr<CBerechneRad> rad = ErzeugeRad(umgebung);
    re = rad && rad->IstGueltig() ? rad->Reynoldszahl(0.72) : 0;
    if (!(re > 0) || !std::isfinite(re)) {
        grund = datei + ": Der Entwurf ergibt keine Reynoldszahl; sie muss mit --re angegeben "
                        "werden.";
        return false;
    }
    return true;
}

// The options of the xfoil run; false after the message.
bool LeseSweep(Argumente& a, double re, Xfoilsweep& sweep, std::string& grund) {
    if (a.Hat("polare")) {
        grund = "--xfoil und --polare schließen einander aus.";
        return false;
    }
    if (re > 0 && a.Hat("entwurf")) {
        grund = "--re und --entwurf schließen einander aus.";
        return false;
    }
    if (re > 0) {
        sweep.m_Re = re;
    } else if (!a.Hat("entwurf")) {
        grund = "Für xfoil fehlt die Reynoldszahl (--re ZAHL oder --entwurf DATEI.rvk).";
        return false;
    }
    if (a.Hat("ncrit")) {
        auto n = a.Zahl("ncrit");
        if (!n) {
            grund = a.Fehler();
            return false;
        }
        sweep.m_Ncrit = *n;
    }
    if (a.Hat("alpha")) {
        auto von = a.Zahl("alpha", 0);
        auto bis = von ? a.Zahl("alpha", 1) : std::nullopt;
        auto schritt = bis ? a.Zahl("alpha", 2) : std::nullopt;
        if (!schritt) {
            grund = a.Fehler();
            return false;
        }
        sweep.m_Von = *von;
        sweep.m_Bis = *bis;
        sweep.m_Schritt = *schritt;
    }
    // The design is read last: its Reynolds number is only needed once the rest is right.
    grund = PruefeSweep(sweep);
    return grund.empty();
}

// The polar computed by xfoil in place of polar files. Returns the exit status.
int PolareAusXfoil(Argumente& a, const Xfoilsweep& vorgabe, Importauftrag& auftrag, CliLauf& lauf) {
    Xfoilsweep sweep = vorgabe;
    std::string grund;
    if (auftrag.m_Re <= 0 && !ReynoldszahlDesEntwurfs(a.Werte("entwurf")[0], sweep.m_Re, grund)) {
        lauf.fehler += grund + "\n";
        return kUnbrauchbar;
    }
    if (grund = PruefeSweep(sweep); !grund.empty()) {
        lauf.fehler += a.Werte("entwurf")[0] + ": " + grund + "\n";
        return kUnbrauchbar;
    }
    // xfoil sees only a contour the import itself would take.
    Koordinaten koordinaten;
    Profilkontur kontur;
    grund = LeseKoordinaten(auftrag.m_Koordinaten, koordinaten);
    if (grund.empty()) {
        grund = BereiteKonturAuf(koordinaten, auftrag.m_PunkteJeSeite, kontur);
    }
    if (!grund.empty()) {
        lauf.fehler += auftrag.m_Koordinatendatei + ": " + grund + "\n";
        return kUnbrauchbar;
    }
    Xfoillauf xfoil;
    if (grund = RechneMitXfoil(koordinaten, sweep, xfoil); !grund.empty()) {
        lauf.fehler += grund + "\n";
        return kUnbrauchbar;
    }
    auftrag.m_Polaren.emplace_back("xfoil", std::move(xfoil.m_Polartext));
    auftrag.m_Re = sweep.m_Re;
    return kErfolg;
}

} // namespace

int BefehlProfilImport(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, {{"polare", 1, true},
                       {"re", 1},
                       {"seitenverhaeltnis", 1},
                       {"punkte", 1},
                       {"sehne", 1},
                       {"o", 1},
                       {"ueberschreiben", 0},
                       {"xfoil", 0},
                       {"ncrit", 1},
                       {"alpha", 3},
                       {"entwurf", 1}});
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
    const bool mitXfoil = a.Hat("xfoil");
    Xfoilsweep sweep;
    if (mitXfoil && !LeseSweep(a, auftrag.m_Re, sweep, grund)) {
        return FalscherAufruf(lauf, grund);
    }
    if (!mitXfoil && (a.Hat("ncrit") || a.Hat("alpha") || a.Hat("entwurf"))) {
        return FalscherAufruf(lauf, "--ncrit, --alpha und --entwurf gelten nur mit --xfoil.");
    }
    if (mitXfoil && SucheProgramm("xfoil").empty()) {
        lauf.fehler += std::string(kXfoilFehlt) + "\n";
        return kUnbrauchbar;
    }
    const std::string& ziel = a.Werte("o")[0];
    auftrag.m_Koordinatendatei = a.Positionen()[0];
    for (const std::string& datei : a.Werte("polare")) {
        auftrag.m_Polaren.emplace_back(datei, std::string());
    }
    // Before xfoil runs: its minutes are not spent on a file that may not be written.
    if (std::string hindernis = Ausgabehindernis(ziel, Schutz(a, auftrag)); !hindernis.empty()) {
        lauf.fehler += "Die Datei " + ziel + " wird nicht geschrieben.\n" + hindernis + "\n";
        return kUnbrauchbar;
    }
    auftrag.m_Polaren.clear();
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
    if (int status = mitXfoil ? PolareAusXfoil(a, sweep, auftrag, lauf) : kErfolg;
        status != kErfolg) {
        return status;
    }
    Importergebnis ergebnis;
    if (grund = ImportiereProfil(auftrag, ergebnis); !grund.empty()) {
        lauf.fehler += grund + "\n";
        return kUnbrauchbar;
    }
    for (const std::string& hinweis : ergebnis.m_Hinweise) {
        lauf.fehler += hinweis + "\n";
    }
    if (!SchreibeAusgabe(ziel, Schutz(a, auftrag), ergebnis.m_Profiltext, grund)) {
        lauf.fehler += ziel + ": " +
                       (grund.empty() ? std::string("kann nicht geschrieben werden") : grund) +
                       "\n";
        return kUnbrauchbar;
    }
    return kErfolg;
}
