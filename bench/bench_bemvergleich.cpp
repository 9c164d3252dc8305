// The blade-element-momentum cross-check's Cp curve: 51 tip-speed ratios over the automatic range
// of the Cp chart (design tip-speed ratio -5, at least 1, to +5), each solving all kBemStreifen
// stations. Sampling the blade is part of every curve, as in ruvek-cli. The design is
// examples/windrad500.rvk with NACA 4412.

#include "engine/Bemvergleich.h"

#include "Pruefstand.h"
#include "doc/RadDaten.h"

#include <benchmark/benchmark.h>

namespace {

[[gnu::noinline]] double BemCpKurve(CBerechneRad& rad) {
    const CBemvergleich bem(rad);
    const double lambda = rad.m_Daten->m_Schnellaufzahl;
    const double xmin = lambda - 5 > 0 ? lambda - 5 : 1;
    const double xmax = lambda + 5;
    const double schritt = (xmax - xmin) / 50;
    double summe = 0;
    int punkte = 0;
    for (double x = xmin; x <= xmax && punkte < 51; x += schritt, ++punkte) {
        const Bemwert w = bem.Kennwerte(x);
        summe += w.berechenbar ? w.cp : 1;
    }
    return summe;
}

void BemCpKurve(benchmark::State& state) {
    Pruefstand& p = Pruefstand::Der();
    if (!p.Bereit()) {
        state.SkipWithError("windrad500.rvk nicht berechenbar");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(BemCpKurve(*p.rad));
    }
}

} // namespace

BENCHMARK(BemCpKurve)->Unit(benchmark::kMillisecond);
