/*
 * Computes the power curve and the annual energy of a design for a wind distribution and prints
 * them as JSON or CSV. Operation at a generator is handed over early to its own function with the
 * parsed arguments. For fixed and variable speed the call is checked first, then the engine is
 * built, the yield is computed, and the messages are collected before the output is written,
 * because the JSON contains them. All wrong calls end in one helper that prints the reason with
 * the help for both kinds of operation.
 */
#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Ertragsoptionen.h"
#include "cli/Generatorertrag.h"

#include "ertrag/Entwurfsertrag.h"
#include "ertrag/Polarbereich.h"
#include "platform/Json.h"

namespace {

const char* const kHilfeErtrag =
    "Aufruf: ruvek-cli ertrag DATEI.rvk [--mittelwind V | --weibull K A]\n"
    "                         [--betrieb fest|variabel] [--format json|csv]\n"
    "       ruvek-cli ertrag DATEI.rvk --betrieb generator\n"
    "                         --generator DATEI.csv|batterie:U=..,k=..,R=..[,eta=..]\n"
    "                         [--generator-wirkungsgrad ETA] [--modell eigen|bem]\n"
    "                         [--bild SEITE.pdf|svg|png [--ueberschreiben]]\n"
    "\n"
    "Berechnet die Leistungskurve von 1 bis 25 m/s in Klassen von 0,5 m/s und den\n"
    "Jahresertrag nach dem Klassenverfahren (8760 h im Jahr).\n"
    "  --mittelwind V   Rayleigh-Verteilung mit der mittleren Windgeschwindigkeit V (m/s),\n"
    "                   ohne Angabe 5 m/s\n"
    "  --weibull K A    Weibull-Verteilung mit Formfaktor K und Skalenfaktor A (m/s)\n"
    "  --betrieb fest      feste Drehzahl: die Auslegungsdrehzahl des Betriebskennfelds\n"
    "  --betrieb variabel  (Vorgabe) Betrieb bei der Schnellaufzahl des höchsten Cp\n"
    "  --betrieb generator am Generator (unten)\n"
    "Oberhalb der Auslegungswindgeschwindigkeit begrenzt die Nennleistung des Datenblatts.\n"
    "Eine Klasse, die das Modell nicht berechnen kann, steht ohne Leistung (JSON: null,\n"
    "CSV: leer) und zählt im Ertrag als 0. Eine Klasse mit negativer Leistung (bei fester\n"
    "Drehzahl und kleiner Schnellaufzahl überwiegt der Widerstand; der Rotor müsste\n"
    "angetrieben werden) steht mit ihrem Wert da, gilt als Stillstand (JSON: stillstand,\n"
    "CSV: Spalte stillstand) und zählt im Ertrag als 0. Liegt das höchste Cp am Rand des\n"
    "berechenbaren Bereichs oder ist der Auslegungspunkt nicht berechenbar, weil die Polare\n"
    "zu früh endet, sagen es die Meldungen (stderr, JSON: meldungen).\n"
    "Leistungen in kW, Ertrag in kWh.\n"
    "--format csv gibt nur die Klassen aus:\n"
    "  v,drehzahl,schnellaufzahl,leistung_kw,begrenzt,stillstand\n";

// The messages are passed in and not computed here, so the caller has to complete the list first.
std::string AlsJson(const Entwurfsertrag& e, const Windverteilung& wind,
                    const std::vector<std::string>& meldungen) {
    const Leistungskurve& k = e.m_Kurve;
    JsonSchreiber json;
    json.ObjektAnfang().Text("betrieb", Betriebsartname(k.m_Art));
    SchreibeWind(json, wind);
    json.Zahl("nennleistung_kw", k.m_Nennleistung).Zahl("auslegungswind", k.m_Auslegungswind);
    // Only the quantity that is held constant is written at the top: the speed for fixed
    // operation, otherwise the tip speed ratio. The classes below carry both for each wind speed.
    if (k.m_Art == Betriebsart::Fest) {
        json.Zahl("drehzahl", k.m_Drehzahl);
    } else {
        json.Zahl("schnellaufzahl", k.m_Schnellaufzahl);
    }
    json.Schluessel("cp_max");
    // The key has been written and now needs exactly one value. When no best point was found, null
    // is written, since a number would look like a result.
    e.m_Bestes.m_Gefunden ? json.Zahl(e.m_Bestes.m_Cp) : json.Null();
    json.Schluessel("schnellaufzahl_cp_max");
    e.m_Bestes.m_Gefunden ? json.Zahl(e.m_Bestes.m_Schnellaufzahl) : json.Null();
    json.Schluessel("klassen").FeldAnfang();
    for (const Leistungsklasse& c : k.m_Klassen) {
        json.ObjektAnfang()
            .Zahl("v", c.m_Wind)
            .Zahl("drehzahl", c.m_Drehzahl)
            .Zahl("schnellaufzahl", c.m_Schnellaufzahl)
            .Schluessel("leistung_kw");
        // A class that cannot be computed gets null here and so stays apart from a class with a
        // real power of 0.
        c.m_Berechenbar ? json.Zahl(c.m_Leistung) : json.Null();
        // Negative power is left as computed in leistung_kw; the flag stillstand is what marks the
        // class as standing still.
        json.Wahr("begrenzt", c.m_Begrenzt).Wahr("stillstand", Stillstand(c)).ObjektEnde();
    }
    json.FeldEnde();
    json.Zahl("jahresertrag_kwh", e.m_Ertrag.m_Energie)
        .Zahl("kapazitaetsfaktor", e.m_Ertrag.m_Kapazitaetsfaktor)
        .Ganzzahl("fehlende_klassen", e.m_Ertrag.m_FehlendeKlassen);
    json.Schluessel("meldungen").FeldAnfang();
    for (const auto& m : meldungen) {
        json.Text(m);
    }
    json.FeldEnde().ObjektEnde();
    return json.Ergebnis();
}

// Writes the header and one line for each class. A class that cannot be computed keeps its place
// with an empty field, so every line has six columns and ends in ,,0,0 if neither flag is set.
// Messages do not fit the table and reach the user through stderr only.
std::string AlsCsv(const Leistungskurve& k) {
    std::string csv = "v,drehzahl,schnellaufzahl,leistung_kw,begrenzt,stillstand\n";
    for (const Leistungsklasse& c : k.m_Klassen) {
        csv += JsonZahl(c.m_Wind) + "," + JsonZahl(c.m_Drehzahl) + "," +
               JsonZahl(c.m_Schnellaufzahl) + "," +
               (c.m_Berechenbar ? JsonZahl(c.m_Leistung) : std::string()) + "," +
               (c.m_Begrenzt ? "1" : "0") + "," + (Stillstand(c) ? "1" : "0") + "\n";
    }
    return csv;
}

int FalscherAufruf(CliLauf& lauf, const std::string& grund) {
    lauf.fehler += grund + "\n\n" + kHilfeErtrag + kHilfeGenerator;
    return kFalscherAufruf;
}

} // namespace

int BefehlErtrag(const std::vector<std::string>& args, CliLauf& lauf) {
    // A copy, so the options added below do not change the shared list.
    std::vector<Optionsbeschreibung> optionen = kErtragsoptionen;
    optionen.push_back({"format", 1});
    // The parser has to know the generator options for every kind of operation, because the kind
    // is only known after parsing.
    optionen.insert(optionen.end(), kGeneratoroptionen.begin(), kGeneratoroptionen.end());
    Argumente a(args, optionen);
    const std::string hilfe = std::string(kHilfeErtrag) + kHilfeGenerator;
    if (a.Hilfe()) {
        lauf.aus += hilfe;
        return kErfolg;
    }
    // Hat() is asked first, so that index 0 exists. This branch comes before LiesErtragsaufruf,
    // which therefore only sees calls without generator operation.
    if (a.Hat("betrieb") && a.Werte("betrieb")[0] == "generator") {
        return GeneratorErtrag(a, lauf, hilfe);
    }
    // Without this loop a generator option with fixed or variable speed would be parsed and then
    // silently ignored.
    for (const Optionsbeschreibung& o : kGeneratoroptionen) {
        if (a.Hat(o.m_Name)) {
            return FalscherAufruf(lauf, "--" + o.m_Name + " gibt es nur mit --betrieb generator.");
        }
    }
    std::optional<Windverteilung> wind;
    std::optional<Betriebsart> art;
    std::string grund;
    const bool gut = LiesErtragsaufruf(a, wind, art, grund);
    const std::string format = a.Hat("format") ? a.Werte("format")[0] : "json";
    // Looked at only when the rest of the call was good, so an earlier reason in grund is not
    // overwritten.
    if (gut && format != "json" && format != "csv") {
        grund = "Als --format gibt es json und csv.";
    }
    if (!gut || !grund.empty()) {
        return FalscherAufruf(lauf, grund);
    }
    // Declared before rad and so destroyed after it, since the engine is built with this
    // environment.
    Entwurfsumgebung umgebung;
    std::unique_ptr<CBerechneRad> rad = BaueEntwurf(a.Positionen()[0], umgebung, lauf);
    if (!rad) {
        return kUnbrauchbar;
    }
    // wind and art are dereferenced without a test here: LiesErtragsaufruf must have filled both
    // whenever it returns true.
    const Entwurfsertrag e = BerechneEntwurfsertrag(*rad, *art, *wind);
    // Both lists go through the same loop, first the messages on the best Cp, then those on the
    // classes. Each message is sent to stderr and added to lauf.meldungen, which is why this has
    // to happen before AlsJson reads that list.
    for (const std::vector<std::string>& meldungen :
         {Cpmeldungen(*rad, e.m_Bestes), Klassenmeldungen(*rad, e.m_Kurve)}) {
        for (const std::string& m : meldungen) {
            lauf.meldungen.push_back(m);
            lauf.fehler += m + "\n";
        }
    }
    lauf.aus += format == "csv" ? AlsCsv(e.m_Kurve) : AlsJson(e, *wind, lauf.meldungen);
    return kErfolg;
}
