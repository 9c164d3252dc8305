// The operating-point solver, the hot path of every characteristic curve: one strip (lift and
// drag part at the same arguments) and the 51 x 51 stations of a curve, each through the plain
// operations (Auftriebsanteil, then Widerstandsanteil, each with its own search) and through
// CStreifenloeser (one shared search). The counter Auswertungen is the number of residual
// evaluations per iteration. The design is examples/windrad500.rvk with NACA 4412.

#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Streifenloeser.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/SkriptMeldungen.h"

#include "Pruefstand.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <memory>

namespace {

// The stations of a curve: tip-speed ratios 0.5 to 2 lambda, radii from the hub to the tip.
// Not inlined, so that callgrind can count it alone (--toggle-collect=*Durchlauf*).
template <class Streifen> [[gnu::noinline]] double Durchlauf(CBerechneRad& rad, Streifen streifen) {
    const double lambda = rad.m_Daten->m_Schnellaufzahl;
    const double R = rad.m_Radius;
    const double nabe = rad.m_Daten->m_Nabe * R;
    const double b = (R - nabe) / 50;
    double summe = 0;
    for (int i = 0; i <= 50; ++i) {
        double l = 0.5 + i * (2 * lambda - 0.5) / 50;
        for (int j = 0; j <= 50; ++j) {
            summe += streifen(l, nabe + j * (R - nabe) / 50, b);
        }
    }
    return summe;
}

double Schlicht(CBerechneRad& rad, double l, double r, double b) {
    double phi1 = 0;
    double phi2 = 0;
    double auftrieb = rad.Auftriebsanteil(&phi1, l, r, b);
    double widerstand = rad.Widerstandsanteil(&phi2, l, r, b);
    return auftrieb - widerstand + phi1 + phi2;
}

double Schnell(CStreifenloeser& loeser, double l, double r, double b) {
    Streifenergebnis e = loeser.Streifen(l, r, b);
    return e.m_Auftrieb - e.m_Widerstand + 2 * e.m_Winkel;
}

void ZaehleAuswertungen(benchmark::State& state, std::int64_t auswertungen) {
    state.counters["Auswertungen"] =
        benchmark::Counter(static_cast<double>(auswertungen), benchmark::Counter::kAvgIterations);
}

// One strip at the design tip-speed ratio, at 0.7 of the radius.
void StreifenSchlicht(benchmark::State& state) {
    Pruefstand& p = Pruefstand::Der();
    if (!p.Bereit()) {
        state.SkipWithError("windrad500.rvk nicht berechenbar");
        return;
    }
    CBerechneRad& rad = *p.rad;
    const double l = rad.m_Daten->m_Schnellaufzahl;
    const double r = 0.7 * rad.m_Radius;
    std::int64_t vorher = rad.m_Auswertungen;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Schlicht(rad, l, r, 10));
    }
    ZaehleAuswertungen(state, rad.m_Auswertungen - vorher);
}

void StreifenSchnell(benchmark::State& state) {
    Pruefstand& p = Pruefstand::Der();
    if (!p.Bereit()) {
        state.SkipWithError("windrad500.rvk nicht berechenbar");
        return;
    }
    CBerechneRad& rad = *p.rad;
    CStreifenloeser loeser(rad);
    const double l = rad.m_Daten->m_Schnellaufzahl;
    const double r = 0.7 * rad.m_Radius;
    std::int64_t vorher = rad.m_Auswertungen;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Schnell(loeser, l, r, 10));
    }
    ZaehleAuswertungen(state, rad.m_Auswertungen - vorher);
}

// The 51 x 51 stations of one Cp curve.
void KurveSchlicht(benchmark::State& state) {
    Pruefstand& p = Pruefstand::Der();
    if (!p.Bereit()) {
        state.SkipWithError("windrad500.rvk nicht berechenbar");
        return;
    }
    CBerechneRad& rad = *p.rad;
    std::int64_t vorher = rad.m_Auswertungen;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Durchlauf(
            rad, [&rad](double l, double r, double b) { return Schlicht(rad, l, r, b); }));
    }
    ZaehleAuswertungen(state, rad.m_Auswertungen - vorher);
}

void KurveSchnell(benchmark::State& state) {
    Pruefstand& p = Pruefstand::Der();
    if (!p.Bereit()) {
        state.SkipWithError("windrad500.rvk nicht berechenbar");
        return;
    }
    CBerechneRad& rad = *p.rad;
    CStreifenloeser loeser(rad);
    std::int64_t vorher = rad.m_Auswertungen;
    for (auto _ : state) {
        benchmark::DoNotOptimize(Durchlauf(
            rad, [&loeser](double l, double r, double b) { return Schnell(loeser, l, r, b); }));
    }
    ZaehleAuswertungen(state, rad.m_Auswertungen - vorher);
}

} // namespace

BENCHMARK(StreifenSchlicht);
BENCHMARK(StreifenSchnell);
BENCHMARK(KurveSchlicht)->Unit(benchmark::kMillisecond);
BENCHMARK(KurveSchnell)->Unit(benchmark::kMillisecond);
// One curve exactly, for instruction counts under valgrind --tool=callgrind.
BENCHMARK(KurveSchlicht)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(KurveSchnell)->Unit(benchmark::kMillisecond)->Iterations(1);
