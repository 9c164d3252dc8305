#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Ertragsoptionen.h"

#include "engine/Fluegelmethode.h"
#include "ertrag/Ertragsdiagramme.h"
#include "ertrag/Fluegelvergleich.h"
#include "platform/Json.h"

#include <limits>

namespace {

const char* const kHilfeVergleich =
    "Aufruf: ruvek-cli vergleich DATEI.rvk [--mittelwind V | --weibull K A]\n"
    "                            [--betrieb fest|variabel]\n"
    "\n"
    "Vergleicht den optimalen Flügel mit den fünf vereinfachten (mit den Linearisierungsstellen\n"
    "des Entwurfs): Cp-Kennlinie, Auslegungs-Cp, höchstes Cp und seine Schnellaufzahl,\n"
    "Jahresertrag (ohne Angabe bei 5 m/s mittlerer Windgeschwindigkeit, Betrieb wie bei\n"
    "ertrag) und Einbuße gegenüber dem optimalen Flügel in Prozent, als JSON. Ein Flügel, der\n"
    "sich für diesen Entwurf nicht bilden lässt, steht mit dem Grund da. Was die Polare offen\n"
    "lässt (höchstes Cp am Rand des berechenbaren Bereichs, Auslegungspunkt oder Windklassen\n"
    "nicht berechenbar, Klassen im Stillstand), nennen die Meldungen je Flügel (stderr, JSON:\n"
    "meldungen).\n";

void SchreibeFluegel(JsonSchreiber& json, const Fluegelergebnis& f, double optimalerErtrag) {
    json.ObjektAnfang().Text("fluegel", Fluegeltext(Gespeichert(f.m_Methode)));
    json.Ganzzahl("methode", Gespeichert(f.m_Methode));
    json.Wahr("gebildet", f.m_Grund.empty());
    if (!f.m_Grund.empty()) {
        json.Text("grund", f.m_Grund).ObjektEnde();
        return;
    }
    const BestesCp& b = f.m_Ertrag.m_Bestes;
    const double energie = f.m_Ertrag.m_Ertrag.m_Energie;
    json.Zahl("auslegungs_cp", f.m_Auslegungscp);
    json.Schluessel("cp_max");
    b.m_Gefunden ? json.Zahl(b.m_Cp) : json.Null();
    json.Schluessel("schnellaufzahl_cp_max");
    b.m_Gefunden ? json.Zahl(b.m_Schnellaufzahl) : json.Null();
    json.Zahl("jahresertrag_kwh", energie);
    json.Schluessel("einbusse_prozent");
    const std::optional<double> einbusse = Einbusse(optimalerErtrag, energie);
    einbusse ? json.Zahl(*einbusse) : json.Null();
    json.Schluessel("cp_kennlinie").FeldAnfang();
    for (const Cppunkt& p : f.m_Kurve) {
        json.Paar(p.m_Schnellaufzahl,
                  p.m_Berechenbar ? p.m_Cp : std::numeric_limits<double>::quiet_NaN());
    }
    json.FeldEnde().ObjektEnde();
}

int FalscherAufruf(CliLauf& lauf, const std::string& grund) {
    lauf.fehler += grund + "\n\n" + kHilfeVergleich;
    return kFalscherAufruf;
}

} // namespace

int BefehlVergleich(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, kErtragsoptionen);
    if (a.Hilfe()) {
        lauf.aus += kHilfeVergleich;
        return kErfolg;
    }
    std::optional<Windverteilung> wind;
    std::optional<Betriebsart> art;
    if (std::string grund; !LiesErtragsaufruf(a, wind, art, grund)) {
        return FalscherAufruf(lauf, grund);
    }
    Entwurfsumgebung u;
    if (!BaueEntwurf(a.Positionen()[0], u, lauf)) {
        return kUnbrauchbar;
    }
    const std::vector<Fluegelergebnis> ergebnisse = VergleicheFluegel(u.Umgebung(), *art, *wind);
    const double optimal = ergebnisse[0].m_Ertrag.m_Ertrag.m_Energie;
    for (const Fluegelergebnis& f : ergebnisse) {
        for (const std::string& m : f.m_Meldungen) {
            const std::string text = Fluegelname(f.m_Methode) + ": " + m;
            lauf.meldungen.push_back(text);
            lauf.fehler += text + "\n";
        }
    }
    JsonSchreiber json;
    json.ObjektAnfang().Text("betrieb", Betriebsartname(*art));
    SchreibeWind(json, *wind);
    json.Schluessel("fluegel").FeldAnfang();
    for (const Fluegelergebnis& f : ergebnisse) {
        SchreibeFluegel(json, f, optimal);
    }
    json.FeldEnde().Schluessel("meldungen").FeldAnfang();
    for (const auto& m : lauf.meldungen) {
        json.Text(m);
    }
    json.FeldEnde().ObjektEnde();
    lauf.aus += json.Ergebnis();
    return kErfolg;
}
