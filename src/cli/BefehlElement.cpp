#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "engine/Kurvenpunkt.h"

#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Elementmodell.h"
#include "engine/Radfabrik.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/Json.h"

#include <cmath>
#include <memory>

namespace {

const char* const kHilfeElement =
    "Aufruf: ruvek-cli element DATEI.rvk --lambda L --x X\n"
    "\n"
    "Berechnet einen Flügelstreifen bei der Schnellaufzahl L an der Stelle r/R = X mit der\n"
    "Streifenbreite der Kennlinien ((1 - d) mal ein Fünfzigstel von der Nabe bis zur Spitze,\n"
    "d das Nabenverhältnis) und gibt Anströmwinkel, Auftriebs- und Widerstandsanteil als JSON\n"
    "aus.\n";

// The strip's results as the curve sums see them.
struct Streifen {
    double phi0 = 0;
    double phiAuftrieb = 0;
    double phiWiderstand = 0;
    double auftriebsanteil = 0;
    double widerstandsanteil = 0;
    bool auftriebAusserhalb = false;
    bool widerstandAusserhalb = false;
    bool nichtKonvergiert = false;
    std::int64_t auswertungen = 0;
};

Streifen BerechneStreifen(CBerechneRad& rad, double lambda, double x) {
    Streifen s;
    double r = x * rad.m_Radius;
    // The width of the strips of the curve sums, so that the strip is one of theirs.
    double b = Elementmodell::Streifenbreite(rad.m_Daten->m_Nabe, rad.m_Radius);
    s.phi0 = Elementmodell::UngestoerterWinkel(x, lambda);
    std::int64_t vorher = rad.m_Auswertungen;
    s.auftriebsanteil = rad.Auftriebsanteil(&s.phiAuftrieb, lambda, r, b);
    bool nkAuftrieb = rad.m_NichtKonvergiert != 0;
    s.widerstandsanteil = rad.Widerstandsanteil(&s.phiWiderstand, lambda, r, b);
    s.nichtKonvergiert = nkAuftrieb || rad.m_NichtKonvergiert != 0;
    // The flags as the curve run tests them, right after the strip.
    s.auftriebAusserhalb = rad.m_AuftriebAusserhalb != 0;
    s.widerstandAusserhalb = rad.m_WiderstandAusserhalb != 0;
    s.auswertungen = rad.m_Auswertungen - vorher;
    return s;
}

} // namespace

int BefehlElement(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, {{"lambda", 1}, {"x", 1}});
    if (a.Hilfe()) {
        lauf.aus += kHilfeElement;
        return kErfolg;
    }
    bool gut = a.Gut() && a.Positionen().size() == 1 && a.Hat("lambda") && a.Hat("x");
    auto lambda = gut ? a.Zahl("lambda") : std::nullopt;
    auto x = lambda ? a.Zahl("x") : std::nullopt;
    gut = gut && lambda && x && *lambda > 0 && *x >= 0 && *x <= 1;
    if (!gut) {
        std::string grund =
            !a.Gut()
                ? a.Fehler()
                : std::string("Anzugeben sind eine Entwurfsdatei, --lambda größer als Null und "
                              "--x zwischen 0 und 1.");
        lauf.fehler += grund + "\n\n" + kHilfeElement;
        return kFalscherAufruf;
    }

    CRuvekDoc dokument;
    if (!dokument.DateiOeffnen(a.Positionen()[0])) {
        return kUnbrauchbar;
    }
    auto dc = CAufzeichnungsDC::Bildschirm();
    ProfilSpeicher speicher;
    Programmlauf programmlauf;
    const Radumgebung umgebung{&dokument, &dc, &speicher, nullptr, &programmlauf};
    std::unique_ptr<CBerechneRad> rad = ErzeugeRad(umgebung);
    if (!rad) {
        lauf.fehler += std::string(kKeineFluegelform) + "\n";
        return kUnbrauchbar;
    }
    if (!rad->IstGueltig()) {
        lauf.fehler += "Der Entwurf kann nicht berechnet werden: " + rad->m_Ungueltig + "\n";
        return kUnbrauchbar;
    }
    if (rad->m_AnzahlAuftrieb == 0 || rad->m_AnzahlWiderstand == 0) {
        lauf.fehler += "Für das Profil des Entwurfs sind keine Profilkennliniendaten vorhanden.\n";
        return kUnbrauchbar;
    }

    Streifen s = BerechneStreifen(*rad, *lambda, *x);
    double r = *x * rad->m_Radius;
    JsonSchreiber json;
    json.ObjektAnfang()
        .Zahl("lambda", *lambda)
        .Zahl("x", *x)
        .Zahl("phi0", s.phi0)
        .Zahl("phi_auftrieb", s.phiAuftrieb)
        .Zahl("phi_widerstand", s.phiWiderstand)
        .Zahl("auftriebsanteil", s.auftriebsanteil)
        .Zahl("widerstandsanteil", s.widerstandsanteil)
        .Zahl("einbauwinkel", rad->Einbauwinkel(r))
        .Zahl("fluegeltiefe", rad->Fluegeltiefe(r, 0))
        .Wahr("auftrieb_ausserhalb", s.auftriebAusserhalb)
        .Wahr("widerstand_ausserhalb", s.widerstandAusserhalb)
        .Wahr("nicht_konvergiert", s.nichtKonvergiert)
        .Ganzzahl("auswertungen", s.auswertungen);
    json.Schluessel("meldungen").FeldAnfang();
    for (const auto& m : lauf.meldungen) {
        json.Text(m);
    }
    json.FeldEnde().ObjektEnde();
    lauf.aus += json.Ergebnis();
    return kErfolg;
}
