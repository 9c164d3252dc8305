#pragma once

// The one place that chooses the engine class by the record's blade method (m_Methode):
// 1 the optimal blade, 2 to 6 the simplified blades of methods 1 to 5.

#include "engine/BerechneRad.h"
#include "engine/Kurvenpunkt.h"

#include <memory>
#include <string>

// The engine of the document's method, with the arguments of the CBerechneRad constructor.
// Method 5 without a lift polar falls back to the optimal blade: the record's method becomes
// 1 and a CBerechneRad is built instead (the profile is cached, so its message comes once).
// Any method outside 1..6 builds nothing (nullptr): no blade has been chosen.
std::unique_ptr<CBerechneRad> ErzeugeRad(CRuvekDoc* dokument, CDC* pDC, ProfilSpeicher* speicher,
                                         int projektion, int massstabsart, Kurvenpunkt* kurve1,
                                         Kurvenpunkt* kurve2, Kurvenpunkt* kurve3,
                                         Kurvenpunkt* kurve4, Kurvenpunkt* kurve5);

// The same with the five buffers of a curve holder.
std::unique_ptr<CBerechneRad> ErzeugeRad(CRuvekDoc* dokument, CDC* pDC, ProfilSpeicher* speicher,
                                         int projektion, int massstabsart, Kurvenhalter& kurven);

// The blade as the texts name it: "optimal" for method 1, "vereinfacht(1)" to
// "vereinfacht(5)" for 2 to 6, empty for any other value.
std::string Fluegeltext(int methode);
