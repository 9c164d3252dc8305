#include "cli/Argumente.h"
#include "cli/Befehle.h"

#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Radfabrik.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/Json.h"

#include <memory>

namespace {

const char* const kHilfeEntwurf =
    "Aufruf: ruvek-cli entwurf DATEI.rvk [--massstabsart 1|2|3] [--drucker BREITE_MM HOEHE_MM]\n"
    "\n"
    "Öffnet den Entwurf wie das Programm (Profildateien relativ zum Arbeitsverzeichnis),\n"
    "berechnet ihn für eine Bildschirmseite (mit --drucker: für einen Drucker mit dieser\n"
    "bedruckbaren Fläche) und gibt ihn als JSON aus. Fehlt die Profildatei oder ist sie\n"
    "unbrauchbar (\"ersatzprofil\": true), ist das Ergebnis 2.\n"
    "  --massstabsart 1  Rad (Vorgabe), 2 Flügel, 3 natürliche Größe\n";

void SchreibeStationen(JsonSchreiber& json, CBerechneRad& rad) {
    json.Schluessel("stationen").FeldAnfang();
    if (rad.IstGueltig()) {
        for (int k = 1; k <= 10; ++k) {
            double x = k / 10.0;
            double r = x * rad.m_Radius;
            json.ObjektAnfang()
                .Zahl("x", x)
                .Zahl("einbauwinkel", rad.Einbauwinkel(r))
                .Zahl("fluegeltiefe", rad.Fluegeltiefe(r, 0))
                .Zahl("fluegeltiefe_projektion", rad.Fluegeltiefe(r, 1))
                .Zahl("reynoldszahl", rad.Reynoldszahl(x))
                .ObjektEnde();
        }
    }
    json.FeldEnde();
}

void SchreibeMeldungen(JsonSchreiber& json, const std::vector<std::string>& meldungen) {
    json.Schluessel("meldungen").FeldAnfang();
    for (const auto& m : meldungen) {
        json.Text(m);
    }
    json.FeldEnde();
}

// A record without a blade method builds no engine: nothing is computed.
std::string OhneFluegelAlsJson(const RadDaten& daten, const std::vector<std::string>& meldungen) {
    JsonSchreiber json;
    json.ObjektAnfang()
        .Wahr("gueltig", false)
        .Text("grund", kKeineFluegelform)
        .Ganzzahl("methode", daten.m_Methode);
    json.Schluessel("stationen").FeldAnfang().FeldEnde();
    SchreibeMeldungen(json, meldungen);
    json.ObjektEnde();
    return json.Ergebnis();
}

std::string EntwurfAlsJson(CBerechneRad& rad, const RadDaten& daten,
                           const std::vector<std::string>& meldungen) {
    JsonSchreiber json;
    json.ObjektAnfang();
    json.Wahr("gueltig", rad.IstGueltig() != 0);
    if (!rad.IstGueltig()) {
        json.Text("grund", rad.m_Ungueltig);
    }
    json.Ganzzahl("methode", daten.m_Methode).Text("titel", rad.m_Titel);
    // True when the profile file is missing or unusable and a flat line stands in for it.
    json.Wahr("ersatzprofil", rad.m_Ersatzprofil != 0);
    json.Schluessel("seite")
        .ObjektAnfang()
        .Ganzzahl("breite", rad.m_SeitenBreite)
        .Ganzzahl("hoehe", rad.m_SeitenHoehe)
        .Ganzzahl("technologie", rad.m_Technologie)
        .ObjektEnde();
    json.Zahl("durchmesser", rad.m_Durchmesser)
        .Zahl("drehzahl", rad.m_Drehzahl)
        .Ganzzahl("fluegelteilung", rad.m_Fluegelteilung)
        .Ganzzahl("massstab_rad", rad.m_MassstabRad)
        .Ganzzahl("massstab_fluegel", rad.m_MassstabFluegel)
        .Zahl("radius", rad.m_Radius)
        .Zahl("leistungsbeiwert", rad.m_Leistungsbeiwert)
        .Zahl("wirkungsgradfaktor", rad.m_Wirkungsgradfaktor);
    if (rad.IstGueltig()) {
        json.Zahl("staudruckflaeche", rad.Staudruckflaeche())
            .Zahl("reynoldszahl", rad.Reynoldszahl(0.72));
    } else {
        json.Schluessel("staudruckflaeche").Null().Schluessel("reynoldszahl").Null();
    }
    json.Text("datum", rad.m_Datum);
    SchreibeStationen(json, rad);
    SchreibeMeldungen(json, meldungen);
    json.ObjektEnde();
    return json.Ergebnis();
}

} // namespace

int BefehlEntwurf(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, {{"massstabsart", 1}, {"drucker", 2}});
    if (a.Hilfe()) {
        lauf.aus += kHilfeEntwurf;
        return kErfolg;
    }
    int massstabsart = 1;
    int breiteMm = 0;
    int hoeheMm = 0;
    bool gut = a.Gut() && a.Positionen().size() == 1;
    if (gut && a.Hat("massstabsart")) {
        auto m = a.Ganzzahl("massstabsart");
        gut = m && *m >= 1 && *m <= 3;
        massstabsart = m.value_or(1);
    }
    if (gut && a.Hat("drucker")) {
        auto b = a.Ganzzahl("drucker", 0);
        auto h = b ? a.Ganzzahl("drucker", 1) : std::nullopt;
        gut = b && h && *b > 0 && *h > 0;
        breiteMm = b.value_or(0);
        hoeheMm = h.value_or(0);
    }
    if (!gut) {
        std::string grund = !a.Gut() ? a.Fehler()
                            : a.Positionen().size() != 1
                                ? std::string("Es muss genau eine Entwurfsdatei angegeben werden.")
                                : std::string("Ungültiger Wert für --massstabsart oder --drucker.");
        lauf.fehler += grund + "\n\n" + kHilfeEntwurf;
        return kFalscherAufruf;
    }

    CRuvekDoc dokument;
    if (!dokument.DateiOeffnen(a.Positionen()[0])) {
        return kUnbrauchbar;
    }
    CAufzeichnungsDC dc = a.Hat("drucker") ? CAufzeichnungsDC::Drucker(breiteMm, hoeheMm)
                                           : CAufzeichnungsDC::Bildschirm();
    ProfilSpeicher speicher;
    Programmlauf programmlauf;
    Radumgebung umgebung{&dokument, &dc, &speicher, nullptr, &programmlauf};
    umgebung.m_Massstabsart = massstabsart;
    std::unique_ptr<CBerechneRad> rad = ErzeugeRad(umgebung);
    if (!rad) {
        lauf.aus += OhneFluegelAlsJson(dokument.m_Daten, lauf.meldungen);
        lauf.fehler += std::string(kKeineFluegelform) + "\n";
        return kUnbrauchbar;
    }
    lauf.aus += EntwurfAlsJson(*rad, dokument.m_Daten, lauf.meldungen);
    if (!rad->IstGueltig()) {
        lauf.fehler += "Der Entwurf kann nicht berechnet werden: " + rad->m_Ungueltig + "\n";
        return kUnbrauchbar;
    }
    if (rad->m_Ersatzprofil != 0) {
        lauf.fehler += "Der Entwurf hat keine brauchbare Profildatei.\n";
        return kUnbrauchbar;
    }
    return kErfolg;
}
