// Each display drawn on the recording surface as a document window paints it (a chart's curves
// computed before the paint, then the engine built, the drawing run, the engine destroyed), and
// the complete print of the 500 W example into a PDF.

#include "doc/RuvekDoc.h"
#include "drawings/Anzeige.h"
#include "drawings/Komplettdruck.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Programmlauf.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/SkriptMeldungen.h"
#include "platform/qt/Seitenausgabe.h"
#include "view/Ansichtslogik.h"

#include "QtAnwendung.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// The example design with its profile, opened from the examples folder.
struct Beispiel {
    Beispiel() {
        fs::current_path(RUVEK_BEISPIELE);
        m_Gut = m_Dokument.DateiOeffnen("windrad500.rvk");
    }
    CSkriptMeldungen m_Meldungen;
    CRuvekDoc m_Dokument;
    Programmlauf m_Lauf;
    CAnsichtslogik m_Ansicht{m_Dokument, m_Lauf};
    bool m_Gut = false;

    void Zeige(int anzeige, int massstabsart) { m_Ansicht.Stelle(anzeige, massstabsart); }
};

void Anzeige(benchmark::State& state) {
    Beispiel b;
    if (!b.m_Gut) {
        state.SkipWithError("windrad500.rvk nicht lesbar");
        return;
    }
    int anzeige = static_cast<int>(state.range(0));
    std::size_t aufrufe = 0;
    for (auto _ : state) {
        b.m_Dokument.m_Daten.m_GrossdruckOben = 1;
        b.m_Dokument.m_Daten.m_GrossdruckUnten = 1;
        // Every chart command recomputes its curves (the interval dialog sets the flag).
        b.m_Dokument.m_Daten.m_NeuBerechnen = 1;
        auto dc = CAufzeichnungsDC::Bildschirm();
        b.Zeige(anzeige, MassstabsartFuer(anzeige));
        if (b.m_Ansicht.BrauchtVorbereitung()) {
            b.m_Ansicht.BereiteVor(Geraet{});
        }
        b.m_Ansicht.Male(dc);
        aufrufe = dc.Aufrufe().size();
        benchmark::DoNotOptimize(aufrufe);
    }
    state.counters["Zeichenbefehle"] = static_cast<double>(aufrufe);
}
BENCHMARK(Anzeige)
    ->ArgName("anzeige")
    ->Arg(kAnzeigeRad)
    ->Arg(kAnzeigeSchnitt)
    ->Arg(kAnzeigeGrossdruck)
    ->Arg(kAnzeigeFluegel)
    ->Arg(kAnzeigeCp)
    ->Arg(kAnzeigeCm)
    ->Arg(kAnzeigeCs)
    ->Arg(kAnzeigeAuftrieb)
    ->Arg(kAnzeigeBetrieb)
    ->Arg(kAnzeigeWiderstand)
    ->Unit(benchmark::kMicrosecond);

void KomplettdruckPdf(benchmark::State& state) {
    Beispiel b;
    if (!b.m_Gut) {
        state.SkipWithError("windrad500.rvk nicht lesbar");
        return;
    }
    SichereBenchAnwendung();
    std::string pfad =
        (fs::temp_directory_path() / ("ruvek-bench-" + std::to_string(getpid()) + ".pdf")).string();
    std::string grund;
    std::size_t anzahl = 0;
    for (auto _ : state) {
        auto seiten = KomplettdruckSeiten(b.m_Dokument.m_Daten, grund);
        anzahl = seiten.size();
        CPdfAusgabe pdf(pfad, Ausgabeschutz{{}, true});
        for (const Druckseite& s : seiten) {
            if (s.m_Anzeige == kAnzeigeSchnitt) {
                b.m_Dokument.m_Daten.m_SchnittPosition = s.m_SchnittPosition;
            }
            b.Zeige(s.m_Anzeige, s.m_Massstabsart);
            pdf.Seite([&](CDC& dc) { b.m_Ansicht.Male(dc); });
        }
        if (!pdf.Beende()) {
            state.SkipWithError("PDF nicht geschrieben");
            break;
        }
    }
    fs::remove(pfad);
    state.counters["Seiten"] = static_cast<double>(anzahl);
}
BENCHMARK(KomplettdruckPdf)->Unit(benchmark::kMillisecond);

} // namespace
