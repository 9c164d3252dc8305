// The characteristic curves as the charts compute them: one Cp curve (51 tip-speed ratios over
// the automatic range of the design, the blade sum of 51 strips at each) and the operating field
// (five such curves at 12, 10, 8, 6 and 4 m/s), each through the plain blade sums and through
// the fast ones. The counter Auswertungen is the number of residual evaluations per iteration.
// The design is examples/windrad500.rvk with NACA 4412.
//
// The curve functions are not inlined, so that callgrind can count one curve alone:
//   valgrind --tool=callgrind --toggle-collect='*CpKurve*' ruvek_bench
//     --benchmark_filter='CpKurve.*/iterations:1$'

#include "charts/Blattsummen.h"
#include "doc/RadDaten.h"
#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/SkriptMeldungen.h"

#include "Pruefstand.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace {

using Kurvenfunktion = Summenwert (*)(CBerechneRad&, double);

// The points of one curve as the run steps them: from xmin by repeated addition of a fiftieth
// of the range while x <= xmax.
double Kurve(CBerechneRad& rad, Kurvenfunktion wert, double xmin, double xmax) {
    const double schritt = (xmax - xmin) / 50;
    double summe = 0;
    for (double x = xmin; x <= xmax; x += schritt) {
        Summenwert w = wert(rad, x);
        summe += w.berechenbar ? w.wert : 1;
    }
    return summe;
}

// The automatic range of the Cp chart: design tip-speed ratio -5 (at least 1) to +5.
[[gnu::noinline]] double CpKurve(CBerechneRad& rad, Kurvenfunktion wert) {
    const double lambda = rad.m_Daten->m_Schnellaufzahl;
    const double xmin = lambda - 5 > 0 ? lambda - 5 : 1;
    return Kurve(rad, wert, xmin, lambda + 5);
}

// The operating field: rotational speeds of the tip-speed ratios lambda -8 (at least 0.1) and
// lambda +8 at the design wind speed, each curve over the tip-speed ratios of those speeds at
// its own wind speed.
[[gnu::noinline]] double Betriebsfeld(CBerechneRad& rad, Kurvenfunktion wert) {
    RadDaten& daten = *rad.m_Daten;
    const double lambda = daten.m_Schnellaufzahl;
    const double nUnten = rad.Drehzahl(lambda - 8 > 0 ? lambda - 8 : 0.1);
    const double nOben = rad.Drehzahl(lambda + 8);
    const double auslegung = daten.m_Windgeschwindigkeit;
    double summe = 0;
    for (double v : {12.0, 10.0, 8.0, 6.0, 4.0}) {
        daten.m_Windgeschwindigkeit = v;
        summe += Kurve(rad, wert, rad.Schnellaufzahl(nUnten), rad.Schnellaufzahl(nOben));
    }
    daten.m_Windgeschwindigkeit = auslegung;
    return summe;
}

template <double (*Lauf)(CBerechneRad&, Kurvenfunktion)>
void Messe(benchmark::State& state, Kurvenfunktion wert) {
    Pruefstand& p = Pruefstand::Der();
    if (!p.Bereit()) {
        state.SkipWithError("windrad500.rvk nicht berechenbar");
        return;
    }
    CBerechneRad& rad = *p.rad;
    std::int64_t vorher = rad.m_Auswertungen;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Lauf(rad, wert));
    }
    state.counters["Auswertungen"] = benchmark::Counter(
        static_cast<double>(rad.m_Auswertungen - vorher), benchmark::Counter::kAvgIterations);
}

void CpKurveSchlicht(benchmark::State& state) {
    Messe<CpKurve>(state, Blattsummen::Schlicht::Leistungsbeiwert);
}
void CpKurveSchnell(benchmark::State& state) {
    Messe<CpKurve>(state, Blattsummen::Leistungsbeiwert);
}
void BetriebsfeldSchlicht(benchmark::State& state) {
    Messe<Betriebsfeld>(state, Blattsummen::Schlicht::LeistungKW);
}
void BetriebsfeldSchnell(benchmark::State& state) {
    Messe<Betriebsfeld>(state, Blattsummen::LeistungKW);
}

} // namespace

BENCHMARK(CpKurveSchlicht)->Unit(benchmark::kMillisecond);
BENCHMARK(CpKurveSchnell)->Unit(benchmark::kMillisecond);
BENCHMARK(BetriebsfeldSchlicht)->Unit(benchmark::kMillisecond);
BENCHMARK(BetriebsfeldSchnell)->Unit(benchmark::kMillisecond);
// One curve exactly, for instruction counts under valgrind --tool=callgrind.
BENCHMARK(CpKurveSchlicht)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(CpKurveSchnell)->Unit(benchmark::kMillisecond)->Iterations(1);
