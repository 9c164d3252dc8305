/*
 * Computes the yearly yield of a rotor coupled to a generator and writes it as JSON or CSV, with a
 * drawn page on request. GeneratorErtrag runs the steps in order: wind and options, generator,
 * design, rotor curve, operating points, text output and last the page. Usage errors return
 * kFalscherAufruf with the help text, while unusable input returns kUnbrauchbar with the reason
 * alone. LiesStudiengenerator shares the option reader LiesAufruf but stops once the generator is
 * read, leaving wind and design to its caller.
 */
#include "cli/Generatorertrag.h"

#include "doc/Datenblattwerte.h"
#include "drawings/Schnittexport.h"
#include "ertrag/Studie.h"

#include "cli/Ausgabeziel.h"
#include "cli/Ertragsoptionen.h"
#include "platform/Json.h"

#include "engine/Radfabrik.h"
#include "ertrag/Generatordiagramme.h"
#include "platform/Dateizugriff.h"
#include "platform/Text.h"

// The choices, the default efficiency and the CSV header quoted here are fixed text; a change in
// LiesAufruf or AlsCsv has to be repeated here by hand.
const char* const kHilfeGenerator =
    "\n"
    "--betrieb generator  der Rotor an einem Generator: je Klasse die Drehzahl, bei der die\n"
    "                     Wellenleistung des Rotors gleich dem Bedarf des Generators ist\n"
    "  --generator DATEI.csv  Generatorkennlinie: Kopfzeile drehzahl_1_min,leistung_w und\n"
    "                     wahlweise ,wirkungsgrad; elektrische Leistung in W über der\n"
    "                     Wellendrehzahl in 1/min, aufsteigend, mindestens zwei Punkte\n"
    "  --generator batterie:U=24,k=0.12,R=0.6,eta=0.85  Batterielader: Batteriespannung U\n"
    "                     (V), Leerlaufspannung k·n (V je 1/min), Widerstand R (Ohm);\n"
    "                     P_el = U·(k·n − U)/R oberhalb der Einschaltdrehzahl U/k\n"
    "  --generator-wirkungsgrad ETA  Wirkungsgrad ohne Spalte bzw. ohne eta (Vorgabe 0.8)\n"
    "  --modell eigen|bem  Cp aus dem Blattmodell des Programms (Vorgabe) oder aus dem\n"
    "                     Vergleichsmodell der Blattelement-Impuls-Theorie\n"
    "  --bild SEITE.pdf|svg|png  zeichnet dazu die Ertragsseite am Generator: die\n"
    "                     Leistungskurve bei der gewählten Windverteilung und die\n"
    "                     Wellenleistung über der Drehzahl bei 4 bis 12 m/s\n"
    "  --ueberschreiben  ersetzt eine vorhandene Datei SEITE\n"
    "Die Wellenleistung des Rotors ist Cp·½ρAv³ ohne den Wirkungsgradfaktor des Datenblatts\n"
    "und ohne Begrenzung auf die Nennleistung; der Generator nimmt P_el/η von der Welle.\n"
    "Zustand je Klasse: betrieb, steht (unterhalb der Einschaltdrehzahl, 0 W) oder\n"
    "durchgehen (jenseits des letzten Punkts der Datei, 0 W). anpassungsguete ist der\n"
    "Anteil am Ertrag des Rotors, der stets beim höchsten Cp läuft (gleicher Wirkungsgrad).\n"
    "Beim Batterielader steht unter \"vorschlag\" das k des höchsten Jahresertrags.\n"
    "--format csv: v,drehzahl,schnellaufzahl,cp,leistung_welle_kw,leistung_kw,zustand\n";

namespace {

// Writes one of two shapes, which a reader tells apart by art: the model values of a battery
// charger, or the points of a file. The members of one shape are absent from the other.
void SchreibeGenerator(JsonSchreiber& json, const Generator& g) {
    json.Schluessel("generator").ObjektAnfang();
    if (g.IstBatterie()) {
        // With the help text's example, U = 24, k = 0.12 and R = 0.6, the cut-in speed U/k is 200
        // 1/min. At 250 1/min the open-circuit voltage is 30 V and the electrical power 24·(30 −
        // 24)/0.6 = 240 W.
        const Batteriemodell& b = g.Modell();
        json.Text("art", "batterie")
            .Zahl("u", b.m_Spannung)
            .Zahl("k", b.m_K)
            .Zahl("r", b.m_Widerstand)
            .Zahl("eta", b.m_Wirkungsgrad)
            .Zahl("einschaltdrehzahl", g.Einschaltdrehzahl());
    } else {
        json.Text("art", "datei")
            .Text("datei", g.Quelle())
            .Wahr("wirkungsgrad_aus_datei", g.WirkungsgradAusDatei());
        json.Schluessel("punkte").FeldAnfang();
        // The power of a point is in W, while the wind classes of the result give theirs in kW.
        for (const Generatorpunkt& p : g.Punkte()) {
            json.ObjektAnfang()
                .Zahl("drehzahl", p.m_Drehzahl)
                .Zahl("leistung_w", p.m_Leistung)
                .Zahl("wirkungsgrad", p.m_Wirkungsgrad)
                .ObjektEnde();
        }
        json.FeldEnde();
    }
    json.ObjektEnde();
}

// Builds the whole result as one object. nennleistung is expected in kW, and meldungen holds the
// message-box texts collected up to this call.
std::string AlsJson(const Generatorbetrieb& b, const Generator& g, const CRotorkennlinie& rotor,
                    const Windverteilung& wind, double nennleistung,
                    const std::vector<std::string>& meldungen) {
    JsonSchreiber json;
    json.ObjektAnfang()
        .Text("betrieb", "generator")
        .Text("modell", Rotormodellname(rotor.Modell()));
    SchreibeWind(json, wind);
    json.Zahl("nennleistung_kw", nennleistung).Zahl("durchmesser", rotor.Durchmesser());
    SchreibeGenerator(json, g);
    json.Zahl("cp_max", b.m_Bestes.m_Cp).Zahl("schnellaufzahl_cp_max", b.m_Bestes.m_Schnellaufzahl);
    json.Schluessel("klassen").FeldAnfang();
    for (const Generatorklasse& k : b.m_Klassen) {
        json.ObjektAnfang()
            .Zahl("v", k.m_Wind)
            .Zahl("drehzahl", k.m_Drehzahl)
            .Zahl("schnellaufzahl", k.m_Schnellaufzahl)
            .Zahl("cp", k.m_Cp)
            .Zahl("leistung_welle_kw", k.m_Wellenleistung)
            .Zahl("leistung_kw", k.m_Leistung)
            .Text("zustand", Zustandsname(k.m_Zustand))
            .ObjektEnde();
    }
    json.FeldEnde();
    json.Zahl("jahresertrag_kwh", b.m_Ertrag.m_Energie)
        .Zahl("kapazitaetsfaktor", b.m_Ertrag.m_Kapazitaetsfaktor)
        .Zahl("jahresertrag_ideal_kwh", b.m_IdealerErtrag.m_Energie)
        .Zahl("anpassungsguete", b.m_Anpassungsguete);
    // The key is written in every case, with null when there is no suggestion, so readers need not
    // test whether it exists.
    json.Schluessel("vorschlag");
    if (b.m_Vorschlag) {
        json.ObjektAnfang()
            .Zahl("k", b.m_Vorschlag->m_K)
            .Zahl("jahresertrag_kwh", b.m_Vorschlag->m_Energie)
            .ObjektEnde();
    } else {
        json.Null();
    }
    json.Schluessel("meldungen").FeldAnfang();
    for (const auto& m : meldungen) {
        json.Text(m);
    }
    json.FeldEnde().ObjektEnde();
    return json.Ergebnis();
}

// One row for each wind class, in the column order of the header line. The yearly yield, the
// matching quality and the messages have no column here and are found only in the JSON.
std::string AlsCsv(const Generatorbetrieb& b) {
    std::string csv = "v,drehzahl,schnellaufzahl,cp,leistung_welle_kw,leistung_kw,zustand\n";
    for (const Generatorklasse& k : b.m_Klassen) {
        csv += JsonZahl(k.m_Wind) + "," + JsonZahl(k.m_Drehzahl) + "," +
               JsonZahl(k.m_Schnellaufzahl) + "," + JsonZahl(k.m_Cp) + "," +
               JsonZahl(k.m_Wellenleistung) + "," + JsonZahl(k.m_Leistung) + "," +
               Zustandsname(k.m_Zustand) + "\n";
    }
    return csv;
}

// Returns the status so that callers can report and leave in one statement. The help text is a
// parameter because it belongs to the command that called.
int FalscherAufruf(CliLauf& lauf, const std::string& grund, const std::string& hilfe) {
    lauf.fehler += grund + "\n\n" + hilfe;
    return kFalscherAufruf;
}

// The options of the call: format, model and efficiency; false with a German reason.
struct Generatoraufruf {
    std::string format = "json";
    // Empty without --bild; its protection settings are filled in later, once the design is open.
    std::optional<Ausgabeziel> bild;
    Rotormodell modell = Rotormodell::Eigen;
    double wirkungsgrad = kGeneratorWirkungsgrad;
};

// Checks the options one after another and stops at the first fault, so grund names only that one.
// The caller must have made sure that a design file was given, because the --bild check reads the
// first positional argument. After a true result --generator is present, and both callers read its
// value without asking again.
bool LiesAufruf(Argumente& a, Generatoraufruf& r, std::string& grund) {
    if (a.Hat("format")) {
        r.format = a.Werte("format")[0];
        if (r.format != "json" && r.format != "csv") {
            grund = "Als --format gibt es json und csv.";
            return false;
        }
    }
    if (a.Hat("modell")) {
        const std::string& m = a.Werte("modell")[0];
        if (m != "eigen" && m != "bem") {
            grund = "Als --modell gibt es eigen und bem.";
            return false;
        }
        r.modell = m == "bem" ? Rotormodell::Bem : Rotormodell::Eigen;
    }
    if (a.Hat("generator-wirkungsgrad")) {
        const std::optional<double> eta = a.Zahl("generator-wirkungsgrad");
        // Two faults share this branch: a value that does not parse takes the parser's message,
        // while one that parses but lies out of range gets the text with the limits.
        if (!eta || !IstWirkungsgrad(*eta)) {
            grund = eta ? Formatiere("--generator-wirkungsgrad muss zwischen %g und 1 liegen.",
                                     kKleinsterWirkungsgrad)
                        : a.Fehler();
            return false;
        }
        r.wirkungsgrad = *eta;
    }
    if (a.Hat("bild")) {
        const std::string& pfad = a.Werte("bild")[0];
        Ausgabeziel ziel;
        // The log format is refused too, since the page has to be a drawing file. In that case
        // grund may still be empty, and the next line supplies a reason.
        if (!BestimmeAusgabe(pfad, "", ziel, grund) || ziel.m_Art == Ausgabeart::Protokoll) {
            grund = grund.empty() ? "--bild braucht eine Datei .pdf, .svg oder .png." : grund;
            return false;
        }
        // The conditional yields a temporary string, which this reference keeps alive to the end
        // of the block. A missing --generator is not reported here but by the check further down.
        const std::string& generator = a.Hat("generator") ? a.Werte("generator")[0] : "";
        if (DieselbeDatei(pfad, a.Positionen()[0]) || DieselbeDatei(pfad, generator)) {
            grund = "--bild darf weder die Entwurfsdatei noch die Generatordatei überschreiben.";
            return false;
        }
        r.bild = ziel;
    } else if (a.Hat("ueberschreiben")) {
        grund = "--ueberschreiben gilt nur mit --bild.";
        return false;
    }
    if (!a.Hat("generator")) {
        grund = "--betrieb generator braucht --generator DATEI.csv oder --generator "
                "batterie:U=…,k=…,R=….";
        return false;
    }
    return true;
}

// The page of the generator mode, drawn with an engine built on each page's own surface.
bool SchreibeBild(const Ausgabeziel& ziel, Entwurfsumgebung& umgebung, const Generator& g,
                  Rotormodell modell, const Windverteilung& wind, CliLauf& lauf) {
    // This engine only serves the calculation. The page data is computed once, before any output
    // is started, so a design that gives no page leaves no file behind.
    std::unique_ptr<CBerechneRad> rad = ErzeugeRad(umgebung.Umgebung());
    const std::optional<Generatorseite> seite =
        rad ? BerechneGeneratorseite(*rad, g, modell, wind) : std::nullopt;
    if (!seite) {
        lauf.fehler += "Die Seite am Generator lässt sich nicht berechnen.\n";
        return false;
    }
    std::string grund;
    const bool gut = SchreibeSeiten(
        ziel, 1,
        [&](CDC& dc, int) {
            // A copy of the environment that differs only in its drawing surface. dc belongs to
            // the page being written, so the engine built on it lives no longer than this
            // callback.
            Radumgebung u = umgebung.Umgebung();
            u.m_pDC = &dc;
            std::unique_ptr<CBerechneRad> r = ErzeugeRad(u);
            if (r && r->IstGueltig()) {
                ZeichneGeneratorertrag(*r, *seite);
            }
        },
        lauf.aus, grund);
    if (!gut) {
        lauf.fehler += grund + "\n";
    }
    return gut;
}

} // namespace

// The two failures report through different channels. A usage error leaves its reason in grund for
// the caller to show with its own help, and an unusable generator writes to lauf.fehler directly.
// aus is set only on success.
int LiesStudiengenerator(Argumente& a, std::optional<Studiengenerator>& aus, std::string& grund,
                         CliLauf& lauf) {
    Generatoraufruf aufruf;
    if (!LiesAufruf(a, aufruf, grund)) {
        return kFalscherAufruf;
    }
    // Kept apart from grund, so that the caller's usage reason stays untouched when the generator
    // itself is the problem.
    std::string warum;
    std::optional<Generator> generator =
        LiesGenerator(a.Werte("generator")[0], aufruf.wirkungsgrad, warum);
    if (!generator) {
        lauf.fehler += warum + "\n";
        return kUnbrauchbar;
    }
    aus = Studiengenerator{std::move(*generator), aufruf.modell};
    return kErfolg;
}

int GeneratorErtrag(Argumente& a, CliLauf& lauf, const std::string& hilfe) {
    if (!a.Gut() || a.Positionen().size() != 1) {
        return FalscherAufruf(
            lauf, a.Gut() ? "Es muss genau eine Entwurfsdatei angegeben werden." : a.Fehler(),
            hilfe);
    }
    std::string grund;
    const std::optional<Windverteilung> wind = LiesWind(a, grund);
    Generatoraufruf aufruf;
    if (!wind || !LiesAufruf(a, aufruf, grund)) {
        return FalscherAufruf(lauf, grund, hilfe);
    }
    // Read before the design is opened, so a faulty generator ends the run without building an
    // engine.
    const std::optional<Generator> generator =
        LiesGenerator(a.Werte("generator")[0], aufruf.wirkungsgrad, grund);
    if (!generator) {
        lauf.fehler += grund + "\n";
        return kUnbrauchbar;
    }
    // Declared before rad and therefore destroyed after it, since the engine is built from this
    // environment.
    Entwurfsumgebung umgebung;
    std::unique_ptr<CBerechneRad> rad = BaueEntwurf(a.Positionen()[0], umgebung, lauf);
    if (!rad) {
        return kUnbrauchbar;
    }
    const CRotorkennlinie rotor = CRotorkennlinie::Aus(*rad, aufruf.modell);
    if (rotor.Leer()) {
        lauf.fehler += "Die Cp-Kennlinie des Rotors lässt sich nicht berechnen; ohne sie gibt es "
                       "keinen Betriebspunkt am Generator.\n";
        return kUnbrauchbar;
    }
    // From W to kW: 5000 becomes 5, the unit of nennleistung_kw.
    const double nennleistung = rad->m_Daten->m_Leistung / 1000;
    const Generatorbetrieb b = BerechneGeneratorbetrieb(rotor, *generator, *wind, nennleistung);
    if (aufruf.format == "csv") {
        lauf.aus += AlsCsv(b);
        // The suggestion goes to stderr, so that stdout holds nothing but the table. It sets the
        // best k and its yield beside the k that was given.
        if (b.m_Vorschlag) {
            lauf.fehler += Formatiere("Vorschlag: k = %.4g V je 1/min ergibt %.0f kWh im Jahr "
                                      "(mit k = %.4g: %.0f kWh).\n",
                                      b.m_Vorschlag->m_K, b.m_Vorschlag->m_Energie,
                                      generator->Modell().m_K, b.m_Ertrag.m_Energie);
        }
    } else {
        lauf.aus += AlsJson(b, *generator, rotor, *wind, nennleistung, lauf.meldungen);
    }
    if (aufruf.bild) {
        // The page goes through the gate, which never writes the design, its profile or the
        // generator file read.
        const CRuvekDoc& d = umgebung.dokument;
        aufruf.bild->m_Schutz =
            SchutzDesEntwurfs(d.GetPathName(), ProfilDateiName(d.m_Daten), Entwurfsordner(d));
        // The argument is entered as it was typed, also when it describes a battery and names no
        // file.
        aufruf.bild->m_Schutz.m_Geschuetzt.push_back({a.Werte("generator")[0], ""});
        aufruf.bild->m_Schutz.m_Ersetzen = a.Hat("ueberschreiben");
    }
    // The numbers are already in lauf.aus at this point, so a failed page gives status 2 together
    // with the complete result. Messages shown while drawing come too late for the JSON and appear
    // only in fehler.
    if (aufruf.bild &&
        !SchreibeBild(*aufruf.bild, umgebung, *generator, aufruf.modell, *wind, lauf)) {
        return kUnbrauchbar;
    }
    return kErfolg;
}
