// Building the design engine, as every paint and printed page does: the profile is already in
// the view's cache, so this measures the tables, the sizing and the power-coefficient sum.

#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/SkriptMeldungen.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A symmetric 12 % thick section with 60 points per contour and 31-point polars from -15 to
// 15 degrees.
std::string Profiltext() {
    std::string text = "a=60 b=60 c=31 d=31\n";
    char zeile[64];
    for (int seite : {1, -1}) {
        for (int k = 0; k < 60; ++k) {
            double x = 0.5 * (1 - std::cos(3.14159265 * k / 59));
            double y = 0.6 * (0.2969 * std::sqrt(x) - 0.126 * x - 0.3516 * x * x +
                              0.2843 * x * x * x - 0.1015 * x * x * x * x);
            std::snprintf(zeile, sizeof zeile, "%.6f %.6f\n", x, seite * y);
            text += zeile;
        }
    }
    for (int k = 0; k <= 30; ++k) {
        double alpha = -15 + k;
        std::snprintf(zeile, sizeof zeile, "%.1f %.4f\n", alpha, 0.1 * alpha);
        text += zeile;
    }
    for (int k = 0; k <= 30; ++k) {
        double alpha = -15 + k;
        std::snprintf(zeile, sizeof zeile, "%.1f %.5f\n", alpha, 0.008 + 0.0001 * alpha * alpha);
        text += zeile;
    }
    return text;
}

void EngineAusDemCache(benchmark::State& state) {
    std::string verzeichnis = (fs::temp_directory_path() / "ruvek-bench-XXXXXX").string();
    if (mkdtemp(verzeichnis.data()) == nullptr) {
        state.SkipWithError("kein temporäres Verzeichnis");
        return;
    }
    std::string pfad = verzeichnis + "/profil60.pro";
    std::ofstream(pfad) << Profiltext();

    CSkriptMeldungen meldungen;
    CRuvekDoc dokument;
    dokument.OnNewDocument();
    RadDaten& d = dokument.m_Daten;
    d.m_Leistung = 500;
    d.m_AnzahlFluegel = 3;
    d.m_Schnellaufzahl = 6;
    d.m_Windgeschwindigkeit = 8;
    d.m_Wirkungsgrad = 0.5;
    d.m_Anstellwinkel = 5;
    d.m_Auftriebsbeiwert = 1;
    d.m_Gleitzahl = 60;
    d.m_Nabe = 0.1;
    d.m_Methode = 1;
    std::memset(d.m_ProfilDatei, 0, sizeof d.m_ProfilDatei);
    std::memcpy(d.m_ProfilDatei, pfad.data(), std::min(pfad.size(), sizeof d.m_ProfilDatei - 1));

    ProfilSpeicher speicher;
    Kurvenhalter kurven;
    CAufzeichnungsDC dc = CAufzeichnungsDC::Bildschirm();
    {
        // Fills the cache and checks that the profile and the design are what is meant.
        CBerechneRad rad({&dokument, &dc, &speicher, &kurven, nullptr, 0, 1});
        if (rad.IstGueltig() == 0 || rad.m_AnzahlKontur1 != 60 || rad.m_AnzahlAuftrieb != 31 ||
            !meldungen.Texte().empty()) {
            state.SkipWithError("Profil oder Entwurf unbrauchbar");
        }
    }
    for (auto _ : state) {
        CBerechneRad rad({&dokument, &dc, &speicher, &kurven, nullptr, 0, 1});
        benchmark::DoNotOptimize(rad.m_Leistungsbeiwert);
    }
    fs::remove_all(verzeichnis);
}

BENCHMARK(EngineAusDemCache);

} // namespace
