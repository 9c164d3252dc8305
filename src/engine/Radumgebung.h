#pragma once

// What an engine is built from and borrows for its one paint or printed page: the document with
// its record, the surface, the view's profile cache and curve buffers, the program run's values,
// and how the drawing is asked for.

#include "engine/Kurvenpunkt.h"

class CDC;
class CRuvekDoc;
class ProfilSpeicher;
struct Programmlauf;

// Massstabsart: 1 rotor view, 2 blade view, 3 true size.
enum Massstabsart : int {
    kMassstabRad = 1,
    kMassstabFluegel = 2,
    kMassstabWahreGroesse = 3,
};

struct Radumgebung {
    CRuvekDoc* m_Dokument = nullptr;
    CDC* m_pDC = nullptr;
    ProfilSpeicher* m_Speicher = nullptr;
    Kurvenhalter* m_Kurven = nullptr;
    Programmlauf* m_Lauf = nullptr;
    int m_Projektion = 0; // 1 projection, 0 development of the blade
    int m_Massstabsart = kMassstabRad;
};
