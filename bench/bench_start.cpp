// The start picture as the splash window draws it when the program starts: the rotor's front
// view sized by the engine and drawn through the Qt surface, with sky, tower and name, at the
// pixel ratios of a normal and of a high-density screen.

#include "app/Startbild.h"

#include "QtAnwendung.h"

#include <benchmark/benchmark.h>

namespace {

void StartbildZeichnen(benchmark::State& state) {
    SichereBenchAnwendung();
    const auto verhaeltnis = static_cast<qreal>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Startbild(verhaeltnis));
    }
}
BENCHMARK(StartbildZeichnen)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

} // namespace
