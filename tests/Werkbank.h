#pragma once

// The view's state that the engine and chart tests build their engines from.

#include "Testhilfen.h"
#include "doc/RadDaten.h"
#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Programmlauf.h"
#include "engine/Radfabrik.h"
#include "engine/Radumgebung.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/SkriptMeldungen.h"

#include <memory>

namespace testhilfen {

// What the view hands to every engine: the message handler (a script here, installed before
// anything can report), the document, the profile cache, the curve buffers, the program run and
// the screen surface. The record is a fresh document's; each test file's bench sets its own.
struct Werkbank {
    CSkriptMeldungen meldungen;
    CRuvekDoc dokument;
    ProfilSpeicher speicher;
    Kurvenhalter kurven;
    Programmlauf lauf;
    CAufzeichnungsDC bildschirm = CAufzeichnungsDC::Bildschirm();

    RadDaten& Daten() { return dokument.m_Daten; }

    // Opens an example design; it names its profile relative to the examples folder.
    bool OeffneBeispiel(const char* datei) {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        return dokument.DateiOeffnen(datei);
    }

    // What an engine of scale kind massstabsart borrows, drawing on dc (without one on the
    // screen surface).
    Radumgebung Umgebung(int massstabsart = kMassstabRad, CDC* dc = nullptr, int projektion = 0) {
        return {
            &dokument,   dc != nullptr ? dc : &bildschirm, &speicher, &kurven, &lauf, projektion,
            massstabsart};
    }

    // The engine of the record's blade method, made by the factory as the view makes it, in the
    // examples folder (a relative profile name is found there).
    std::unique_ptr<CBerechneRad> ErzeugeInBeispielen(int massstabsart = kMassstabRad,
                                                      CDC* dc = nullptr, int projektion = 0) {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        return ErzeugeRad(Umgebung(massstabsart, dc, projektion));
    }

    // An engine of the class Rad (the optimal blade, or a test's own laws), built in the
    // examples folder.
    template <class Rad = CBerechneRad>
    std::unique_ptr<Rad> BaueInBeispielen(int massstabsart = kMassstabRad, CDC* dc = nullptr) {
        Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
        return std::make_unique<Rad>(Umgebung(massstabsart, dc));
    }
};

} // namespace testhilfen
