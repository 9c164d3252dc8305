// The yield of one design and a design study. The power curve with its annual energy is what
// every row of a study computes (the highest power coefficient, the 49 bins, the bins summed
// over a Rayleigh distribution); the study of 10,000 variants of the 500 W example (100
// tip-speed ratios times 100 hub ratios) runs through ruvek-cli's own command, on one thread
// and on every core, so the difference is the threads' speed-up.

#include "Pruefstand.h"
#include "cli/Befehle.h"
#include "ertrag/Entwurfsertrag.h"
#include "ertrag/Ertragsuebersicht.h"
#include "ertrag/Fluegelvergleich.h"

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

// What the annual-energy page computes before its paint: both power curves and eight annual
// energies.
void Jahresertragsseite(benchmark::State& state) {
    Pruefstand& p = Pruefstand::Der();
    if (!p.Bereit()) {
        state.SkipWithError("windrad500.rvk nicht berechenbar");
        return;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(BerechneErtragsuebersicht(*p.rad).m_Stufen.size());
    }
}

// What the blade-comparison page computes before its paint: six engines, each with its Cp
// curve, highest Cp, power curve and annual energy.
void Fluegelvergleichsseite(benchmark::State& state) {
    Pruefstand& p = Pruefstand::Der();
    std::string grund;
    const std::optional<Windverteilung> wind = Windverteilung::Rayleigh(5, grund);
    if (!p.Bereit() || !wind) {
        state.SkipWithError("windrad500.rvk nicht berechenbar");
        return;
    }
    const Radumgebung umgebung{&p.dokument, &p.bildschirm, &p.speicher, &p.kurven, nullptr, 0, 1};
    for (auto _ : state) {
        benchmark::DoNotOptimize(VergleicheFluegel(umgebung, Betriebsart::Variabel, *wind).size());
    }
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
BENCHMARK(Jahresertragsseite)->Unit(benchmark::kMillisecond);
BENCHMARK(Fluegelvergleichsseite)->Unit(benchmark::kMillisecond);
BENCHMARK(Studie10000)
    ->Arg(1)
    ->Arg(AlleKerne())
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1);
