/*
 * Handles one strength run of a rotor blade from the command line, from reading the options to
 * JSON or CSV output and an optional drawn page. Options, format and page target are checked
 * before the design is built, so a mistyped call ends without a calculation. The built design and
 * the checked settings go into one calculation, whose result feeds the text output and the page
 * alike. The page is written first and the text is added last, so a page that fails leaves no
 * result on the output. Reasons for a refusal travel back through a shared string, which the entry
 * function turns into a usage error.
 */
#include "cli/Argumente.h"
#include "cli/Ausgabeziel.h"
#include "cli/Befehle.h"
#include "cli/Ertragsoptionen.h"
#include "platform/Json.h"

#include "doc/Datenblattwerte.h"
#include "doc/RadDaten.h"
#include "drawings/Schnittexport.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Radfabrik.h"
#include "festigkeit/Festigkeit.h"
#include "festigkeit/Festigkeitsseite.h"
#include "platform/Dateizugriff.h"
#include "platform/Text.h"
#include "platform/qt/Seitenausgabe.h"

#include <array>

namespace {

// Goes to the output for a help request and behind the reason of each usage error. The default c24
// is set in LiesWerkstoff and the material names here are typed by hand, while the message for an
// unknown name builds its list from Werkstoffe(). A new material or default therefore needs a
// change here too.
const char* const kHilfeFestigkeit =
    "Aufruf: ruvek-cli festigkeit DATEI.rvk [--werkstoff NAME | --dichte KG_M3 --festigkeit MPA\n"
    "                             --emodul GPA] [--sturm V] [--durchgang V] [--lastfaktor F]\n"
    "                             [--format json|csv]\n"
    "                             [--seite AUSGABE.pdf|.svg|.png [--dpi N] [--ueberschreiben]]\n"
    "\n"
    "Schätzt ab, ob ein Flügel aus dem vollen Werkstoff hält: Querschnitt der Profilkontur an\n"
    "über 100 Stationen von der Nabe bis zur Spitze, drei Lastfälle je Flügel (Betrieb im\n"
    "Auslegungspunkt, Durchgehen des unbelasteten Rotors, Sturm im Stillstand), Biegemomente,\n"
    "Spannungen, Reserve, Durchbiegung der Spitze und die Eigenfrequenzen des stehenden Flügels\n"
    "gegen 1P und BP. Vollquerschnitt aus einem Werkstoff, statische Lasten, ohne Ermüdung: das\n"
    "Ergebnis ersetzt keinen Festigkeitsnachweis.\n"
    "  --werkstoff NAME  c16, c24 (Vorgabe), c30, d30, birke-sperrholz, gfk, cfk, pla, petg,\n"
    "                    aluminium-6082\n"
    "  --dichte KG_M3 --festigkeit MPA --emodul GPA\n"
    "                    ein eigener Werkstoff: Dichte, Bemessungsfestigkeit für Biegung und\n"
    "                    E-Modul (alle drei)\n"
    "  --sturm V         Wind auf den stehenden Flügel in m/s, ohne Angabe 50\n"
    "  --durchgang V     Wind beim Durchgehen in m/s, ohne Angabe das 1,5-Fache des\n"
    "                    Auslegungswinds\n"
    "  --lastfaktor F    Faktor auf alle Lasten, 1 bis 100, ohne Angabe 3,0\n"
    "  --format csv      eine Zeile je Station statt des JSON\n"
    "  --seite DATEI     zeichnet zusätzlich die Seite \"Festigkeit\" (PDF: Druckerseite A4,\n"
    "                    SVG und PNG: Bildschirmseite; --dpi N für das PNG; --ueberschreiben\n"
    "                    ersetzt eine vorhandene Datei)\n"
    "Reserve = Festigkeit / (Lastfaktor × größte Spannung); unter 1 hält der Flügel nicht.\n"
    "Einheiten im JSON und in der CSV: SI (m, N, N m, kg), Spannungen in MPa.\n";

// The number is how many values follow the option; ueberschreiben takes none and is a mere switch.
const std::vector<Optionsbeschreibung> kOptionen = {
    {"werkstoff", 1}, {"dichte", 1},    {"festigkeit", 1},    {"emodul", 1},
    {"sturm", 1},     {"durchgang", 1}, {"lastfaktor", 1},    {"format", 1},
    {"seite", 1},     {"dpi", 1},       {"ueberschreiben", 0}};

// This order is the order of the case objects in the JSON and of the column groups in the CSV. The
// CSV header and its rows both walk this array, which keeps each heading above its values.
constexpr std::array<Lastfallart, 3> kFaelle = {Lastfallart::Betrieb, Lastfallart::Durchgehen,
                                                Lastfallart::Sturm};
// Stresses and strength are divided by this on output: 12 000 000 Pa becomes 12 MPa.
constexpr double kMpa = 1e6;

// Yields the named material, or one made from three given numbers; an empty result comes with the
// reason in grund. One of the three numeric options is enough to choose the second way, and a name
// beside it is refused rather than ranked.
std::optional<Werkstoff> LiesWerkstoff(Argumente& a, std::string& grund) {
    const bool eigen = a.Hat("dichte") || a.Hat("festigkeit") || a.Hat("emodul");
    if (eigen && a.Hat("werkstoff")) {
        grund = "--werkstoff und eigene Werkstoffwerte schließen einander aus.";
        return std::nullopt;
    }
    if (eigen) {
        // With only --dichte 500 given, eigen is true and this check refuses the call, so no
        // missing value is filled in from a named material.
        if (!a.Hat("dichte") || !a.Hat("festigkeit") || !a.Hat("emodul")) {
            grund = "Ein eigener Werkstoff braucht --dichte, --festigkeit und --emodul.";
            return std::nullopt;
        }
        // Each number is read only if the one before it was readable. An empty emodul thus stands
        // for a failure in any of the three, and a.Fehler() still holds the message of the first
        // one.
        const auto dichte = a.Zahl("dichte");
        const auto festigkeit = dichte ? a.Zahl("festigkeit") : std::nullopt;
        const auto emodul = festigkeit ? a.Zahl("emodul") : std::nullopt;
        if (!emodul) {
            grund = a.Fehler();
            return std::nullopt;
        }
        return EigenerWerkstoff(*dichte, *festigkeit, *emodul, grund);
    }
    // Werte is asked only after Hat has confirmed the option; without it the name falls back to
    // c24.
    const std::string name = a.Hat("werkstoff") ? a.Werte("werkstoff")[0] : "c24";
    auto w = WerkstoffAus(name);
    if (!w) {
        grund = "Unbekannter Werkstoff: " + name + ". Es gibt";
        for (const Werkstoff& v : Werkstoffe()) {
            grund += " " + v.m_Name;
        }
        grund += ".";
    }
    return w;
}

// An absent option counts as success and leaves ziel untouched, so the default the caller put
// there stays in force. Only a value that is present and unreadable gives false.
bool LiesZahl(Argumente& a, const char* name, double& ziel, std::string& grund) {
    if (!a.Hat(name)) {
        return true;
    }
    const auto wert = a.Zahl(name);
    if (!wert) {
        grund = a.Fehler();
        return false;
    }
    ziel = *wert;
    return true;
}

// The settings of the call; false (a usage error) with the German reason.
bool LiesVorgaben(Argumente& a, Festigkeitsvorgaben& v, std::string& grund) {
    // The steps run from single values to the whole: material, then the three numbers, then
    // PruefeFestigkeitsvorgaben over the complete set. v must arrive filled with defaults, and
    // after a failure it may be partly changed, so the caller has to drop it.
    auto w = LiesWerkstoff(a, grund);
    if (!w) {
        return false;
    }
    v.m_Werkstoff = *w;
    if (!LiesZahl(a, "sturm", v.m_Sturmwind, grund) ||
        !LiesZahl(a, "durchgang", v.m_Durchgangswind, grund) ||
        !LiesZahl(a, "lastfaktor", v.m_Lastfaktor, grund)) {
        return false;
    }
    // Checked only when the option was given, so the preset value passes through here unjudged.
    // The negated comparison also refuses a value that is not a number.
    if (a.Hat("durchgang") && !(v.m_Durchgangswind > 0)) {
        grund = "Der Wind beim Durchgehen muss über 0 sein.";
        return false;
    }
    // An empty text means accepted. This also leaves grund empty on success, which LiesSeite
    // relies on when it is handed the same string next.
    grund = PruefeFestigkeitsvorgaben(v);
    return grund.empty();
}

// Writes one load case under its own key. Each case has the same keys whether or not it could be
// computed; only grund is added when it could not, so a reader can look up a field without first
// testing for it.
void SchreibeFall(JsonSchreiber& json, const Lastfall& f, double radius) {
    json.Schluessel(Lastfallschluessel(f.m_Art)).ObjektAnfang();
    json.Wahr("berechenbar", f.m_Berechenbar);
    json.Zahl("drehzahl_1_min", f.Drehzahl()).Zahl("wind_m_s", f.m_Wind);
    json.Zahl("schnellaufzahl", f.m_Schnellaufzahl);
    const bool gut = f.m_Berechenbar;
    // Results of a case that could not be computed become null instead of a number that might be
    // taken for a real zero. Speed, wind and tip speed ratio are written above without this guard.
    auto zahl = [&json, gut](const char* name, double wert) {
        json.Schluessel(name);
        gut ? json.Zahl(wert) : json.Null();
    };
    zahl("fliehkraft_n", f.m_Fliehkraft);
    zahl("moment_schlag_nm", f.m_MomentSchlag);
    zahl("moment_schwenk_nm", f.m_MomentSchwenk);
    zahl("spannung_max_mpa", f.m_SpannungMax / kMpa);
    zahl("ort_r_R", f.m_OrtSpannung);
    zahl("zug_max_mpa", f.m_Zug / kMpa);
    zahl("ort_zug_r_R", f.m_OrtZug);
    zahl("druck_max_mpa", f.m_Druck / kMpa);
    zahl("ort_druck_r_R", f.m_OrtDruck);
    zahl("reserve", f.m_Reserve);
    // The deflection is held in metres and given twice: 0.05 m on a radius of 2.5 m comes out as
    // 50 mm and as a share of 0.02.
    zahl("durchbiegung_mm", f.m_Durchbiegung * 1000);
    zahl("durchbiegung_anteil_R", f.m_Durchbiegung / radius);
    json.Wahr("haelt", f.Haelt());
    if (!gut) {
        json.Text("grund", f.m_Grund);
    }
    json.ObjektEnde();
}

// Builds the whole JSON text for one result. The messages of the run come in separately because
// they arise outside the calculation.
std::string AlsJson(const Festigkeitsergebnis& e, const std::vector<std::string>& meldungen) {
    JsonSchreiber json;
    // The first station supplies the root values. front() needs at least one station, and the
    // caller comes here only with a result marked m_Berechenbar.
    const Festigkeitsstation& w = e.m_Stationen.front();
    json.ObjektAnfang();
    json.Zahl("radius_m", e.m_Radius).Ganzzahl("fluegel", e.m_Fluegel);
    json.Zahl("masse_kg", e.m_Masse).Zahl("schwerpunkt_m", e.m_Schwerpunkt);
    json.Schluessel("wurzel").ObjektAnfang();
    json.Zahl("r_m", w.m_Radius).Zahl("tiefe_m", w.m_Tiefe).Zahl("flaeche_m2", w.m_Flaeche);
    json.Zahl("i_sehne_m4", w.m_ISehne).Zahl("i_quer_m4", w.m_IQuer);
    json.Zahl("i1_m4", w.m_I1).Zahl("i2_m4", w.m_I2).ObjektEnde();
    json.Schluessel("faelle").ObjektAnfang();
    for (const Lastfallart art : kFaelle) {
        SchreibeFall(json, e.Fall(art), e.m_Radius);
    }
    json.ObjektEnde();
    json.Zahl("eigenfrequenz_schlag_hz", e.m_EigenSchlag);
    json.Zahl("eigenfrequenz_schwenk_hz", e.m_EigenSchwenk);
    json.Schluessel("resonanz").FeldAnfang();
    for (const Resonanz& r : e.m_Resonanzen) {
        json.ObjektAnfang()
            .Text("eigenform", r.m_Schlag ? "schlag" : "schwenk")
            .Text("drehzahl", Lastfallschluessel(r.m_Drehzahl))
            .Text("anregung", r.m_Ordnung == 1 ? "1P" : Formatiere("%dP", r.m_Ordnung))
            .Zahl("eigenfrequenz_hz", r.m_Eigenfrequenz)
            .Zahl("anregung_hz", r.m_Anregung)
            .ObjektEnde();
    }
    json.FeldEnde();
    const Werkstoff& m = e.m_Vorgaben.m_Werkstoff;
    json.Schluessel("werkstoff").ObjektAnfang();
    json.Text("name", m.m_Name).Text("text", m.m_Text).Zahl("dichte_kg_m3", m.m_Dichte);
    json.Zahl("festigkeit_mpa", m.m_Festigkeit / kMpa).Zahl("emodul_gpa", m.m_EModul / 1e9);
    json.ObjektEnde();
    json.Zahl("lastfaktor", e.m_Vorgaben.m_Lastfaktor).Zahl("cd_90", e.m_CdQuer);
    json.Zahl("luftdichte_kg_m3", kLuftdichte);
    json.Schluessel("meldungen").FeldAnfang();
    // The run's messages come first, then those of the calculation, both in one array.
    for (const std::string& t : meldungen) {
        json.Text(t);
    }
    for (const std::string& t : e.m_Meldungen) {
        json.Text(t);
    }
    json.FeldEnde().ObjektEnde();
    return json.Ergebnis();
}

// One row per station with 28 columns: 10 for the section and 6 for each of the three load cases.
// The header texts and the two value lists below must keep the same order and number, since
// nothing else ties them together.
std::string AlsCsv(const Festigkeitsergebnis& e) {
    std::string csv = "r_R,r_m,tiefe_m,einbauwinkel_grad,flaeche_m2,i1_m4,i2_m4,i_sehne_m4,"
                      "i_quer_m4,massenbelag_kg_m";
    for (const Lastfallart art : kFaelle) {
        const std::string k = Lastfallschluessel(art);
        csv += "," + k + "_fn_n_m," + k + "_ft_n_m," + k + "_fliehkraft_n," + k + "_m_schlag_nm," +
               k + "_m_schwenk_nm," + k + "_sigma_max_mpa";
    }
    csv += "\n";
    for (std::size_t i = 0; i < e.m_Stationen.size(); ++i) {
        const Festigkeitsstation& s = e.m_Stationen[i];
        for (const double v : {s.m_Lage, s.m_Radius, s.m_Tiefe, s.m_Einbauwinkel, s.m_Flaeche,
                               s.m_I1, s.m_I2, s.m_ISehne, s.m_IQuer, s.m_Massenbelag}) {
            csv += JsonZahl(v) + ",";
        }
        // Drops the comma after the tenth value, because each case value below brings its own
        // comma in front.
        csv.pop_back();
        for (const Lastfallart art : kFaelle) {
            const Lastfall& f = e.Fall(art);
            // Six commas make six empty fields, so the columns of the following cases stay in
            // place. The same happens when a case has fewer stations than the blade, which also
            // keeps the index below in range.
            if (!f.m_Berechenbar || i >= f.m_Stationen.size()) {
                csv += ",,,,,,";
                continue;
            }
            const Lastwert& w = f.m_Stationen[i];
            for (const double v : {w.m_Normalkraft, w.m_Tangentialkraft, w.m_Fliehkraft,
                                   w.m_MomentSchlag, w.m_MomentSchwenk, w.m_SpannungMax / kMpa}) {
                csv += "," + JsonZahl(v);
            }
        }
        csv += "\n";
    }
    return csv;
}

int FalscherAufruf(CliLauf& lauf, const std::string& grund) {
    lauf.fehler += grund + "\n\n" + kHilfeFestigkeit;
    return kFalscherAufruf;
}

// The page target of --seite; false with the reason.
bool LiesSeite(Argumente& a, Ausgabeziel& ziel, std::string& grund) {
    // Without --seite the options that only shape the page are refused instead of ignored; if both
    // are there, the message names --dpi. ziel then stays as it came, so its path has a meaning
    // only when --seite was given.
    if (!a.Hat("seite")) {
        if (a.Hat("dpi") || a.Hat("ueberschreiben")) {
            grund =
                std::string(a.Hat("dpi") ? "--dpi" : "--ueberschreiben") + " gilt nur mit --seite.";
            return false;
        }
        return true;
    }
    if (!BestimmeAusgabe(a.Werte("seite")[0], "", ziel, grund)) {
        return false;
    }
    if (a.Hat("dpi")) {
        const auto dpi = a.Ganzzahl("dpi");
        if (!dpi) {
            grund = a.Fehler();
            return false;
        }
        ziel.m_Dpi = *dpi;
    }
    // The resolution matters for the PNG alone. It is tested even without --dpi, since ziel then
    // still carries its preset value.
    if (ziel.m_Art == Ausgabeart::Png) {
        grund = PruefePngAufloesung(ziel.m_Dpi);
    }
    // Right for the other formats too, because grund came in empty and has only been set on paths
    // that already returned.
    return grund.empty();
}

// Draws the already computed result e on a single page; the calculation is not run again. On
// failure the reason goes to lauf.fehler and the caller decides the exit code.
bool SchreibeSeite(const Ausgabeziel& ziel, Entwurfsumgebung& umgebung,
                   const Festigkeitsergebnis& e, CliLauf& lauf) {
    std::string grund;
    std::string protokoll;
    const bool gut = SchreibeSeiten(
        ziel, 1,
        [&](CDC& dc, int) {
            // The environment names the surface to draw on, so a separate wheel is made for the
            // page's own surface. Only the local u is pointed at dc, which belongs to this one
            // call.
            Radumgebung u = umgebung.Umgebung();
            u.m_pDC = &dc;
            const std::unique_ptr<CBerechneRad> seite = ErzeugeRad(u);
            if (seite && seite->IstGueltig() != 0) {
                ZeichneFestigkeit(*seite, e);
            }
        },
        protokoll, grund);
    if (!gut) {
        lauf.fehler += grund + "\n";
    }
    return gut;
}

} // namespace

int BefehlFestigkeit(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, kOptionen);
    if (a.Hilfe()) {
        lauf.aus += kHilfeFestigkeit;
        return kErfolg;
    }
    if (!a.Gut()) {
        return FalscherAufruf(lauf, a.Fehler());
    }
    if (a.Positionen().size() != 1) {
        return FalscherAufruf(lauf, "Es muss genau eine Entwurfsdatei angegeben werden.");
    }
    // Defaults first: LiesVorgaben overwrites just what the call names.
    Festigkeitsvorgaben vorgaben = StandardFestigkeitsvorgaben();
    std::string grund;
    if (!LiesVorgaben(a, vorgaben, grund)) {
        return FalscherAufruf(lauf, grund);
    }
    const std::string format = a.Hat("format") ? a.Werte("format")[0] : "json";
    if (format != "json" && format != "csv") {
        return FalscherAufruf(lauf, "Als --format gibt es json und csv.");
    }
    Ausgabeziel ziel;
    if (!LiesSeite(a, ziel, grund)) {
        return FalscherAufruf(lauf, grund);
    }
    const std::string& pfad = a.Positionen()[0];
    // Compares the files rather than the path texts, and does so before the design is opened. Hat
    // comes first because ziel has no path without --seite.
    if (a.Hat("seite") && DieselbeDatei(ziel.m_Pfad, pfad)) {
        return FalscherAufruf(lauf,
                              "Die Seite kann nicht in die Entwurfsdatei geschrieben werden.");
    }
    // Declared before rad so that it is destroyed after it; it is also used again when the page is
    // drawn.
    Entwurfsumgebung umgebung;
    std::unique_ptr<CBerechneRad> rad = BaueEntwurf(pfad, umgebung, lauf);
    if (!rad) {
        return kUnbrauchbar;
    }
    const Festigkeitsergebnis e = BerechneFestigkeit(*rad, vorgaben);
    if (!e.m_Berechenbar) {
        lauf.fehler += "Die Festigkeit kann nicht berechnet werden: " + e.m_Grund + "\n";
        return kUnbrauchbar;
    }
    if (a.Hat("seite")) {
        const std::string profil =
            ProfilPfad(ProfilDateiName(*rad->m_Daten), rad->m_Entwurfsordner);
        // The profile's name comes from the loaded data, so this check has to wait until the
        // design is built. It still counts as a usage error, as a wrong target is a matter of the
        // call.
        if (DieselbeDatei(ziel.m_Pfad, profil)) {
            return FalscherAufruf(lauf,
                                  "Die Seite kann nicht in die Profildatei geschrieben werden.");
        }
        // The page goes through the gate, which never writes the design or its profile.
        const CRuvekDoc& d = umgebung.dokument;
        ziel.m_Schutz =
            SchutzDesEntwurfs(d.GetPathName(), ProfilDateiName(d.m_Daten), Entwurfsordner(d));
        // Set after the assignment above, which replaces the whole m_Schutz and would otherwise
        // discard the permission to overwrite.
        ziel.m_Schutz.m_Ersetzen = a.Hat("ueberschreiben");
        if (!SchreibeSeite(ziel, umgebung, e, lauf)) {
            return kUnbrauchbar;
        }
    }
    // lauf.meldungen is passed on only for JSON; the CSV holds nothing but the table.
    lauf.aus += format == "csv" ? AlsCsv(e) : AlsJson(e, lauf.meldungen);
    return kErfolg;
}
