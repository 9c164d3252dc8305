// A repaint of each display in a 1600 x 1000 window at 96 dpi, as the document window paints
// it: an image the size of the window, the page scrolled to its top, the engine built, every
// call drawn on the Qt surface, the engine destroyed. Charts draw their stored curves (computed
// once before the loop), as every repaint after the first does.

#include "doc/RuvekDoc.h"
#include "drawings/Anzeige.h"
#include "engine/Programmlauf.h"
#include "platform/SkriptMeldungen.h"
#include "platform/qt/QtDC.h"
#include "platform/qt/Seitenausgabe.h"
#include "view/Ansichtslogik.h"

#include "QtAnwendung.h"

#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <filesystem>

namespace {

constexpr int kBreite = 1600;
constexpr int kHoehe = 1000;
// 96 dpi in dots per metre.
constexpr int kPunkteJeMeter = 3780;

void Fensteranzeige(benchmark::State& state) {
    SichereBenchAnwendung();
    std::filesystem::current_path(RUVEK_BEISPIELE);
    CSkriptMeldungen meldungen;
    Programmlauf lauf;
    CRuvekDoc dokument;
    if (!dokument.DateiOeffnen("windrad500.rvk")) {
        state.SkipWithError("windrad500.rvk nicht lesbar");
        return;
    }
    CAnsichtslogik ansicht(dokument, lauf);
    const int anzeige = static_cast<int>(state.range(0));
    ansicht.Stelle(anzeige, MassstabsartFuer(anzeige));
    dokument.m_Daten.m_GrossdruckOben = 1;
    dokument.m_Daten.m_GrossdruckUnten = 1;
    if (ansicht.BrauchtVorbereitung()) {
        ansicht.BereiteVor(Geraet{});
    }
    QImage bild(kBreite, kHoehe, QImage::Format_ARGB32_Premultiplied);
    bild.setDotsPerMeterX(kPunkteJeMeter);
    bild.setDotsPerMeterY(kPunkteJeMeter);
    for (auto _ : state) {
        QPainter maler(&bild);
        maler.fillRect(bild.rect(), Qt::white);
        CQtDC dc(maler, QtGeraet{});
        const Malbericht bericht = ansicht.Male(dc);
        benchmark::DoNotOptimize(bericht);
    }
    if (ansicht.Anzeige() != anzeige) {
        state.SkipWithError("Anzeige fiel zurück");
    }
}
BENCHMARK(Fensteranzeige)
    ->ArgName("anzeige")
    ->DenseRange(kAnzeigeRad, kAnzeigeWiderstand)
    ->Unit(benchmark::kMillisecond);

} // namespace
