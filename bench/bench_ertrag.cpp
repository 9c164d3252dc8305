// The yield of one design and a design study. The power curve with its annual energy is what
// every row of a study computes (the highest power coefficient, the 49 bins, the bins summed
// over a Rayleigh distribution); the study of 10,000 variants of the 500 W example (100
// tip-speed ratios times 100 hub ratios) runs through ruvek-cli's own command, on one thread
// and on every core, so the difference is the threads' speed-up.

#include "Pruefstand.h"
#include "cli/Befehle.h"
#include "ertrag/Entwurfsertrag.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

void Entwurfsertrag500(benchmark::State& state, Betriebsart art) {
    Pruefstand& p = Pruefstand::Der();
    std::string grund;
    const std::optional<Windverteilung> wind = Windverteilung::Rayleigh(5, grund);
    if (!p.Bereit() || !wind) {
        state.SkipWithError("windrad500.rvk nicht berechenbar");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(BerechneEntwurfsertrag(*p.rad, art, *wind).m_Ertrag.m_Energie);
    }
}

void LeistungskurveUndJahresertragFest(benchmark::State& state) {
    Entwurfsertrag500(state, Betriebsart::Fest);
}

void LeistungskurveUndJahresertragVariabel(benchmark::State& state) {
    Entwurfsertrag500(state, Betriebsart::Variabel);
}

void Studie10000(benchmark::State& state) {
    const auto kerne = static_cast<int>(state.range(0));
    const std::string ausgabe =
        (std::filesystem::temp_directory_path() / "ruvek-bench-studie.csv").string();
    const std::vector<std::string> args = {
        "studie",     std::string(RUVEK_BEISPIELE) + "/windrad500.rvk",
        "--variiere", "Schnellaufzahl=4:8.95:0.05",
        "--variiere", "Nabe=0.05:0.248:0.002",
        "--kerne",    std::to_string(kerne),
        "-o",         ausgabe};
    for (auto _ : state) {
        std::string aus;
        std::string fehler;
        if (RuvekCli(args, aus, fehler) != kErfolg) {
            state.SkipWithError(fehler.c_str());
            break;
        }
    }
    state.SetItemsProcessed(state.iterations() * 10000);
    std::filesystem::remove(ausgabe);
}

int AlleKerne() {
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

} // namespace

BENCHMARK(LeistungskurveUndJahresertragFest)->Unit(benchmark::kMillisecond);
BENCHMARK(LeistungskurveUndJahresertragVariabel)->Unit(benchmark::kMillisecond);
BENCHMARK(Studie10000)
    ->Arg(1)
    ->Arg(AlleKerne())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
