// Opening the data sheet as the command does: the dialog built from the record, shown and
// painted once, then closed again.

#include "app/Datenblattdialog.h"
#include "doc/Datenblattwerte.h"
#include "doc/RadDaten.h"

#include "QtAnwendung.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {

void DatenblattOeffnen(benchmark::State& state) {
    SichereBenchAnwendung();
    RadDaten daten = StandardRadDaten();
    for (auto _ : state) {
        CDatenblatt dialog(DatenblattAusRadDaten(daten), std::string());
        dialog.show();
        dialog.repaint();
        QApplication::processEvents();
        dialog.close();
    }
}
BENCHMARK(DatenblattOeffnen)->Unit(benchmark::kMillisecond);

} // namespace
