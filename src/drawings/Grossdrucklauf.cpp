#include "drawings/Grossdrucklauf.h"

#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"

namespace {

constexpr int kFertig = -1;

} // namespace

Grossdruckbericht DruckeGrossdruck(const Grossdruckseite& neueSeite, int hoechstSeiten) {
    Grossdruckbericht bericht;
    int oben = 1;
    int unten = 1;
    while (oben != kFertig || unten != kFertig) {
        if (bericht.m_Seiten >= hoechstSeiten) {
            bericht.m_Ende = Grossdruckende::Seitengrenze;
            return bericht;
        }
        std::unique_ptr<CBerechneRad> rad = neueSeite(bericht.m_Seiten + 1);
        if (!rad) {
            bericht.m_Ende = Grossdruckende::KeineSeite;
            return bericht;
        }
        RadDaten& daten = *rad->m_Daten;
        daten.m_GrossdruckOben = oben;
        daten.m_GrossdruckUnten = unten;
        if (rad->IstGueltig() == 0) {
            bericht.m_Ende = Grossdruckende::Ungueltig;
            return bericht;
        }
        rad->ZeichneGrossdruck();
        ++bericht.m_Seiten;
        oben = daten.m_GrossdruckWeiterOben;
        unten = daten.m_GrossdruckWeiterUnten;
        daten.m_GrossdruckOben = oben;
        daten.m_GrossdruckUnten = unten;
    }
    bericht.m_Ende = Grossdruckende::Fertig;
    return bericht;
}
