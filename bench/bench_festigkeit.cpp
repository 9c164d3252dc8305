// The strength check of one design, as the strength page computes it before its paint: the
// sections of every station, the runaway search, the three load cases and the natural
// frequencies. Once on the engine of the benchmark run, and once with the engine built as well
// (what the command line does per call, without reading the file).

#include "Pruefstand.h"
#include "festigkeit/Festigkeit.h"

#include <benchmark/benchmark.h>

namespace {

void Festigkeitsnachweis(benchmark::State& state) {
    Pruefstand& p = Pruefstand::Der();
    if (!p.Bereit()) {
        state.SkipWithError("windrad500.rvk nicht berechenbar");
        return;
    }
    const Festigkeitsvorgaben v = StandardFestigkeitsvorgaben();
    for (auto _ : state) {
        static_cast<void>(_);
        benchmark::DoNotOptimize(BerechneFestigkeit(*p.rad, v).m_EigenSchlag);
    }
}

void FestigkeitsnachweisMitEngine(benchmark::State& state) {
    Pruefstand& p = Pruefstand::Der();
    if (!p.Bereit()) {
        state.SkipWithError("windrad500.rvk nicht berechenbar");
        return;
    }
    const Festigkeitsvorgaben v = StandardFestigkeitsvorgaben();
    for (auto _ : state) {
        static_cast<void>(_);
        CBerechneRad rad(
            Radumgebung{&p.dokument, &p.bildschirm, &p.speicher, &p.kurven, nullptr, 0, 1});
        benchmark::DoNotOptimize(BerechneFestigkeit(rad, v).m_EigenSchlag);
    }
}

} // namespace

BENCHMARK(Festigkeitsnachweis)->Unit(benchmark::kMillisecond);
BENCHMARK(FestigkeitsnachweisMitEngine)->Unit(benchmark::kMillisecond);
