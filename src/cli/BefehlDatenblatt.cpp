#include "cli/Argumente.h"
#include "cli/Befehle.h"

#include "doc/Datenblattwerte.h"
#include "doc/RuvekDoc.h"
#include "platform/Feldtext.h"
#include "platform/Json.h"

#include <optional>

namespace {

const char* const kHilfeDatenblatt =
    "Aufruf: ruvek-cli datenblatt DATEI.rvk [FELD=WERT ...] [--ueberschreiben]\n"
    "\n"
    "Ohne Werte: gibt das Datenblatt des Entwurfs als JSON aus, wie der Dialog es zeigt (jedes\n"
    "Feld als sein Text mit sechs signifikanten Stellen, Vereinfachung als Nummer des gewählten\n"
    "Knopfs, -1 für keinen).\n"
    "Mit Werten: trägt sie ein, als würden sie in den Dialog getippt und mit OK bestätigt\n"
    "(dieselben Prüfungen in derselben Reihenfolge, dieselben Meldungen; ein Dezimalkomma gilt\n"
    "als Punkt). Besteht das Datenblatt, wird der Entwurf gespeichert und das neue Datenblatt\n"
    "ausgegeben; sonst geht die Meldung nach stderr, die Datei bleibt unverändert (Ergebnis 2).\n"
    "Eine schreibgeschützte Entwurfsdatei wird nur mit --ueberschreiben ersetzt.\n"
    "\n"
    "Felder: Leistung, AnzahlFluegel, Schnellaufzahl, Windgeschwindigkeit, Wirkungsgrad,\n"
    "  Anstellwinkel, Auftriebsbeiwert, Gleitzahl, Nabe, VariationM3a, VariationM3b,\n"
    "  ProfilDatei, EinbauwinkelLin, FluegelbreiteLin,\n"
    "  Vereinfachung (-1 keine, 0 Flügel nicht vereinfachen, 1 bis 5 Methode 1 bis 5).\n"
    "Beispiel: ruvek-cli datenblatt rad.rvk Leistung=800 Schnellaufzahl=6,5 Vereinfachung=2\n";

// What the command line types into the dialog: edit texts by control id and the method button.
struct Eingaben {
    Feldtexte m_Texte;
    std::optional<int> m_Vereinfachung;
};

// Parses the FELD=WERT arguments; an empty result (and a message) for a wrong one.
std::optional<Eingaben> LiesZuweisungen(const std::vector<std::string>& args, std::string& grund) {
    Eingaben e;
    for (const std::string& a : args) {
        const std::size_t gleich = a.find('=');
        if (gleich == std::string::npos) {
            grund = "Erwartet wird FELD=WERT, nicht \"" + a + "\".";
            return std::nullopt;
        }
        const std::string name = a.substr(0, gleich);
        const std::string wert = a.substr(gleich + 1);
        if (name == kDatenblattMethode) {
            const std::optional<std::int32_t> knopf = GanzzahlAusFeldtext(wert);
            if (!knopf || *knopf < -1 || *knopf >= kMethodenknoepfe) {
                grund = "Vereinfachung muss -1 oder 0 bis 5 sein, nicht \"" + wert + "\".";
                return std::nullopt;
            }
            e.m_Vereinfachung = *knopf;
            continue;
        }
        const int feld = DatenblattFeldNummer(name);
        if (feld == 0) {
            grund = "Unbekanntes Feld des Datenblatts: " + name;
            return std::nullopt;
        }
        e.m_Texte[feld] = wert;
    }
    return e;
}

std::string DatenblattAlsJson(const DatenblattWerte& werte) {
    const Feldtexte texte = FuelleFelder(werte, TauscheDatenblatt);
    JsonSchreiber json;
    json.ObjektAnfang();
    for (const DatenblattFeld& f : kDatenblattFelder) {
        json.Text(f.m_Name, texte.at(f.m_Feld));
    }
    json.Ganzzahl(kDatenblattMethode, werte.m_Vereinfachung);
    json.ObjektEnde();
    return json.Ergebnis();
}

// The data-sheet command with the entries typed in and OK pressed once. Returns the refused
// field, if any; the result of the command in gespeichert.
std::optional<Feldfehler> BestaetigeDatenblatt(CRuvekDoc& dokument, const Eingaben& eingaben,
                                               bool& gespeichert) {
    std::optional<Feldfehler> verweigert;
    int gezeigt = 0;
    gespeichert = FuehreDatenblattAus(dokument, [&](DatenblattWerte& werte) {
        // After a broken rule the dialog would open again: here the command ends instead.
        if (gezeigt++ > 0) {
            return false;
        }
        Feldtexte texte = FuelleFelder(werte, TauscheDatenblatt);
        for (const auto& [feld, text] : eingaben.m_Texte) {
            texte[feld] = text;
        }
        DatenblattWerte neu = werte;
        verweigert = LiesFelder(texte, neu, TauscheDatenblatt);
        if (verweigert) {
            return false;
        }
        neu.m_Vereinfachung = eingaben.m_Vereinfachung.value_or(neu.m_Vereinfachung);
        werte = neu;
        return true;
    });
    return verweigert;
}

} // namespace

int BefehlDatenblatt(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, {{"ueberschreiben", 0}});
    if (a.Hilfe()) {
        lauf.aus += kHilfeDatenblatt;
        return kErfolg;
    }
    std::string grund = a.Gut() && a.Positionen().empty()
                            ? std::string("Es muss eine Entwurfsdatei angegeben werden.")
                            : a.Fehler();
    std::optional<Eingaben> eingaben;
    if (grund.empty()) {
        eingaben = LiesZuweisungen(
            std::vector<std::string>(a.Positionen().begin() + 1, a.Positionen().end()), grund);
    }
    if (!eingaben) {
        lauf.fehler += grund + "\n\n" + kHilfeDatenblatt;
        return kFalscherAufruf;
    }

    const std::string& pfad = a.Positionen()[0];
    CRuvekDoc dokument;
    if (!dokument.DateiOeffnen(pfad)) {
        return kUnbrauchbar;
    }
    if (dokument.GetPathName().empty()) {
        // Opened, but not a design (its message is out): nothing to show, nothing written.
        return kUnbrauchbar;
    }
    if (eingaben->m_Texte.empty() && !eingaben->m_Vereinfachung) {
        lauf.aus += DatenblattAlsJson(DatenblattAusRadDaten(dokument.m_Daten));
        return kErfolg;
    }
    dokument.SetzeSchreibschutzErsetzen(a.Hat("ueberschreiben"));
    bool gespeichert = false;
    if (std::optional<Feldfehler> f = BestaetigeDatenblatt(dokument, *eingaben, gespeichert)) {
        lauf.fehler +=
            DatenblattFeldName(f->m_Feld) + " \"" + f->m_Text + "\": " + f->m_Meldung + "\n";
        return kUnbrauchbar;
    }
    // A broken rule's message has gone to stderr like every message box.
    if (!gespeichert || !dokument.DateiSpeichern(pfad)) {
        return kUnbrauchbar;
    }
    lauf.aus += DatenblattAlsJson(DatenblattAusRadDaten(dokument.m_Daten));
    return kErfolg;
}
