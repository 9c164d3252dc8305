#include "cli/Argumente.h"
#include "cli/Befehle.h"

#include "engine/Auslegungspunkt.h"
#include "engine/ProfilSpeicher.h"
#include "platform/Json.h"

namespace {

const char* const kHilfeAuslegungspunkt =
    "Aufruf: ruvek-cli auslegungspunkt PROFILDATEI [--alpha GRAD]\n"
    "\n"
    "Gibt Auftriebsbeiwert, Widerstandsbeiwert und Gleitzahl beim Anstellwinkel --alpha als\n"
    "JSON aus, aus den Polaren der Profildatei wie die Berechnung sie liest. Ohne --alpha oder\n"
    "mit 0 ist der Auslegungspunkt der Winkel der besten Gleitzahl. Die beste Gleitzahl und ihr\n"
    "Winkel stehen immer dabei.\n";

void SchreibePunkt(JsonSchreiber& json, const Auslegungspunkt& p) {
    json.Zahl("alpha", p.m_Alpha)
        .Zahl("auftriebsbeiwert", p.m_Ca)
        .Zahl("widerstandsbeiwert", p.m_Cw)
        .Zahl("gleitzahl", p.m_Gleitzahl);
}

} // namespace

int BefehlAuslegungspunkt(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, {{"alpha", 1}});
    if (a.Hilfe()) {
        lauf.aus += kHilfeAuslegungspunkt;
        return kErfolg;
    }
    std::optional<double> alpha;
    if (std::string grund; !a.ProfilMitWinkel(alpha, grund)) {
        lauf.fehler += grund + "\n\n" + kHilfeAuslegungspunkt;
        return kFalscherAufruf;
    }
    const std::string& datei = a.Positionen()[0];
    ProfilSpeicher speicher;
    const ProfilDaten profil = speicher.LeseProfil(datei);
    if (profil.m_Ersatzprofil != 0) {
        return kUnbrauchbar; // the reader has shown why
    }
    // The best glide ratio is always reported, so its reason comes first.
    Auslegungspunkt beste;
    Auslegungspunkt punkt;
    std::string grund = BesteGleitzahl(profil, beste);
    if (grund.empty()) {
        grund = AuslegungspunktFuer(profil, alpha, punkt);
    }
    if (!grund.empty()) {
        lauf.fehler += datei + ": " + grund + "\n";
        return kUnbrauchbar;
    }
    JsonSchreiber json;
    json.ObjektAnfang().Text("datei", datei);
    SchreibePunkt(json, punkt);
    json.Schluessel("beste_gleitzahl").ObjektAnfang();
    SchreibePunkt(json, beste);
    json.ObjektEnde().ObjektEnde();
    lauf.aus += json.Ergebnis();
    return kErfolg;
}
