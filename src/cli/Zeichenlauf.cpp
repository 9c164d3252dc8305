#include "cli/Zeichenlauf.h"

#include "cli/Terminalfortschritt.h"

#include "doc/Datenblattwerte.h"
#include "drawings/Schnittexport.h"
#include "drawings/Schnittwerte.h"
#include "engine/BerechneRad.h"
#include "engine/Radfabrik.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/Text.h"
#include "platform/qt/Seitenausgabe.h"

#include <memory>

void Zeichenlauf::Zeige(int anzeige) {
    m_Ansicht.Stelle(anzeige);
}

Malbericht Zeichenlauf::Male(CDC& dc, int anzeige) {
    Zeige(anzeige);
    if (IstErtragsanzeige(anzeige)) {
        return MaleErtragsanzeige(Umgebung(dc), anzeige, m_Ansicht.Ergebnisse(),
                                  m_Ansicht.Vorgaben());
    }
    return MaleAnzeige(Umgebung(dc), anzeige);
}

bool LeseAusgabeOptionen(Argumente& a, Zeichenlauf& lauf, std::string& fehler) {
    std::string pfad = a.Hat("o") ? a.Werte("o")[0] : std::string();
    std::string format = a.Hat("format") ? a.Werte("format")[0] : std::string();
    if (!BestimmeAusgabe(pfad, format, lauf.m_Ziel, fehler)) {
        return false;
    }
    lauf.m_Ansicht.SetzeProjektion(a.Hat("projektion") ? 1 : 0);
    // The page writers' own limits: a page checked here is the page they draw.
    Ausgabeziel& ziel = lauf.m_Ziel;
    if (a.Hat("drucker")) {
        auto b = a.Ganzzahl("drucker", 0);
        auto h = b ? a.Ganzzahl("drucker", 1) : std::nullopt;
        if (!b || !h || !IstGueltigeDruckerseite(Druckerseite{*b, *h})) {
            fehler = a.Gut() ? Formatiere("Die Druckfläche muss zwischen 1 und %d mm liegen.",
                                          kGroessteDruckseiteMm)
                             : a.Fehler();
            return false;
        }
        ziel.m_Drucker = true;
        ziel.m_BreiteMm = *b;
        ziel.m_HoeheMm = *h;
    }
    if (a.Hat("dpi")) {
        auto dpi = a.Ganzzahl("dpi");
        if (!dpi || *dpi < kKleinsteDpi || *dpi > kGroessteDpi) {
            fehler = a.Gut() ? Formatiere("Die Auflösung --dpi muss zwischen %d und %d liegen.",
                                          kKleinsteDpi, kGroessteDpi)
                             : a.Fehler();
            return false;
        }
        ziel.m_Dpi = *dpi;
    }
    if (ziel.m_Art == Ausgabeart::Png) {
        const Druckerseite seite{ziel.m_BreiteMm, ziel.m_HoeheMm};
        fehler = PruefePngAufloesung(ziel.m_Dpi, ziel.m_Drucker ? &seite : nullptr);
        return fehler.empty();
    }
    return true;
}

int OeffneFuerPdf(Argumente& a, Zeichenlauf& lauf, CliLauf& cli, const char* hilfe) {
    std::string grund;
    bool gut = a.Gut() && a.Positionen().size() == 1 && LeseAusgabeOptionen(a, lauf, grund) &&
               lauf.m_Ziel.m_Art == Ausgabeart::Pdf;
    if (!gut) {
        if (grund.empty()) {
            grund = a.Gut() ? "Anzugeben sind eine Entwurfsdatei und -o AUSGABE.pdf." : a.Fehler();
        }
        cli.fehler += grund + "\n\n" + hilfe;
        return kFalscherAufruf;
    }
    if (!lauf.m_Dokument.DateiOeffnen(a.Positionen()[0])) {
        return kUnbrauchbar;
    }
    SchuetzeEntwurf(lauf, a.Hat("ueberschreiben"));
    return kErfolg;
}

void SchuetzeEntwurf(Zeichenlauf& lauf, bool ersetzen) {
    const CRuvekDoc& d = lauf.m_Dokument;
    lauf.m_Ziel.m_Schutz =
        SchutzDesEntwurfs(d.GetPathName(), ProfilDateiName(d.m_Daten), Entwurfsordner(d), ersetzen);
}

bool SetzeSchnittOptionen(Argumente& a, RadDaten& daten, std::string& fehler) {
    if (a.Hat("schnitt")) {
        auto x = a.Zahl("schnitt");
        if (!x) {
            fehler = a.Fehler();
            return false;
        }
        if (!IstSchnittlageBrauchbar(*x)) {
            fehler = "Der Wert der Option --schnitt (r/R) muss zwischen 0 und 1 liegen.";
            return false;
        }
        daten.m_SchnittPosition = *x;
    }
    if (a.Hat("massstab")) {
        auto m = a.Zahl("massstab");
        if (!m) {
            fehler = a.Fehler();
            return false;
        }
        if (!IstMassstabBrauchbar(*m)) {
            fehler = "Der Wert der Option --massstab muss zwischen 0.01 und 99.99 liegen.";
            return false;
        }
        daten.m_Massstab = *m;
    }
    return true;
}

CAufzeichnungsDC Probeflaeche(const Ausgabeziel& z) {
    // A PDF page is a printer page; the other outputs draw the screen page unless --drucker.
    return z.m_Drucker || z.m_Art == Ausgabeart::Pdf
               ? CAufzeichnungsDC::Drucker(z.m_BreiteMm, z.m_HoeheMm)
               : CAufzeichnungsDC::Bildschirm();
}

int PruefeZeichenbar(Zeichenlauf& lauf, int anzeige, CliLauf& cli) {
    CAufzeichnungsDC dc = Probeflaeche(lauf.m_Ziel);
    lauf.Zeige(anzeige);
    const Radbau bau = BaueRad(lauf.Umgebung(dc));
    if (bau.m_KeinFluegel) {
        cli.fehler += bau.m_Grund + "\n";
    } else if (!bau.m_Rad) {
        cli.fehler += "Der Entwurf kann nicht gezeichnet werden: " + bau.m_Grund + "\n";
    }
    return bau.m_Rad ? kErfolg : kUnbrauchbar;
}

int BerechneDiagramm(Zeichenlauf& lauf, int anzeige, CliLauf& cli) {
    CTerminalfortschritt fortschritt;
    lauf.Zeige(anzeige);
    // The curves are computed for the screen page, as the program's window computes them.
    lauf.m_Ansicht.BereiteVor(Geraet{});
    if (lauf.m_Ansicht.Anzeige() != anzeige) {
        cli.fehler += "Die Kennlinie kann nicht gezeichnet werden.\n";
        return kUnbrauchbar;
    }
    return kErfolg;
}
