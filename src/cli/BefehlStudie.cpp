#include "cli/Argumente.h"
#include "cli/Befehle.h"
#include "cli/Ertragsoptionen.h"
#include "cli/Generatorertrag.h"

#include "doc/Datenblattwerte.h"
#include "doc/RadDaten.h"
#include "drawings/Schnittexport.h"
#include "ertrag/Entwurfsumgebung.h"
#include "ertrag/Studie.h"
#include "platform/Abbruch.h"
#include "platform/Ausgabetor.h"
#include "platform/Dateizugriff.h"
#include "platform/Text.h"

#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <thread>
#include <unistd.h>

namespace {

const char* const kHilfeStudie =
    "Aufruf: ruvek-cli studie DATEI.rvk --variiere NAME=VON:BIS:SCHRITT ...\n"
    "                         [--mittelwind V | --weibull K A] [--betrieb fest|variabel]\n"
    "                         [--teil K/N] [--kerne N] -o ERGEBNIS.csv [--ueberschreiben]\n"
    "\n"
    "Berechnet jede Kombination der variierten Felder des Datenblatts (Auslegung, höchstes Cp,\n"
    "Jahresertrag wie bei ertrag) und schreibt eine CSV-Zeile je Variante in der Reihenfolge\n"
    "des Rasters (das erste --variiere ändert sich am langsamsten), gleich mit wie vielen\n"
    "Kernen gerechnet wird. --variiere darf mehrmals stehen.\n"
    "Felder: Schnellaufzahl, Anstellwinkel (Auftriebsbeiwert und Gleitzahl aus der\n"
    "  Profilkennlinie), AnzahlFluegel, Nabe, Vereinfachung (0 bis 5), EinbauwinkelLin,\n"
    "  FluegelbreiteLin, VariationM3a, VariationM3b; am Batterielader auch k und R.\n"
    "  --betrieb generator --generator DATEI.csv|batterie:U=..,k=..,R=..[,eta=..]\n"
    "               [--generator-wirkungsgrad ETA] [--modell eigen|bem]\n"
    "               der Rotor am Generator wie bei ertrag; jahresertrag_kwh ist dann der\n"
    "               Ertrag am Generator, und --variiere k=VON:BIS:SCHRITT oder R=... ändert\n"
    "               die Werte des Batterieladers\n"
    "  --teil K/N   rechnet den K-ten von N gleichen Teilen; die CSV-Dateien der Teile 1 bis N\n"
    "               hintereinander ergeben die der ganzen Studie (Kopfzeile nur in Teil 1)\n"
    "  --kerne N    Anzahl der Rechenkerne (Vorgabe: alle)\n"
    "  --ueberschreiben  ersetzt eine vorhandene Datei ERGEBNIS.csv\n"
    "Strg+C (wie SIGTERM und SIGHUP) beendet die Studie und schreibt die bis dahin fertigen\n"
    "Zeilen (Ergebnis 2).\n";

constexpr int kHoechsteKerne = 1024;

std::optional<double> Zahl(const std::string& text) {
    char* ende = nullptr;
    const double wert = ZahlAusText(text.c_str(), &ende);
    if (text.empty() || ende == nullptr || *ende != '\0' || !std::isfinite(wert)) {
        return std::nullopt;
    }
    return wert;
}

// NAME=VON:BIS:SCHRITT.
std::optional<Studienachse> LiesAchse(const std::string& text, std::string& grund) {
    const std::size_t gleich = text.find('=');
    const std::size_t p1 = text.find(':', gleich == std::string::npos ? 0 : gleich);
    const std::size_t p2 = p1 == std::string::npos ? p1 : text.find(':', p1 + 1);
    grund = "--variiere erwartet NAME=VON:BIS:SCHRITT, nicht \"" + text + "\".";
    if (gleich == std::string::npos || p2 == std::string::npos) {
        return std::nullopt;
    }
    // An unknown field is named before its numbers are looked at.
    const std::string name = text.substr(0, gleich);
    if (std::string mangel = Studienfeldmangel(name); !mangel.empty()) {
        grund = std::move(mangel);
        return std::nullopt;
    }
    const auto von = Zahl(text.substr(gleich + 1, p1 - gleich - 1));
    const auto bis = Zahl(text.substr(p1 + 1, p2 - p1 - 1));
    const auto schritt = Zahl(text.substr(p2 + 1));
    if (!von || !bis || !schritt || *bis < *von || !(*schritt > 0)) {
        return std::nullopt;
    }
    return LegeStudienachseAn(name, *von, *bis, *schritt, grund);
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

int FalscherAufruf(CliLauf& lauf, const std::string& grund) {
    lauf.fehler += grund + "\n\n" + kHilfeStudie;
    return kFalscherAufruf;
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
    optionen.insert(optionen.end(), kStudiengeneratoroptionen.begin(),
                    kStudiengeneratoroptionen.end());
    optionen.insert(optionen.end(),
                    {{"teil", 1}, {"kerne", 1}, {"o", 1}, {"variiere", 1}, {"ueberschreiben", 0}});
    Argumente a(rest, optionen);
    if (a.Hilfe()) {
        lauf.aus += kHilfeStudie;
        return kErfolg;
    }
    if (!a.Gut() || a.Positionen().size() != 1) {
        return FalscherAufruf(lauf, a.Gut() ? "Es muss genau eine Entwurfsdatei angegeben werden."
                                            : a.Fehler());
    }
    std::string grund;
    const bool amGenerator = a.Hat("betrieb") && a.Werte("betrieb")[0] == "generator";
    for (const Optionsbeschreibung& o : kStudiengeneratoroptionen) {
        if (!amGenerator && a.Hat(o.m_Name)) {
            return FalscherAufruf(lauf, "--" + o.m_Name + " gibt es nur mit --betrieb generator.");
        }
    }
    if (amGenerator && !a.Hat("generator")) {
        return FalscherAufruf(lauf, "--betrieb generator braucht --generator DATEI.csv oder "
                                    "--generator batterie:U=…,k=…,R=….");
    }
    const std::optional<Windverteilung> wind = LiesWind(a, grund);
    const std::optional<Betriebsart> art =
        !wind ? std::nullopt
              : (amGenerator ? std::optional<Betriebsart>(Betriebsart::Variabel)
                             : LiesBetrieb(a, grund));
    if (!wind || !art) {
        return FalscherAufruf(lauf, grund);
    }
    std::optional<Studiengenerator> generator;
    if (amGenerator) {
        if (const int status = LiesStudiengenerator(a, generator, grund, lauf); status != kErfolg) {
            return status == kFalscherAufruf ? FalscherAufruf(lauf, grund) : status;
        }
    }
    if (variiere.empty()) {
        return FalscherAufruf(lauf, "Mindestens ein --variiere ist anzugeben.");
    }
    Studiengitter gitter;
    for (const std::string& v : variiere) {
        std::optional<Studienachse> achse = LiesAchse(v, grund);
        if (!achse || !gitter.FuegeHinzu(std::move(*achse), grund)) {
            return FalscherAufruf(lauf, grund);
        }
    }
    for (const Studienachse& achse : gitter.Achsen()) {
        if (IstGeneratorfeld(achse.m_Name) &&
            (!generator || !generator->m_Generator.IstBatterie())) {
            return FalscherAufruf(lauf, achse.m_Name +
                                            " lässt sich nur am Batterielader variieren "
                                            "(--betrieb generator --generator batterie:…).");
        }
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
    const Studie studie(std::move(gitter), u.dokument, *rad, *art, *wind, std::move(generator));
    const Variantenbereich bereich = Studienteil(studie.Gitter().Varianten(), teilK, teilN);
    const std::string& ziel = a.Werte("o")[0];
    Ausgabestrom datei;
    if (!datei.Oeffne(ziel,
                      SchutzDesEntwurfs(u.dokument.GetPathName(),
                                        ProfilDateiName(u.dokument.m_Daten),
                                        Entwurfsordner(u.dokument), a.Hat("ueberschreiben")),
                      grund)) {
        lauf.fehler += "Die Ergebnisdatei " + ziel + " wird nicht geschrieben.\n" + grund + "\n";
        return kUnbrauchbar;
    }
    if (teilK == 1) {
        datei.Schreibe(studie.Gitter().Kopfzeile());
    }
    // The count on a terminal only: elsewhere nobody waits for it.
    const bool terminal = isatty(STDERR_FILENO) != 0;
    std::function<void(std::size_t, std::size_t)> zaehler;
    if (terminal) {
        zaehler = [](std::size_t fertig, std::size_t alle) {
            std::fprintf(stderr, "\rStudie: %zu von %zu Varianten", fertig, alle);
        };
    }
    // Ctrl+C, SIGTERM and SIGHUP stop the threads; the rows done so far are kept. The watch
    // lasts until the file is in place, so a signal that comes while it is put there does not
    // take the rows with it.
    const AbbruchBeobachtet beobachtet;
    const Studie::Lauf ergebnis = studie.Rechne(
        bereich, kerne, Abbruchflagge(),
        [&datei](const std::string& zeile) { return datei.Schreibe(zeile); }, zaehler);
    if (terminal) {
        std::fprintf(stderr, "\r%60s\r", "");
    }
    if (ergebnis.m_Kerne < kerne) {
        lauf.fehler += Formatiere("Es ließen sich nur %d von %d Rechenkernen starten; die Studie "
                                  "lief mit %d.\n",
                                  ergebnis.m_Kerne, kerne, std::max(ergebnis.m_Kerne, 1));
    }
    if (!datei.Beende(grund)) {
        lauf.fehler += "Die Ergebnisdatei " + ziel + " lässt sich nicht schreiben.\n" + grund +
                       (PruefeSpeicherziel(ziel) == Speicherziel::Datei
                            ? "\nDie vorhandene Datei bleibt unverändert.\n"
                            : "\n");
        return kUnbrauchbar;
    }
    if (ergebnis.m_Geschrieben < ergebnis.m_Alle) {
        lauf.fehler += Formatiere("Die Studie wurde abgebrochen: %zu von %zu Varianten "
                                  "geschrieben.\n",
                                  ergebnis.m_Geschrieben, ergebnis.m_Alle);
        return kUnbrauchbar;
    }
    return kErfolg;
}
