#pragma once

// The example design (500 W, 3 blades, tip-speed ratio 6, NACA 4412) as a paint builds it, kept
// for the whole benchmark run.

#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/SkriptMeldungen.h"

#include <filesystem>
#include <memory>

struct Pruefstand {
    CSkriptMeldungen meldungen;
    CRuvekDoc dokument;
    ProfilSpeicher speicher;
    Kurvenhalter kurven;
    CAufzeichnungsDC bildschirm = CAufzeichnungsDC::Bildschirm();
    std::unique_ptr<CBerechneRad> rad;

    Pruefstand() {
        // The design names its profile relative to the examples folder.
        std::filesystem::path vorher = std::filesystem::current_path();
        std::filesystem::current_path(RUVEK_BEISPIELE);
        if (dokument.DateiOeffnen("windrad500.rvk")) {
            rad = std::make_unique<CBerechneRad>(
                Radumgebung{&dokument, &bildschirm, &speicher, &kurven, nullptr, 0, 1});
        }
        std::filesystem::current_path(vorher);
    }

    static Pruefstand& Der() {
        static Pruefstand stand;
        return stand;
    }
    [[nodiscard]] bool Bereit() const { return rad != nullptr && rad->IstGueltig() != 0; }
};
