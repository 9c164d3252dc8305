/*
 * Turns ranges of design fields into a grid of variants and computes one CSV row for each.
 * LegeStudienachseAn checks a range, Studiengitter combines the axes and numbers the variants, and
 * Studie copies what it needs of the design and looks up the polars for the angle axis. Zeile then
 * builds and computes a single variant from its number. Rechne spreads the rows over threads,
 * which put them into a shared ring of slots under one lock, while the calling thread takes them
 * out in order and hands them on.
 */
#include "ertrag/Studie.h"

#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Profiltabellen.h"
#include "engine/Radfabrik.h"
#include "ertrag/Entwurfsertrag.h"
#include "ertrag/Entwurfsumgebung.h"
#include "ertrag/Generatorbetrieb.h"
#include "platform/Json.h"
#include "platform/Meldung.h"
#include "platform/Text.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <new>
#include <system_error>
#include <thread>
#include <utility>

namespace {

// The names must match the branches in SetzeVariante and GeneratorDerVariante exactly: a name
// added only here would be accepted as an axis but leave every variant unchanged.
const std::vector<std::string>& Studienfelder() {
    static const std::vector<std::string> felder = {"Schnellaufzahl",
                                                    "Anstellwinkel",
                                                    "AnzahlFluegel",
                                                    "Nabe",
                                                    "Vereinfachung",
                                                    "EinbauwinkelLin",
                                                    "FluegelbreiteLin",
                                                    "VariationM3a",
                                                    "VariationM3b",
                                                    "k",
                                                    "R"};
    return felder;
}

// These fields are cast to an integer in SetzeVariante; a fraction would be cut off there while
// the CSV still showed it.
bool Ganzzahlig(const std::string& name) {
    return name == "AnzahlFluegel" || name == "Vereinfachung";
}

} // namespace

std::string Studienfeldmangel(const std::string& name) {
    const auto& felder = Studienfelder();
    if (std::find(felder.begin(), felder.end(), name) == felder.end()) {
        return "Dieses Feld lässt sich nicht variieren: " + name;
    }
    return {};
}

bool IstGeneratorfeld(const std::string& name) {
    return name == "k" || name == "R";
}

// Checks the name, then the range, then the number of values, and stops at the first failure. On
// success grund is left empty.
std::optional<Studienachse> LegeStudienachseAn(const std::string& name, double von, double bis,
                                               double schritt, std::string& grund) {
    grund = Studienfeldmangel(name);
    if (!grund.empty()) {
        return std::nullopt;
    }
    if (!std::isfinite(von) || !std::isfinite(bis) || !std::isfinite(schritt) || bis < von ||
        !(schritt > 0)) {
        grund = "Der Bereich von " + name + " ist leer oder sein Schritt nicht positiv.";
        return std::nullopt;
    }
    // The battery model's bounds (ertrag/Generator.h) hold for every value of the axis.
    if (IstGeneratorfeld(name) &&
        !(von >= kKleinsterBatteriewert && bis <= kGroessterBatteriewert)) {
        grund = Formatiere("%s muss zwischen %g und %g liegen.", name.c_str(),
                           kKleinsterBatteriewert, kGroessterBatteriewert);
        return std::nullopt;
    }
    // The small addend saves the end value from rounding: 0 to 0.3 in steps of 0.1 divides to
    // slightly less than 3, and floor alone would drop 0.3. With it the axis has 4 values.
    const double anzahl = std::floor((bis - von) / schritt + 1e-9) + 1;
    // Tested while still a double, because converting a number too large for the integer type is
    // undefined. The negated form also rejects NaN.
    if (!(anzahl <= static_cast<double>(kHoechsteVarianten))) {
        grund = "Das Raster hat zu viele Varianten.";
        return std::nullopt;
    }
    // A whole-number field takes whole numbers only: its start and step must be whole.
    if (Ganzzahlig(name) && (von != std::trunc(von) || schritt != std::trunc(schritt))) {
        grund = name + " nimmt nur ganze Zahlen an.";
        return std::nullopt;
    }
    // The constructor of Studie stores a polar entry for each value of this axis, so its length
    // costs memory, unlike that of the other axes.
    if (name == "Anstellwinkel" && anzahl > static_cast<double>(kHoechsteAnstellwerte)) {
        grund = "Der Anstellwinkel nimmt höchstens 1000000 Werte an.";
        return std::nullopt;
    }
    return Studienachse{name, von, schritt, static_cast<std::size_t>(anzahl)};
}

// A rejected axis leaves the grid as it was, since the members change only after all checks.
bool Studiengitter::FuegeHinzu(Studienachse achse, std::string& grund) {
    for (const Studienachse& b : m_Achsen) {
        if (b.m_Name == achse.m_Name) {
            grund = achse.m_Name + " wird zweimal variiert.";
            return false;
        }
    }
    const auto werte = static_cast<std::int64_t>(achse.Anzahl());
    // An empty grid has m_Varianten 0, so the first axis multiplies 1 instead. Axes from
    // LegeStudienachseAn have at most kHoechsteVarianten values, which keeps the product far
    // inside 64 bits before it is compared.
    const std::int64_t varianten = (m_Achsen.empty() ? 1 : m_Varianten) * werte;
    if (werte < 1 || varianten > kHoechsteVarianten) {
        grund =
            werte < 1 ? achse.m_Name + " hat keinen Wert." : "Das Raster hat zu viele Varianten.";
        return false;
    }
    m_Varianten = varianten;
    if (achse.m_Name == "Anstellwinkel") {
        // Taken before the push_back, so the present size is the index the axis is about to get.
        m_Anstellachse = static_cast<int>(m_Achsen.size());
    }
    m_Achsen.push_back(std::move(achse));
    return true;
}

// Reads the index as a number with mixed bases, the last axis being the fastest digit. With axes
// of 3 and 4 values, index 7 gives 7 % 4 = 3 and then 7 / 4 = 1, so the places are {1, 3}.
// FuegeHinzu admits no axis without values, so n is never zero.
std::vector<std::size_t> Studiengitter::Stellen(std::int64_t index) const {
    std::vector<std::size_t> stellen(m_Achsen.size());
    for (std::size_t a = m_Achsen.size(); a-- > 0;) {
        const auto n = static_cast<std::int64_t>(m_Achsen[a].Anzahl());
        stellen[a] = static_cast<std::size_t>(index % n);
        index /= n;
    }
    return stellen;
}

// The columns after the axes must agree in number and order with those Zeile writes, including its
// rows without values.
std::string Studiengitter::Kopfzeile() const {
    std::string z;
    for (const Studienachse& a : m_Achsen) {
        z += a.m_Name + ",";
    }
    return z + "durchmesser,drehzahl,cp_auslegung,cp_max,schnellaufzahl_cp_max,"
               "jahresertrag_kwh,gueltig\n";
}

// Share k ends at varianten * k / n rounded down, by the same expression that starts share k + 1,
// so there is neither gap nor overlap. 10 variants in 3 shares give [0, 3), [3, 6) and [6, 10).
// Splitting into quotient and remainder avoids forming varianten * k. Invalid arguments give an
// empty range.
Variantenbereich Studienteil(std::int64_t varianten, std::int64_t k, std::int64_t n) {
    if (varianten < 0 || n < 1 || k < 1 || k > n) {
        return {};
    }
    return {varianten / n * (k - 1) + varianten % n * (k - 1) / n,
            varianten / n * k + varianten % n * k / n};
}

// Record and path are copied and the engine is only read here, so neither entwurf nor rad has to
// outlive the constructor.
Studie::Studie(Studiengitter gitter, const CRuvekDoc& entwurf, const CBerechneRad& rad,
               Betriebsart art, Windverteilung wind, std::optional<Studiengenerator> generator)
    : m_Gitter(std::move(gitter)), m_Basis(entwurf.m_Daten), m_Pfad(entwurf.GetPathName()),
      m_Methode5Moeglich(rad.m_AnzahlAuftrieb > 0), m_Art(art), m_Wind(std::move(wind)),
      m_Generator(std::move(generator)) {
    if (m_Gitter.Anstellachse() < 0) {
        return;
    }
    // Read once from the design's engine: an angle outside the polars cannot be built.
    const Studienachse& winkel =
        m_Gitter.Achsen()[static_cast<std::size_t>(m_Gitter.Anstellachse())];
    m_Polare.reserve(winkel.Anzahl());
    for (std::size_t i = 0; i < winkel.Anzahl(); ++i) {
        const double alpha = winkel.Wert(i);
        const Polarnachschlag cL = rad.AuftriebBei(alpha);
        const Polarnachschlag cD = rad.WiderstandBei(alpha);
        const double gleitzahl = cL.wert / cD.wert;
        // A zero drag coefficient also ends here, as its quotient is not finite. The empty entry
        // keeps m_Polare in step with the axis, so that a value's index finds its own polar point.
        if (cL.ausserhalb || cD.ausserhalb || !std::isfinite(gleitzahl)) {
            m_Polare.emplace_back(std::nullopt);
        } else {
            m_Polare.emplace_back(Polarpunkt{cL.wert, gleitzahl});
        }
    }
}

// Sets the variant into the record; false when it cannot be built (then no engine is made).
bool Studie::SetzeVariante(const std::vector<std::size_t>& stellen, RadDaten& d) const {
    // The record still holds the thread's previous variant, perhaps only half set, so each one
    // starts again from the base.
    d = m_Basis;
    for (std::size_t a = 0; a < m_Gitter.Achsen().size(); ++a) {
        const std::string& name = m_Gitter.Achsen()[a].m_Name;
        const double w = m_Gitter.Achsen()[a].Wert(stellen[a]);
        if (name == "Schnellaufzahl") {
            d.m_Schnellaufzahl = w;
        } else if (name == "Anstellwinkel") {
            const auto& p = m_Polare[stellen[a]];
            if (!p) {
                return false;
            }
            d.m_Anstellwinkel = w;
            d.m_Auftriebsbeiwert = p->m_Auftrieb;
            d.m_Gleitzahl = p->m_Gleitzahl;
        } else if (name == "AnzahlFluegel") {
            // Checked before the cast, so that only values within the integer's range reach it.
            if (w < 1 || w > 1000) {
                return false;
            }
            d.m_AnzahlFluegel = static_cast<std::int32_t>(w);
        } else if (name == "Nabe") {
            d.m_Nabe = w;
        } else if (name == "Vereinfachung") {
            if (w < 0 || w > 5 || (w == 5 && !m_Methode5Moeglich)) {
                return false;
            }
            // The record counts the methods from 1 where the axis counts from 0: axis value 5
            // becomes m_Methode 6.
            d.m_Methode = static_cast<std::int32_t>(w) + 1;
        } else if (name == "EinbauwinkelLin") {
            d.m_EinbauwinkelLin = w;
        } else if (name == "FluegelbreiteLin") {
            d.m_FluegelbreiteLin = w;
        } else if (name == "VariationM3a") {
            d.m_VariationM3a = w;
        } else if (name == "VariationM3b") {
            d.m_VariationM3b = w;
        } // k and R are the generator's (GeneratorDerVariante)
    }
    return true;
}

// Uses u as working space and overwrites its record, so two threads must not share one. The axis
// values come first in every row, even when the variant yields nothing else.
std::string Studie::Zeile(std::int64_t index, Entwurfsumgebung& u) const {
    const std::vector<std::size_t> stellen = m_Gitter.Stellen(index);
    std::string z;
    for (std::size_t a = 0; a < m_Gitter.Achsen().size(); ++a) {
        z += JsonZahl(m_Gitter.Achsen()[a].Wert(stellen[a])) + ",";
    }
    std::unique_ptr<CBerechneRad> rad;
    if (SetzeVariante(stellen, u.dokument.m_Daten)) {
        rad = ErzeugeRad(u.Umgebung());
    }
    if (!rad || !rad->IstGueltig()) {
        return z + ",,,,,,0\n";
    }
    const Entwurfsertrag e = BerechneEntwurfsertrag(*rad, m_Art, m_Wind);
    const BestesCp& b = e.m_Bestes;
    // With a generator its energy replaces the one from e, but e is still needed for the highest
    // Cp.
    const double energie = m_Generator ? Generatorertrag(*rad, stellen) : e.m_Ertrag.m_Energie;
    // Catches the NaN by which Generatorertrag reports a curve with fewer than two points.
    if (!std::isfinite(energie)) {
        return z + ",,,,,,0\n";
    }
    // When no highest Cp was found, its two cells stay empty, yet the row still counts as valid.
    return z + JsonZahl(rad->m_Durchmesser) + "," + JsonZahl(rad->m_Drehzahl) + "," +
           JsonZahl(rad->m_Leistungsbeiwert) + "," + (b.m_Gefunden ? JsonZahl(b.m_Cp) : "") + "," +
           (b.m_Gefunden ? JsonZahl(b.m_Schnellaufzahl) : "") + "," + JsonZahl(energie) + ",1\n";
}

// Needs m_Generator to be set, which Zeile ensures. A generator without battery model is returned
// as it is; otherwise the axes k and R overwrite values in a local copy, so threads working at the
// same time do not disturb each other.
Generator Studie::GeneratorDerVariante(const std::vector<std::size_t>& stellen) const {
    const Generator& g = m_Generator->m_Generator;
    if (!g.IstBatterie()) {
        return g;
    }
    Batteriemodell m = g.Modell();
    for (std::size_t a = 0; a < m_Gitter.Achsen().size(); ++a) {
        const Studienachse& achse = m_Gitter.Achsen()[a];
        if (achse.m_Name == "k") {
            m.m_K = achse.Wert(stellen[a]);
        } else if (achse.m_Name == "R") {
            m.m_Widerstand = achse.Wert(stellen[a]);
        }
    }
    return Generator::Batterie(m);
}

double Studie::Generatorertrag(CBerechneRad& rad, const std::vector<std::size_t>& stellen) const {
    const CRotorkennlinie rotor = CRotorkennlinie::Aus(rad, m_Generator->m_Modell);
    if (rotor.Leer()) {
        return NAN;
    }
    return Generatorenergie(rotor, GeneratorDerVariante(stellen), m_Wind);
}

namespace {

// The rows between the threads and the writer: slot i % size holds row i once it is done.
// A thread takes row i only while i lies within the window after the last row written, so
// the memory of a study does not grow with its grid.
struct Zeilenfenster {
    explicit Zeilenfenster(std::size_t groesse) : m_Zeilen(groesse), m_Fertig(groesse, 0) {}

    std::mutex m_Sperre;
    std::condition_variable m_Platz;  // the writer took a row: room for one more
    std::condition_variable m_Bereit; // a thread finished a row
    std::vector<std::string> m_Zeilen;
    std::vector<char> m_Fertig;
    // Row numbers count from the start of the computed range, not of the grid: row i is variant
    // anfang + i.
    std::size_t m_Naechste = 0;    // the next row a thread takes
    std::size_t m_Geschrieben = 0; // the rows the writer took
    int m_Laufend = 0;             // threads still at work
    bool m_Halt = false;           // no further row is started
    bool m_Speichermangel = false; // a thread ran out of memory
};

// Serves both as the interval between progress calls and as the longest sleep of the writer, hence
// roughly the delay until it notices a cancellation.
constexpr auto kMeldetakt = std::chrono::milliseconds(200);

} // namespace

Studie::Lauf Studie::Rechne(Variantenbereich bereich, int kerne, const std::atomic<bool>& abbruch,
                            const std::function<bool(const std::string&)>& schreibe,
                            const std::function<void(std::size_t, std::size_t)>& melde) const {
    // The end is held to at least the start, so a reversed range gives no rows instead of a
    // negative count.
    const std::int64_t anfang = std::clamp<std::int64_t>(bereich.m_Anfang, 0, m_Gitter.Varianten());
    const std::int64_t ende =
        std::clamp<std::int64_t>(bereich.m_Ende, anfang, m_Gitter.Varianten());
    Lauf lauf;
    lauf.m_Alle = static_cast<std::size_t>(ende - anfang);
    const std::size_t anzahl = lauf.m_Alle;
    // Messages from the threads would reach the front end's handler at once: they are taken
    // one at a time and dropped.
    std::mutex meldesperre;
    const CMeldungsHandlerBereich still([&meldesperre](const std::string&, Knoepfe knoepfe) {
        const std::lock_guard<std::mutex> halt(meldesperre);
        return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::OK;
    });
    const int gewuenscht = std::max(kerne, 1);
    // 16 slots per thread, but at least 64: 2 threads get 64 slots, 8 threads get 128.
    Zeilenfenster f(static_cast<std::size_t>(std::max(64, 16 * gewuenscht)));
    const std::size_t fenster = f.m_Zeilen.size();
    auto rechne = [&] {
        Entwurfsumgebung u;
        u.dokument.SetPathName(m_Pfad, false);
        std::unique_lock<std::mutex> halt(f.m_Sperre);
        while (true) {
            // With 64 slots and 10 rows written, row 73 may be taken and row 74 must wait. Rows 10
            // to 73 all fall on different slots, so no finished row is overwritten before the
            // writer has taken it.
            f.m_Platz.wait(halt, [&] {
                return f.m_Halt || abbruch.load() || f.m_Naechste >= anzahl ||
                       f.m_Naechste < f.m_Geschrieben + fenster;
            });
            if (f.m_Halt || abbruch.load() || f.m_Naechste >= anzahl) {
                break;
            }
            // The number is drawn under the lock, so no two threads get the same row; the
            // computation runs without it, or the threads would work one after another.
            const std::size_t i = f.m_Naechste++;
            halt.unlock();
            std::string zeile = Zeile(anfang + static_cast<std::int64_t>(i), u);
            halt.lock();
            f.m_Zeilen[i % fenster] = std::move(zeile);
            f.m_Fertig[i % fenster] = 1;
            f.m_Bereit.notify_all();
        }
        // The lock is held again here. The writer must be woken even without a new row, since it
        // may be waiting for a row that will not come and ends once this count is zero.
        --f.m_Laufend;
        f.m_Bereit.notify_all();
    };
    auto arbeite = [&] {
        try {
            rechne();
        } catch (const std::bad_alloc&) {
            // The lock is free again here: the row was being computed outside it.
            const std::lock_guard<std::mutex> halt(f.m_Sperre);
            // An exception leaving a thread's function would end the program, so it is kept as a
            // flag and thrown again by Rechne after the join. The halt and both notifications get
            // the other threads and the writer out of their waits.
            f.m_Speichermangel = true;
            f.m_Halt = true;
            --f.m_Laufend;
            f.m_Bereit.notify_all();
            f.m_Platz.notify_all();
        }
    };
    std::vector<std::jthread> arbeiter;
    for (int k = 0; k < gewuenscht; ++k) {
        try {
            {
                const std::lock_guard<std::mutex> halt(f.m_Sperre);
                // Counted before the thread starts: if the thread counted itself, the writer could
                // see zero too early and stop.
                ++f.m_Laufend;
            }
            arbeiter.emplace_back(arbeite);
        } catch (const std::system_error&) {
            // A thread limit: the study runs on the threads that could be started.
            const std::lock_guard<std::mutex> halt(f.m_Sperre);
            --f.m_Laufend;
            break;
        }
    }
    lauf.m_Kerne = static_cast<int>(arbeiter.size());
    if (arbeiter.empty()) {
        // Not even one thread: the calling thread computes the rows itself.
        Entwurfsumgebung u;
        u.dokument.SetPathName(m_Pfad, false);
        for (std::size_t i = 0; i < anzahl && !abbruch.load(); ++i) {
            if (!schreibe(Zeile(anfang + static_cast<std::int64_t>(i), u))) {
                lauf.m_Schreibfehler = true;
                break;
            }
            ++lauf.m_Geschrieben;
            if (melde) {
                melde(lauf.m_Geschrieben, anzahl);
            }
        }
        return lauf;
    }
    auto letzteMeldung = std::chrono::steady_clock::now();
    std::unique_lock<std::mutex> halt(f.m_Sperre);
    while (f.m_Geschrieben < anzahl) {
        // The slot of the next row in order. Later rows may be finished already, but they wait
        // until this one is written.
        const std::size_t platz = f.m_Geschrieben % fenster;
        if (f.m_Fertig[platz] != 0) {
            std::string zeile = std::move(f.m_Zeilen[platz]);
            f.m_Zeilen[platz] = std::string();
            f.m_Fertig[platz] = 0;
            // Writing may be slow, so the threads go on meanwhile. The slot cannot be refilled
            // yet, because the window moves only when m_Geschrieben is raised below.
            halt.unlock();
            const bool gut = schreibe(zeile);
            halt.lock();
            if (!gut) {
                lauf.m_Schreibfehler = true;
                f.m_Halt = true;
                break;
            }
            ++f.m_Geschrieben;
            f.m_Platz.notify_all();
            continue;
        }
        // Checked only when the next slot is empty, so after a cancellation rows finished in order
        // are still written, and the loop goes on as long as a thread may deliver another.
        if (f.m_Laufend == 0) {
            break; // stopped: the rows after a gap are never written
        }
        // Setting abbruch notifies nobody, so threads waiting for room learn of it here.
        if (abbruch.load()) {
            f.m_Platz.notify_all();
        }
        // A wake-up without a new row does no harm, as the loop looks at the slot again. The time
        // limit lets progress and cancellation be handled while long rows are being computed.
        f.m_Bereit.wait_for(halt, kMeldetakt);
        if (melde && std::chrono::steady_clock::now() - letzteMeldung >= kMeldetakt) {
            // Copied under the lock, because melde runs without it.
            const std::size_t fertig = f.m_Geschrieben;
            halt.unlock();
            melde(fertig, anzahl);
            halt.lock();
            letzteMeldung = std::chrono::steady_clock::now();
        }
    }
    lauf.m_Geschrieben = f.m_Geschrieben;
    // After a write error or cancellation threads may still be waiting for room; without this they
    // would never end and the join below would hang.
    f.m_Halt = true;
    f.m_Platz.notify_all();
    const bool speichermangel = f.m_Speichermangel;
    // Has to come before the join, since the threads need this lock to finish.
    halt.unlock();
    arbeiter.clear(); // joins
    // Read a second time because a thread may have run out of memory between the copy above and
    // its end; after the join no thread writes the flag any more.
    if (speichermangel || f.m_Speichermangel) {
        throw std::bad_alloc(); // told by the front end, like any other lack of memory
    }
    return lauf;
}
