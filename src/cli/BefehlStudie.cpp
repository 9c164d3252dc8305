#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Ertragsoptionen.h"

#include "engine/Profiltabellen.h"
#include "engine/Radfabrik.h"
#include "ertrag/Entwurfsertrag.h"
#include "platform/Json.h"
#include "platform/Meldung.h"
#include "platform/Text.h"

#include <atomic>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace {

const char* const kHilfeStudie =
    "Aufruf: ruvek-cli studie DATEI.rvk --variiere NAME=VON:BIS:SCHRITT ...\n"
    "                         [--mittelwind V | --weibull K A] [--betrieb fest|variabel]\n"
    "                         [--teil K/N] [--kerne N] -o ERGEBNIS.csv\n"
    "\n"
    "Berechnet jede Kombination der variierten Felder des Datenblatts (Auslegung, höchstes Cp,\n"
    "Jahresertrag wie bei ertrag) und schreibt eine CSV-Zeile je Variante in der Reihenfolge\n"
    "des Rasters (das erste --variiere ändert sich am langsamsten), gleich mit wie vielen\n"
    "Kernen gerechnet wird. --variiere darf mehrmals stehen.\n"
    "Felder: Schnellaufzahl, Anstellwinkel (Auftriebsbeiwert und Gleitzahl aus der\n"
    "  Profilkennlinie), AnzahlFluegel, Nabe, Vereinfachung (0 bis 5), EinbauwinkelLin,\n"
    "  FluegelbreiteLin, VariationM3a, VariationM3b.\n"
    "  --teil K/N   rechnet den K-ten von N gleichen Teilen; die CSV-Dateien der Teile 1 bis N\n"
    "               hintereinander ergeben die der ganzen Studie (Kopfzeile nur in Teil 1)\n"
    "  --kerne N    Anzahl der Rechenkerne (Vorgabe: alle)\n"
    "Strg+C beendet die Studie und schreibt die bis dahin fertigen Zeilen (Ergebnis 2).\n";

// Room enough for any study one would run; a larger grid is a typing error.
constexpr std::int64_t kHoechsteVarianten = 100000000;
constexpr int kHoechsteKerne = 1024;

struct Achse {
    std::string m_Name;
    std::vector<double> m_Werte;
};

const std::vector<std::string> kFelder = {
    "Schnellaufzahl",  "Anstellwinkel",    "AnzahlFluegel", "Nabe",        "Vereinfachung",
    "EinbauwinkelLin", "FluegelbreiteLin", "VariationM3a",  "VariationM3b"};

bool Ganzzahlig(const std::string& name) {
    return name == "AnzahlFluegel" || name == "Vereinfachung";
}

std::optional<double> Zahl(const std::string& text) {
    char* ende = nullptr;
    const double wert = ZahlAusText(text.c_str(), &ende);
    if (text.empty() || ende == nullptr || *ende != '\0' || !std::isfinite(wert)) {
        return std::nullopt;
    }
    return wert;
}

// NAME=VON:BIS:SCHRITT; the values VON + i SCHRITT up to BIS (with a little room for the
// rounding of the step).
std::optional<Achse> LiesAchse(const std::string& text, std::string& grund) {
    const std::size_t gleich = text.find('=');
    const std::size_t p1 = text.find(':', gleich == std::string::npos ? 0 : gleich);
    const std::size_t p2 = p1 == std::string::npos ? p1 : text.find(':', p1 + 1);
    grund = "--variiere erwartet NAME=VON:BIS:SCHRITT, nicht \"" + text + "\".";
    if (gleich == std::string::npos || p2 == std::string::npos) {
        return std::nullopt;
    }
    Achse achse{text.substr(0, gleich), {}};
    if (std::find(kFelder.begin(), kFelder.end(), achse.m_Name) == kFelder.end()) {
        grund = "Dieses Feld lässt sich nicht variieren: " + achse.m_Name;
        return std::nullopt;
    }
    const auto von = Zahl(text.substr(gleich + 1, p1 - gleich - 1));
    const auto bis = Zahl(text.substr(p1 + 1, p2 - p1 - 1));
    const auto schritt = Zahl(text.substr(p2 + 1));
    if (!von || !bis || !schritt || *bis < *von || !(*schritt > 0)) {
        return std::nullopt;
    }
    const double anzahl = std::floor((*bis - *von) / *schritt + 1e-9) + 1;
    if (!(anzahl <= static_cast<double>(kHoechsteVarianten))) {
        grund = "Das Raster hat zu viele Varianten.";
        return std::nullopt;
    }
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(anzahl); ++i) {
        const double w = *von + static_cast<double>(i) * *schritt;
        if (Ganzzahlig(achse.m_Name) && w != std::trunc(w)) {
            grund = achse.m_Name + " nimmt nur ganze Zahlen an.";
            return std::nullopt;
        }
        achse.m_Werte.push_back(w);
    }
    grund.clear();
    return achse;
}

// K/N with 1 <= K <= N.
bool LiesTeil(const std::string& text, std::int64_t& k, std::int64_t& n) {
    const std::size_t strich = text.find('/');
    if (strich == std::string::npos) {
        return false;
    }
    const auto a = Zahl(text.substr(0, strich));
    const auto b = Zahl(text.substr(strich + 1));
    if (!a || !b || *a != std::trunc(*a) || *b != std::trunc(*b) || *a < 1 || *a > *b ||
        *b > kHoechsteVarianten) {
        return false;
    }
    k = static_cast<std::int64_t>(*a);
    n = static_cast<std::int64_t>(*b);
    return true;
}

// The polar's lift coefficient and glide ratio at each angle of attack of the grid, read once
// from the design's engine; nullopt for an angle outside the polars.
struct Polarwert {
    double m_Auftrieb;
    double m_Gleitzahl;
};

struct Studie {
    RadDaten m_Basis;
    std::string m_Pfad;
    std::vector<Achse> m_Achsen;
    std::vector<std::optional<Polarwert>> m_Polare; // per value of the Anstellwinkel axis
    int m_Anstellachse = -1;
    bool m_Methode5Moeglich = true;
    Betriebsart m_Art = Betriebsart::Variabel;
    std::optional<Windverteilung> m_Wind;
};

// The values of variant index along each axis, the last axis the fastest.
std::vector<std::size_t> Stellen(const Studie& s, std::int64_t index) {
    std::vector<std::size_t> stellen(s.m_Achsen.size());
    for (std::size_t a = s.m_Achsen.size(); a-- > 0;) {
        const auto n = static_cast<std::int64_t>(s.m_Achsen[a].m_Werte.size());
        stellen[a] = static_cast<std::size_t>(index % n);
        index /= n;
    }
    return stellen;
}

// Sets the variant into the record; false when it cannot be built (then no engine is made).
bool SetzeVariante(const Studie& s, const std::vector<std::size_t>& stellen, RadDaten& d) {
    d = s.m_Basis;
    for (std::size_t a = 0; a < s.m_Achsen.size(); ++a) {
        const std::string& name = s.m_Achsen[a].m_Name;
        const double w = s.m_Achsen[a].m_Werte[stellen[a]];
        if (name == "Schnellaufzahl") {
            d.m_Schnellaufzahl = w;
        } else if (name == "Anstellwinkel") {
            const auto& p = s.m_Polare[stellen[a]];
            if (!p) {
                return false;
            }
            d.m_Anstellwinkel = w;
            d.m_Auftriebsbeiwert = p->m_Auftrieb;
            d.m_Gleitzahl = p->m_Gleitzahl;
        } else if (name == "AnzahlFluegel") {
            if (w < 1 || w > 1000) {
                return false;
            }
            d.m_AnzahlFluegel = static_cast<std::int32_t>(w);
        } else if (name == "Nabe") {
            d.m_Nabe = w;
        } else if (name == "Vereinfachung") {
            if (w < 0 || w > 5 || (w == 5 && !s.m_Methode5Moeglich)) {
                return false;
            }
            d.m_Methode = static_cast<std::int32_t>(w) + 1;
        } else if (name == "EinbauwinkelLin") {
            d.m_EinbauwinkelLin = w;
        } else if (name == "FluegelbreiteLin") {
            d.m_FluegelbreiteLin = w;
        } else if (name == "VariationM3a") {
            d.m_VariationM3a = w;
        } else {
            d.m_VariationM3b = w;
        }
    }
    return true;
}

std::string Kopfzeile(const Studie& s) {
    std::string z;
    for (const Achse& a : s.m_Achsen) {
        z += a.m_Name + ",";
    }
    return z + "durchmesser,drehzahl,cp_auslegung,cp_max,schnellaufzahl_cp_max,"
               "jahresertrag_kwh,gueltig\n";
}

std::string Zeile(const Studie& s, std::int64_t index, Entwurfsumgebung& u) {
    const std::vector<std::size_t> stellen = Stellen(s, index);
    std::string z;
    for (std::size_t a = 0; a < s.m_Achsen.size(); ++a) {
        z += JsonZahl(s.m_Achsen[a].m_Werte[stellen[a]]) + ",";
    }
    std::unique_ptr<CBerechneRad> rad;
    if (SetzeVariante(s, stellen, u.dokument.m_Daten)) {
        rad = ErzeugeRad(u.Umgebung());
    }
    if (!rad || !rad->IstGueltig()) {
        return z + ",,,,,,0\n";
    }
    const Entwurfsertrag e = BerechneEntwurfsertrag(*rad, s.m_Art, *s.m_Wind);
    const BestesCp& b = e.m_Bestes;
    return z + JsonZahl(rad->m_Durchmesser) + "," + JsonZahl(rad->m_Drehzahl) + "," +
           JsonZahl(rad->m_Leistungsbeiwert) + "," + (b.m_Gefunden ? JsonZahl(b.m_Cp) : "") + "," +
           (b.m_Gefunden ? JsonZahl(b.m_Schnellaufzahl) : "") + "," +
           JsonZahl(e.m_Ertrag.m_Energie) + ",1\n";
}

std::atomic<bool> g_Abbruch{false};
static_assert(std::atomic<bool>::is_always_lock_free);

extern "C" void BeiAbbruch(int /*signal*/) {
    g_Abbruch.store(true);
}

// The rows of [anfang, ende) on the given number of threads, each with its own document,
// profile cache and program run. Rows not computed (after Ctrl+C) stay empty.
std::vector<std::string> RechneZeilen(const Studie& s, std::int64_t anfang, std::int64_t ende,
                                      int kerne) {
    const auto anzahl = static_cast<std::size_t>(ende - anfang);
    std::vector<std::string> zeilen(anzahl);
    std::atomic<std::size_t> naechste{0};
    std::atomic<std::size_t> fertig{0};
    {
        std::vector<std::jthread> arbeiter;
        for (int k = 0; k < kerne; ++k) {
            arbeiter.emplace_back([&] {
                Entwurfsumgebung u;
                u.dokument.SetPathName(s.m_Pfad, false);
                for (std::size_t i = naechste++; i < anzahl && !g_Abbruch.load(); i = naechste++) {
                    zeilen[i] = Zeile(s, anfang + static_cast<std::int64_t>(i), u);
                    ++fertig;
                }
            });
        }
        if (isatty(STDERR_FILENO) != 0) {
            while (fertig.load() < anzahl && !g_Abbruch.load()) {
                std::fprintf(stderr, "\rStudie: %zu von %zu Varianten", fertig.load(), anzahl);
                std::this_thread::sleep_for(std::chrono::milliseconds(200));
            }
            std::fprintf(stderr, "\r%60s\r", "");
        }
    }
    return zeilen;
}

int FalscherAufruf(CliLauf& lauf, const std::string& grund) {
    lauf.fehler += grund + "\n\n" + kHilfeStudie;
    return kFalscherAufruf;
}

// The polar values of the angle axis from the design's engine.
void LiesPolare(Studie& s, const CBerechneRad& rad) {
    s.m_Methode5Moeglich = rad.m_AnzahlAuftrieb > 0;
    if (s.m_Anstellachse < 0) {
        return;
    }
    for (double alpha : s.m_Achsen[static_cast<std::size_t>(s.m_Anstellachse)].m_Werte) {
        const Polarnachschlag cL = rad.AuftriebBei(alpha);
        const Polarnachschlag cD = rad.WiderstandBei(alpha);
        const double gleitzahl = cL.wert / cD.wert;
        if (cL.ausserhalb || cD.ausserhalb || !std::isfinite(gleitzahl)) {
            s.m_Polare.emplace_back(std::nullopt);
        } else {
            s.m_Polare.emplace_back(Polarwert{cL.wert, gleitzahl});
        }
    }
}

} // namespace

int BefehlStudie(const std::vector<std::string>& args, CliLauf& lauf) {
    // Every --variiere stands for one axis: the parser keeps only the last of an option.
    std::vector<std::string> rest;
    std::vector<std::string> variiere;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--variiere" && i + 1 < args.size()) {
            variiere.push_back(args[++i]);
        } else {
            rest.push_back(args[i]);
        }
    }
    std::vector<Optionsbeschreibung> optionen = kErtragsoptionen;
    optionen.insert(optionen.end(), {{"teil", 1}, {"kerne", 1}, {"o", 1}, {"variiere", 1}});
    Argumente a(rest, optionen);
    if (a.Hilfe()) {
        lauf.aus += kHilfeStudie;
        return kErfolg;
    }
    if (!a.Gut() || a.Positionen().size() != 1) {
        return FalscherAufruf(lauf, a.Gut() ? "Es muss genau eine Entwurfsdatei angegeben werden."
                                            : a.Fehler());
    }
    Studie s;
    std::string grund;
    s.m_Wind = LiesWind(a, grund);
    const std::optional<Betriebsart> art = s.m_Wind ? LiesBetrieb(a, grund) : std::nullopt;
    if (!s.m_Wind || !art) {
        return FalscherAufruf(lauf, grund);
    }
    s.m_Art = *art;
    if (variiere.empty()) {
        return FalscherAufruf(lauf, "Mindestens ein --variiere ist anzugeben.");
    }
    std::int64_t gesamt = 1;
    for (const std::string& v : variiere) {
        std::optional<Achse> achse = LiesAchse(v, grund);
        if (!achse) {
            return FalscherAufruf(lauf, grund);
        }
        for (const Achse& b : s.m_Achsen) {
            if (b.m_Name == achse->m_Name) {
                return FalscherAufruf(lauf, achse->m_Name + " wird zweimal variiert.");
            }
        }
        gesamt *= static_cast<std::int64_t>(achse->m_Werte.size());
        if (gesamt > kHoechsteVarianten) {
            return FalscherAufruf(lauf, "Das Raster hat zu viele Varianten.");
        }
        if (achse->m_Name == "Anstellwinkel") {
            s.m_Anstellachse = static_cast<int>(s.m_Achsen.size());
        }
        s.m_Achsen.push_back(std::move(*achse));
    }
    std::int64_t teilK = 1;
    std::int64_t teilN = 1;
    if (a.Hat("teil") && !LiesTeil(a.Werte("teil")[0], teilK, teilN)) {
        return FalscherAufruf(lauf, "--teil erwartet K/N mit 1 <= K <= N.");
    }
    int kerne = static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
    if (a.Hat("kerne")) {
        auto k = a.Ganzzahl("kerne");
        if (!k || *k < 1 || *k > kHoechsteKerne) {
            return FalscherAufruf(lauf, "--kerne muss eine ganze Zahl von 1 bis 1024 sein.");
        }
        kerne = *k;
    }
    if (!a.Hat("o")) {
        return FalscherAufruf(lauf, "Mit -o ist die Ergebnisdatei anzugeben.");
    }

    // The design itself, built once here: its messages come before the threads start.
    Entwurfsumgebung u;
    std::unique_ptr<CBerechneRad> rad = BaueEntwurf(a.Positionen()[0], u, lauf);
    if (!rad) {
        return kUnbrauchbar;
    }
    s.m_Basis = u.dokument.m_Daten;
    s.m_Pfad = u.dokument.GetPathName();
    LiesPolare(s, *rad);

    const std::int64_t anfang = gesamt / teilN * (teilK - 1) + gesamt % teilN * (teilK - 1) / teilN;
    const std::int64_t ende = gesamt / teilN * teilK + gesamt % teilN * teilK / teilN;
    std::ofstream datei(a.Werte("o")[0], std::ios::binary | std::ios::trunc);
    if (!datei) {
        lauf.fehler += "Die Ergebnisdatei " + a.Werte("o")[0] + " lässt sich nicht anlegen.\n";
        return kUnbrauchbar;
    }
    std::vector<std::string> zeilen;
    {
        // Messages from the threads would reach the front end's handler at once: they are
        // taken one at a time and dropped (a variant that cannot be built shows gueltig 0).
        std::mutex sperre;
        CMeldungsHandlerBereich still([&sperre](const std::string&, Knoepfe knoepfe) {
            const std::lock_guard<std::mutex> halt(sperre);
            return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::OK;
        });
        g_Abbruch.store(false);
        auto vorher = std::signal(SIGINT, BeiAbbruch);
        zeilen = RechneZeilen(s, anfang, ende, kerne);
        std::signal(SIGINT, vorher);
    }
    if (teilK == 1) {
        datei << Kopfzeile(s);
    }
    std::size_t geschrieben = 0;
    for (const std::string& z : zeilen) {
        if (z.empty()) {
            break; // after Ctrl+C: the rows done in grid order without a gap
        }
        datei << z;
        ++geschrieben;
    }
    datei.close();
    if (!datei) {
        lauf.fehler += "Die Ergebnisdatei " + a.Werte("o")[0] + " lässt sich nicht schreiben.\n";
        return kUnbrauchbar;
    }
    if (geschrieben < zeilen.size()) {
        lauf.fehler += Formatiere("Die Studie wurde abgebrochen: %zu von %zu Varianten "
                                  "geschrieben.\n",
                                  geschrieben, zeilen.size());
        return kUnbrauchbar;
    }
    return kErfolg;
}
