/*
 * Computes one characteristic curve of a design and gives it out as JSON or CSV. The options are
 * checked against each other before the design is opened, then a wheel is built over a recording
 * surface and draws the chart, which leaves its axes and headings in a report and its curves in a
 * shared holder. For the three coefficients a second model can be evaluated on the finished wheel,
 * and its points replace or accompany the program's own. Text reaches the output only at the end,
 * so a refused chart gives none.
 */
#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Terminalfortschritt.h"

#include "charts/Diagrammbericht.h"
#include "charts/Kurvenbereich.h"
#include "doc/Kennlinienintervalle.h"
#include "doc/RuvekDoc.h"
#include "drawings/Anzeige.h"
#include "engine/Bemvergleich.h"
#include "engine/BerechneRad.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Programmlauf.h"
#include "engine/Radfabrik.h"
#include "ertrag/Generatordiagramme.h"
#include "ertrag/Leistungskurve.h"
#include "ertrag/Polarbereich.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/Json.h"
#include "platform/Text.h"
#include "view/Anzeigemaler.h"
#include "view/Kennliniencsv.h"

#include <array>
#include <memory>

namespace {

const char* const kHilfeKennlinie =
    "Aufruf: ruvek-cli kennlinie DATEI.rvk --art cp|cm|cs|betrieb|auftrieb|widerstand\n"
    "                            [--massstabsart 1|2|3] [--format json|csv]\n"
    "                            [--intervall MINX MAXX MINY MAXY TEILUNGX TEILUNGY]\n"
    "                            [--modell eigen|bem|beide] [--stationen]\n"
    "\n"
    "Berechnet eine Kennlinie wie eine frisch geöffnete Ansicht (Bereiche automatisch, mit\n"
    "--intervall wie im Dialog der Kennlinienintervalle) und gibt Kopfzeilen, Achsen und\n"
    "Punkte als JSON aus; --format csv gibt nur die Punkte aus. Kann die Kennlinie nicht\n"
    "berechnet werden, gibt es keine Ausgabe, nur die Meldung auf stderr (Ergebnis 2).\n"
    "\n"
    "Für cp, cm und cs wählt --modell das Rechenmodell: eigen (Vorgabe) ist das Blattmodell\n"
    "des Programms; bem rechnet zum Vergleich mit der Blattelement-Impuls-Theorie\n"
    "(Prandtl-Verluste an Spitze und Nabe, Glauert/Buhl-Korrektur, Widerstand in den\n"
    "Induktionen) an denselben Schnellaufzahlen, Punkte ohne Lösung entfallen; beide gibt\n"
    "beide Kurven aus (JSON: \"punkte\" und \"punkte_bem\", CSV: erste Spalte eigen oder\n"
    "bem). --stationen gibt statt einer Kurve die Blattstationen und Polaren des\n"
    "Vergleichsmodells als JSON aus.\n"
    "Für cp, cm und cs sagen die Meldungen (stderr, JSON: meldungen), wenn das höchste Cp am\n"
    "Rand des berechenbaren Bereichs liegt oder der Auslegungspunkt nicht berechenbar ist,\n"
    "weil die Polare des Profils zu früh endet.\n";

// Pairs the word typed after --art with the number of the view it selects.
struct Art {
    const char* name;
    int anzeige;
};

constexpr std::array<Art, 6> kArten = {{{"cp", kAnzeigeCp},
                                        {"cm", kAnzeigeCm},
                                        {"cs", kAnzeigeCs},
                                        {"auftrieb", kAnzeigeAuftrieb},
                                        {"betrieb", kAnzeigeBetrieb},
                                        {"widerstand", kAnzeigeWiderstand}}};

// Writes the key along with the array, so it can be used once per JSON object. An empty list gives
// an empty array, not a missing key.
void SchreibePunkte(JsonSchreiber& json, const std::vector<Kurvenpunkt>& punkte) {
    json.Schluessel("punkte").FeldAnfang();
    for (const auto& p : punkte) {
        json.Paar(p.x, p.y);
    }
    json.FeldEnde();
}

// The six values go through the interval dialog's exchange, as if typed with "Automatik" off.
bool SetzeIntervall(const Argumente& a, RadDaten& d, std::string& fehler) {
    // The six entries are taken without a length test. That rests on the option being declared
    // with six values and on the caller having checked the arguments and Hat first.
    const auto& w = a.Werte("intervall");
    auto f = SetzeManuelleIntervalle(d, {w[0], w[1], w[2], w[3], w[4], w[5]});
    // A filled result is the failure here: it carries the refused text and the message for it. An
    // empty one means the intervals were accepted.
    if (f) {
        fehler = "--intervall \"" + f->m_Text + "\": " + f->m_Meldung;
    }
    return !f;
}

// diagramm is the return value of the chart call, where 0 means drawn. bericht is filled by the
// same call and has no use if it failed.
struct Ergebnis {
    int anzeige;
    int diagramm;
    Diagrammbericht bericht;
};

// Which model's curve the output carries; for eigen the output is the program's own alone.
struct Modellwahl {
    // Checked against the three permitted words before use. Neither helper below recognises bem:
    // it is what remains when both are false.
    std::string name = "eigen";
    std::vector<Kurvenpunkt> bem; // the cross-check's points, for bem and beide
    bool Eigen() const { return name == "eigen"; }
    bool Beide() const { return name == "beide"; }
};

// Puts the points under different keys depending on the chart: betrieb gives a list of curves, the
// others a single punkte array, and beide adds punkte_bem. kurven must already be filled by the
// chart call.
std::string AlsJson(const char* art, const Ergebnis& e, Kurvenhalter& kurven,
                    const std::vector<std::string>& meldungen, const Modellwahl& modell) {
    JsonSchreiber json;
    json.ObjektAnfang().Text("art", art);
    // The key appears only if another model was asked for, so output for the default carries no
    // modell entry.
    if (!modell.Eigen()) {
        json.Text("modell", modell.name);
    }
    // The caller leaves before this for any value but 0, so a reader finds 0 here. The ergebnis
    // inside each betrieb curve counts differently: there 1 means that points exist.
    json.Ganzzahl("ergebnis", e.diagramm);
    json.Schluessel("kopfzeilen").FeldAnfang();
    for (const auto& z : e.bericht.m_Kopfzeilen) {
        json.Text(z);
    }
    json.FeldEnde();
    json.Schluessel("achsen")
        .ObjektAnfang()
        .Zahl("xmin", e.bericht.m_XMin)
        .Zahl("xmax", e.bericht.m_XMax)
        .Zahl("teilx", e.bericht.m_TeilX)
        .Zahl("ymin", e.bericht.m_YMin)
        .Zahl("ymax", e.bericht.m_YMax)
        .Zahl("teily", e.bericht.m_TeilY)
        .ObjektEnde();
    // The operating chart has one curve per wind speed. The holder counts from 1 and the wind
    // table from 0, so kKennfeldwinde[0] belongs to curve 1. A wind without points stays in the
    // list with ergebnis 0 and an empty array, which keeps the entries in step with the table.
    if (e.anzeige == kAnzeigeBetrieb) {
        json.Schluessel("kurven").FeldAnfang();
        for (std::size_t i = 0; i < kKennfeldwinde.size(); ++i) {
            auto punkte = Kurvenpunkte(kurven.Kurve(static_cast<int>(i) + 1));
            bool berechnet = !punkte.empty();
            json.ObjektAnfang()
                .Zahl("v", kKennfeldwinde[i])
                .Ganzzahl("ergebnis", berechnet ? 1 : 0);
            SchreibePunkte(json, berechnet ? punkte : std::vector<Kurvenpunkt>{});
            json.ObjektEnde();
        }
        json.FeldEnde();
    } else if (e.anzeige == kAnzeigeAuftrieb || e.anzeige == kAnzeigeWiderstand) {
        // Lift and drag take their points from the report, not from the curve holder.
        SchreibePunkte(json, e.bericht.m_Punkte);
    } else if (modell.name == "bem") {
        // With bem alone the second model's points take the place of the program's own under the
        // same key, and modell tells the two apart.
        SchreibePunkte(json, modell.bem);
    } else {
        SchreibePunkte(json, Kurvenpunkte(kurven.Kurve(1)));
        if (modell.Beide()) {
            json.Schluessel("punkte_bem").FeldAnfang();
            for (const auto& p : modell.bem) {
                json.Paar(p.x, p.y);
            }
            json.FeldEnde();
        }
    }
    json.Schluessel("meldungen").FeldAnfang();
    for (const auto& m : meldungen) {
        json.Text(m);
    }
    json.FeldEnde().ObjektEnde();
    return json.Ergebnis();
}

// The cross-check's curve of the chart kind anzeige; points without a solution are left out.
std::vector<Kurvenpunkt> Bemkurve(const CBemvergleich& bem, int anzeige,
                                  const std::vector<double>& lambdas) {
    // The result can be shorter than lambdas: ten values with two unsolved give eight points.
    // Compare it with the program's own curve by x, not by position.
    std::vector<Kurvenpunkt> punkte;
    for (double lambda : lambdas) {
        const Bemwert w = bem.Kennwerte(lambda);
        if (w.berechenbar) {
            // Whatever is neither Cp nor Cm is taken as Cs. That holds because the command admits
            // this model only for these three charts.
            punkte.push_back(
                {lambda, anzeige == kAnzeigeCp ? w.cp : (anzeige == kAnzeigeCm ? w.cm : w.cs)});
        }
    }
    return punkte;
}

// The cross-check's blade and polars, for an independent recomputation.
std::string StationenAlsJson(CBerechneRad& rad, const CBemvergleich& bem) {
    JsonSchreiber json;
    json.ObjektAnfang()
        .Ganzzahl("fluegel", bem.Fluegelzahl())
        .Zahl("nabe", bem.Nabe())
        .Zahl("radius", rad.m_Radius);
    json.Schluessel("stationen").FeldAnfang();
    for (const Bemstation& s : bem.Stationen()) {
        // A station is a bare array of four numbers, so their order x, r, c, theta is part of the
        // format.
        json.FeldAnfang().Zahl(s.x).Zahl(s.r).Zahl(s.c).Zahl(s.theta).FeldEnde();
    }
    json.FeldEnde();
    auto polare = [&json](const char* name, int anzahl, const Punkt* punkte) {
        json.Schluessel(name).FeldAnfang();
        // The polar arrays are filled from index 1. With a count of 3 the entries 1, 2 and 3 are
        // written and entry 0 is skipped; a count of 0 gives an empty array.
        for (int k = 1; k <= anzahl; ++k) {
            json.Paar(punkte[k].x, punkte[k].y);
        }
        json.FeldEnde();
    };
    polare("auftrieb", rad.m_AnzahlAuftrieb, rad.m_Auftriebspunkte);
    polare("widerstand", rad.m_AnzahlWiderstand, rad.m_Widerstandspunkte);
    json.ObjektEnde();
    return json.Ergebnis();
}

// What the polar leaves open about the design's power coefficient, to stderr and the messages.
void SagePolarbereich(CBerechneRad& rad, CliLauf& lauf) {
    // Must run before AlsJson, which copies lauf.meldungen into the output. In CSV and with
    // --stationen the text is seen on stderr alone.
    for (const std::string& m : Cpmeldungen(rad, SucheBestesCp(rad))) {
        lauf.meldungen.push_back(m);
        lauf.fehler += m + "\n";
    }
}

int FalscherAufruf(CliLauf& lauf, const std::string& grund) {
    lauf.fehler += grund + "\n\n" + kHilfeKennlinie;
    return kFalscherAufruf;
}

} // namespace

int BefehlKennlinie(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, {{"art", 1},
                       {"massstabsart", 1},
                       {"format", 1},
                       {"intervall", 6},
                       {"modell", 1},
                       {"stationen", 0}});
    if (a.Hilfe()) {
        lauf.aus += kHilfeKennlinie;
        return kErfolg;
    }
    // One test for two faults: the argument reader's own message takes precedence, and the file
    // count is blamed only when the options were in order.
    if (!a.Gut() || a.Positionen().size() != 1) {
        return FalscherAufruf(lauf, a.Gut() ? "Es muss genau eine Entwurfsdatei angegeben werden."
                                            : a.Fehler());
    }
    // Stays null both for a missing --art and for an unknown word, so one message serves both.
    // Otherwise it points into kArten, which outlives the call.
    const Art* art = nullptr;
    for (const auto& k : kArten) {
        if (a.Hat("art") && a.Werte("art")[0] == k.name) {
            art = &k;
        }
    }
    if (art == nullptr) {
        return FalscherAufruf(lauf, "Mit --art ist cp, cm, cs, betrieb, auftrieb oder "
                                    "widerstand anzugeben.");
    }
    int massstabsart = 1;
    if (a.Hat("massstabsart")) {
        auto m = a.Ganzzahl("massstabsart");
        // The empty result is tested first, so an unreadable number is never dereferenced and gets
        // the same message as 0 or 4.
        if (!m || *m < 1 || *m > 3) {
            return FalscherAufruf(lauf, "--massstabsart muss 1, 2 oder 3 sein.");
        }
        massstabsart = *m;
    }
    std::string format = a.Hat("format") ? a.Werte("format")[0] : "json";
    if (format != "json" && format != "csv") {
        return FalscherAufruf(lauf, "Als --format gibt es json und csv.");
    }
    if (a.Hat("stationen") && format != "json") {
        return FalscherAufruf(lauf, "--stationen gibt es nur im Format json.");
    }
    Modellwahl modell;
    if (a.Hat("modell")) {
        modell.name = a.Werte("modell")[0];
        if (modell.name != "eigen" && modell.name != "bem" && modell.name != "beide") {
            return FalscherAufruf(lauf, "Als --modell gibt es eigen, bem und beide.");
        }
    }
    const bool kennzahl =
        art->anzeige == kAnzeigeCp || art->anzeige == kAnzeigeCm || art->anzeige == kAnzeigeCs;
    // Refused up front, because Bemkurve would otherwise hand back Cs values for a lift, drag or
    // operating chart.
    if ((!modell.Eigen() || a.Hat("stationen")) && !kennzahl) {
        return FalscherAufruf(lauf, "--modell bem, beide und --stationen gibt es nur für cp, cm "
                                    "und cs.");
    }

    CRuvekDoc dokument;
    if (!dokument.DateiOeffnen(a.Positionen()[0])) {
        return kUnbrauchbar;
    }
    std::string grund;
    // The intervals are written into the data of the design just opened, so this has to follow the
    // loading and precede the building of the wheel. A refused interval is a usage error, though
    // the file itself was readable.
    if (a.Hat("intervall") && !SetzeIntervall(a, dokument.m_Daten, grund)) {
        return FalscherAufruf(lauf, grund);
    }
    // The environment below holds only pointers to these objects. They are declared before bau, so
    // they are destroyed after the wheel that works with them.
    ProfilSpeicher speicher;
    Kurvenhalter kurven;
    Programmlauf programmlauf;
    auto dc = CAufzeichnungsDC::Bildschirm();
    Radumgebung umgebung{&dokument, &dc, &speicher, &kurven, &programmlauf};
    umgebung.m_Massstabsart = massstabsart;
    // Starts at 1, a value other than 0, so the result does not count as drawn until the chart
    // call has said so.
    Ergebnis e{art->anzeige, 1, {}};
    const Radbau bau = BaueRad(umgebung);
    if (!bau.m_Rad) {
        // For a missing blade the reason stands as a sentence of its own; any other reason gets
        // the introduction in front.
        lauf.fehler +=
            (bau.m_KeinFluegel ? bau.m_Grund
                               : "Der Entwurf kann nicht berechnet werden: " + bau.m_Grund) +
            "\n";
        return kUnbrauchbar;
    }
    CBerechneRad& rad = *bau.m_Rad;
    {
        // The inner block ends the progress object's life right after the chart call, before
        // messages and results are put out.
        CTerminalfortschritt fortschritt;
        e.diagramm = rad.ZeichneKennlinie(*KennlinienartFuer(art->anzeige), &e.bericht);
    }
    // A chart that was refused has no curve to give: its message is on stderr, and a script
    // that reads the output finds none rather than a result made of zeros.
    if (e.diagramm != 0) {
        return kUnbrauchbar;
    }
    if (kennzahl) {
        SagePolarbereich(rad, lauf);
    }
    if (!modell.Eigen() || a.Hat("stationen")) {
        // Built from the wheel after its chart has succeeded, and only if the second model or its
        // stations are wanted.
        const CBemvergleich bem(rad);
        // --stationen decides before --modell: with both given, the stations are put out and no
        // curve is computed.
        if (a.Hat("stationen")) {
            lauf.aus += StationenAlsJson(rad, bem);
            return kErfolg;
        }
        // The tip speed ratios come from the range in the design's data, which already includes a
        // given --intervall.
        modell.bem =
            Bemkurve(bem, art->anzeige, Kurvenlambdas(KurvenbereichFuer(dokument.m_Daten)));
    }
    if (format == "csv") {
        lauf.aus += KennlinieAlsCsv(art->anzeige, kurven, e.bericht,
                                    modell.Eigen()   ? Csvmodell::Eigen
                                    : modell.Beide() ? Csvmodell::Beide
                                                     : Csvmodell::Bem,
                                    modell.bem);
    } else {
        lauf.aus += AlsJson(art->name, e, kurven, lauf.meldungen, modell);
    }
    return kErfolg;
}
