// The rotor on a generator: the power curve of the 500 W example on the example load line with
// its annual energy, as the generator mode of ertrag computes it (the rotor's Cp curve from the
// blade sums, the 49 operating points, both annual energies); the same for the battery model
// with the search for its best k; and the operating points with the annual energy alone, on a
// rotor curve computed once.

#include "Pruefstand.h"
#include "ertrag/Generatorbetrieb.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <string>

namespace {

std::optional<Generator> Beispielgenerator(bool batterie) {
    std::string grund;
    if (batterie) {
        return LiesBatteriemodell("batterie:U=24,k=0.12,R=0.6,eta=0.85", 0.8, grund);
    }
    return LiesGeneratordatei(std::string(RUVEK_BEISPIELE) + "/generator_pm700.csv", 0.8, grund);
}

void Generatorkurve(benchmark::State& state, bool batterie, bool mitRotor) {
    Pruefstand& p = Pruefstand::Der();
    std::string grund;
    const std::optional<Windverteilung> wind = Windverteilung::Rayleigh(5, grund);
    const std::optional<Generator> g = Beispielgenerator(batterie);
    if (!p.Bereit() || !wind || !g) {
        state.SkipWithError("Beispiel nicht berechenbar");
        return;
    }
    const CRotorkennlinie fest = CRotorkennlinie::Aus(*p.rad, Rotormodell::Eigen);
    while (state.KeepRunning()) {
        const CRotorkennlinie rotor =
            mitRotor ? CRotorkennlinie::Aus(*p.rad, Rotormodell::Eigen) : fest;
        benchmark::DoNotOptimize(
            BerechneGeneratorbetrieb(rotor, *g, *wind, 0.5, batterie).m_Ertrag.m_Energie);
    }
}

void GeneratorkennlinieMitJahresertrag(benchmark::State& state) {
    Generatorkurve(state, false, true);
}

void BatterieMitJahresertragUndVorschlag(benchmark::State& state) {
    Generatorkurve(state, true, true);
}

void BetriebspunkteUndJahresertrag(benchmark::State& state) {
    Generatorkurve(state, false, false);
}

} // namespace

BENCHMARK(GeneratorkennlinieMitJahresertrag)->Unit(benchmark::kMillisecond);
BENCHMARK(BatterieMitJahresertragUndVorschlag)->Unit(benchmark::kMillisecond);
BENCHMARK(BetriebspunkteUndJahresertrag)->Unit(benchmark::kMicrosecond);
