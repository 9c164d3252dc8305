#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Zeichenlauf.h"

#include "doc/RadDaten.h"
#include "drawings/Schnittexport.h"
#include "drawings/Schnittwerte.h"
#include "engine/BerechneRad.h"
#include "engine/Radfabrik.h"
#include "platform/AufzeichnungsDC.h"

#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {

namespace fs = std::filesystem;

const char* const kHilfeZeichne =
    "Aufruf: ruvek-cli zeichne DATEI.rvk --anzeige rad|schnitt|grossdruck|fluegel|KENNLINIE\n"
    "                          (-o AUSGABE.pdf|.svg|.png | --format protokoll)\n"
    "                          [--projektion] [--schnitt R] [--massstab N]\n"
    "                          [--drucker BREITE_MM HOEHE_MM] [--export-datei NAME]\n"
    "                          [--ueberschreiben] [--dpi N] [--modell eigen|beide]\n"
    "\n"
    "Zeichnet eine Seite des Entwurfs. Ein PDF ist eine Druckerseite (ohne --drucker die\n"
    "bedruckbare Fläche von A4), SVG, PNG und Protokoll sind die Bildschirmseite.\n"
    "  --anzeige rad        Datenblatt mit Rotor\n"
    "  --anzeige schnitt    Flügelschnitt bei r/R = --schnitt im Maßstab 1 : --massstab\n"
    "  --anzeige grossdruck erste Seite des Profil-Großdrucks\n"
    "  --anzeige fluegel    Flügel (mit --projektion in Projektion)\n"
    "  --anzeige cp|cm|cs|betrieb|auftrieb|widerstand  eine Kennlinie\n"
    "  --anzeige jahresertrag  Leistungskurven und Jahresertrag\n"
    "  --anzeige vergleich  Cp-Kennlinien aller Flügel im Vergleich\n"
    "  --schnitt R          Lage des Schnitts, r/R von 0 bis 1\n"
    "  --massstab N         Maßstab des Schnitts 1 : N, N von 0.01 bis 99.99\n"
    "  --export-datei NAME  schreibt die Koordinaten des gezeichneten Schnitts in NAME\n"
    "                       (schnitt: der Schnitt der Seite, fluegel: der erste Schnitt);\n"
    "                       nie in den Entwurf oder seine Profildatei\n"
    "  --ueberschreiben     ersetzt eine vorhandene Datei AUSGABE oder NAME\n"
    "  --modell eigen|beide cp, cm und cs: nur die eigene Kurve (Vorgabe) oder dazu die\n"
    "                       gestrichelte BEM-Vergleichskurve mit Legende, wie \"BEM-Vergleich\"\n"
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
    const std::pair<const char*, int> diagramme[] = {{"cp", kAnzeigeCp},
                                                     {"cm", kAnzeigeCm},
                                                     {"cs", kAnzeigeCs},
                                                     {"auftrieb", kAnzeigeAuftrieb},
                                                     {"betrieb", kAnzeigeBetrieb},
                                                     {"widerstand", kAnzeigeWiderstand},
                                                     {"jahresertrag", kAnzeigeJahresertrag},
                                                     {"vergleich", kAnzeigeFluegelvergleich}};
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

// The displays that draw the airfoil: a page of them with the flat substitute contour would
// show a line where the profile belongs.
bool ZeichnetProfil(int anzeige) {
    return anzeige == kAnzeigeSchnitt || anzeige == kAnzeigeGrossdruck ||
           anzeige == kAnzeigeFluegel;
}

// Whether two output names reach the same file, also before either is written: the same device
// and inode when both exist, else the same path once "." and ".." are resolved.
bool GleichesZiel(const std::string& a, const std::string& b) {
    std::error_code fehler;
    if (fs::exists(a, fehler) && fs::exists(b, fehler)) {
        return fs::equivalent(a, b, fehler);
    }
    auto voll = [](const std::string& name, bool& gut) {
        std::error_code e1;
        std::error_code e2;
        fs::path p = fs::weakly_canonical(fs::absolute(name, e1), e2);
        gut = gut && !e1 && !e2;
        return p;
    };
    bool gut = true;
    const fs::path pa = voll(a, gut);
    const fs::path pb = voll(b, gut);
    return gut && pa == pb;
}

struct Vorpruefung {
    bool m_SeiteSchreiben = true; // false: the reason is in lauf.fehler, no file is written
    bool m_Unbrauchbar = false;   // the page is written, and the run still ends with status 2
};

// What must hold before the page is written, checked on an engine like the page's: a profile
// of the file's own for the displays that draw it, a section that can be shown, and a
// requested export written.
Vorpruefung PruefeVorDerSeite(Zeichenlauf& zl, int anzeige, bool ueberschreiben, CliLauf& lauf) {
    auto dc = Probeflaeche(zl.m_Ziel);
    zl.Zeige(anzeige);
    std::unique_ptr<CBerechneRad> rad = ErzeugeRad(zl.Umgebung(dc));
    Vorpruefung ergebnis;
    if (!rad || rad->IstGueltig() == 0) {
        ergebnis.m_SeiteSchreiben = false; // reported by PruefeZeichenbar
        return ergebnis;
    }
    if (rad->m_Ersatzprofil != 0) {
        if (ZeichnetProfil(anzeige)) {
            lauf.fehler += "Ohne brauchbare Profildatei wird kein Profil gezeichnet und keine "
                           "Datei geschrieben.\n";
            ergebnis.m_SeiteSchreiben = false;
            return ergebnis;
        }
        lauf.fehler += "Der Entwurf hat keine brauchbare Profildatei.\n";
        ergebnis.m_Unbrauchbar = true;
    }
    if (anzeige == kAnzeigeSchnitt || anzeige == kAnzeigeGrossdruck) {
        const Schnittmangel mangel = PruefeSchnitt(*rad);
        if (mangel != Schnittmangel::Keiner) {
            lauf.fehler += MangelText(mangel) + "\n";
            ergebnis.m_SeiteSchreiben = false;
            return ergebnis;
        }
    }
    // The export is made before the page, as the view makes it, so that a failed export
    // leaves no page either; its message is already in lauf.fehler.
    const Schnittexport exportiert = ExportiereAusstehendenSchnitt(
        *rad, anzeige, ueberschreiben ? VorhandeneDatei::Ueberschreiben : VorhandeneDatei::Nie);
    if (exportiert.m_Ergebnis == Exportergebnis::Abgelehnt) {
        lauf.fehler += "Mit --ueberschreiben wird sie ersetzt.\n";
    }
    if (exportiert.m_Ergebnis != Exportergebnis::KeinAuftrag &&
        exportiert.m_Ergebnis != Exportergebnis::Geschrieben) {
        ergebnis.m_SeiteSchreiben = false;
    }
    return ergebnis;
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
                       {"ueberschreiben", 0},
                       {"dpi", 1},
                       {"modell", 1}});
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
                                    "cs, betrieb, auftrieb, widerstand, "
                                    "jahresertrag oder vergleich anzugeben.");
    }
    bool beide = false;
    if (a.Hat("modell")) {
        const std::string& modell = a.Werte("modell")[0];
        if (modell != "eigen" && modell != "beide") {
            return FalscherAufruf(lauf, "Mit --modell ist eigen oder beide anzugeben.");
        }
        if (anzeige != kAnzeigeCp && anzeige != kAnzeigeCm && anzeige != kAnzeigeCs) {
            return FalscherAufruf(lauf, "--modell gilt nur für cp, cm und cs.");
        }
        beide = modell == "beide";
    }
    Zeichenlauf zl;
    // The cross-check as the window's "BEM-Vergleich" shows it.
    zl.m_Ansicht.Ergebnisse().Kurven().m_VergleichZeigen = beide;
    std::string grund;
    if (!LeseAusgabeOptionen(a, zl, grund)) {
        return FalscherAufruf(lauf, grund);
    }
    if (!zl.m_Dokument.DateiOeffnen(a.Positionen()[0])) {
        return kUnbrauchbar;
    }
    SchuetzeEntwurf(zl, a.Hat("ueberschreiben"));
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
        if (a.Hat("o") && GleichesZiel(name, a.Werte("o")[0])) {
            return FalscherAufruf(lauf, "Die Seite und die Profildaten können nicht in dieselbe "
                                        "Datei geschrieben werden.");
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
    const Vorpruefung vorher = PruefeVorDerSeite(zl, anzeige, a.Hat("ueberschreiben"), lauf);
    if (!vorher.m_SeiteSchreiben) {
        return kUnbrauchbar;
    }
    if (IstDiagramm(anzeige) || IstErtragsanzeige(anzeige)) {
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
    return vorher.m_Unbrauchbar ? kUnbrauchbar : kErfolg;
}
