#include "engine/Radfabrik.h"

#include "doc/RuvekDoc.h"
#include "engine/BerechneRadEinf.h"

std::unique_ptr<CBerechneRad> ErzeugeRad(const Radumgebung& umgebung, bool* zurueckgefallen) {
    if (zurueckgefallen != nullptr) {
        *zurueckgefallen = false;
    }
    RadDaten& daten = umgebung.m_Dokument->m_Daten;
    const std::optional<Fluegelmethode> methode = MethodeAus(daten.m_Methode);
    if (!methode) {
        return nullptr;
    }
    switch (*methode) {
    case Fluegelmethode::Optimal:
        return std::make_unique<CBerechneRad>(umgebung);
    case Fluegelmethode::Vereinfacht1:
        return std::make_unique<CBerechneRadEinf1>(umgebung);
    case Fluegelmethode::Vereinfacht2:
        return std::make_unique<CBerechneRadEinf2>(umgebung);
    case Fluegelmethode::Vereinfacht3:
        return std::make_unique<CBerechneRadEinf3>(umgebung);
    case Fluegelmethode::Vereinfacht4:
        return std::make_unique<CBerechneRadEinf4>(umgebung);
    case Fluegelmethode::Vereinfacht5:
        break;
    }
    auto rad = std::make_unique<CBerechneRadEinf5>(umgebung);
    if (!rad->Methode5Zurueckgefallen()) {
        return rad;
    }
    // The profile has no lift polar: from now on the blade is the optimal one.
    rad.reset();
    daten.m_Methode = Gespeichert(Fluegelmethode::Optimal);
    if (zurueckgefallen != nullptr) {
        *zurueckgefallen = true;
    }
    umgebung.m_Dokument->MeldeAenderung(Datenaenderung::Methode5Zurueckgefallen);
    return std::make_unique<CBerechneRad>(umgebung);
}

Radbau BaueRad(const Radumgebung& umgebung) {
    Radbau bau;
    bau.m_Rad = ErzeugeRad(umgebung, &bau.m_Zurueckgefallen);
    if (!bau.m_Rad) {
        bau.m_KeinFluegel = true;
        bau.m_Grund = kKeineFluegelform;
    } else if (!bau.m_Rad->IstGueltig()) {
        bau.m_Grund = bau.m_Rad->m_Ungueltig;
        bau.m_Rad.reset();
    }
    return bau;
}
