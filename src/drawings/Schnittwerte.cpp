/*
 * Decides whether a blade section can be drawn and puts the reason for a refusal into words. The
 * checks run from cheap to costly, record values first and then the engine's profile and blade,
 * and the first defect found is the one reported. The resulting Schnittmangel is the only link to
 * the two text functions, which keep no state.
 */
#include "drawings/Schnittwerte.h"

#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"

#include <cmath>

bool IstSchnittlageBrauchbar(double lage) {
    return lage >= kKleinsteSchnittlage && lage <= kGroessteSchnittlage; // false for NaN
}

// Both bounds are accepted, so 99.99 passes and 100 does not. NaN fails the comparisons and is
// refused.
bool IstMassstabBrauchbar(double massstab) {
    return massstab >= kKleinsterMassstab && massstab <= kGroessterMassstab;
}

Schnittmangel PruefeSchnittwerte(const RadDaten& daten) {
    if (!IstSchnittlageBrauchbar(daten.m_SchnittPosition)) {
        return Schnittmangel::Lage;
    }
    if (!IstMassstabBrauchbar(daten.m_Massstab)) {
        return Schnittmangel::Massstab;
    }
    return Schnittmangel::Keiner;
}

Schnittmangel PruefeSchnitt(CBerechneRad& rad) {
    const Schnittmangel werte = PruefeSchnittwerte(*rad.m_Daten);
    if (werte != Schnittmangel::Keiner) {
        return werte;
    }
    // Tested before the general case below, which takes every other nonzero value as an unusable
    // profile.
    if (rad.m_Ersatzprofil == kProfilFehlt) {
        return Schnittmangel::ProfilFehlt;
    }
    if (rad.m_Ersatzprofil != 0) {
        return Schnittmangel::ProfilUnbrauchbar;
    }
    // The position is at most 1 here, so r stays between the axis and the tip: 0.5 with a radius
    // of 5000 units gives 2500.
    const double r = rad.m_Daten->m_SchnittPosition * rad.m_Radius;
    if (!std::isfinite(rad.Fluegeltiefe(r, 0)) || !std::isfinite(rad.Einbauwinkel(r))) {
        return Schnittmangel::Fluegel;
    }
    return Schnittmangel::Keiner;
}

// Without a default label, Keiner ends in two empty strings, so the pointers are never null.
Schnittvermerk VermerkFuer(Schnittmangel mangel) {
    switch (mangel) {
    case Schnittmangel::Keiner:
        break;
    case Schnittmangel::Lage:
        return {"Schnitt nicht gezeichnet:", "Schnittlage unbrauchbar"};
    case Schnittmangel::Massstab:
        return {"Schnitt nicht gezeichnet:", "Maßstab unbrauchbar"};
    case Schnittmangel::ProfilFehlt:
        return {"Profildatei fehlt:", "kein Profil gezeichnet"};
    case Schnittmangel::ProfilUnbrauchbar:
        return {"Profildatei unbrauchbar:", "kein Profil gezeichnet"};
    case Schnittmangel::Fluegel:
        return {"Schnitt nicht gezeichnet:", "Flügel hier unbrauchbar"};
    }
    return {"", ""};
}

std::string MangelText(Schnittmangel mangel) {
    switch (mangel) {
    case Schnittmangel::Keiner:
        break;
    case Schnittmangel::Lage:
        return "Die Lage des Schnittes (r/R) muss zwischen 0 und 1 liegen.";
    case Schnittmangel::Massstab:
        return "Der Maßstab des Schnittes muss zwischen 1 : 0.01 und 1 : 99.99 liegen.";
    case Schnittmangel::ProfilFehlt:
        return "Die Profildatei fehlt: es gibt kein Profil zu zeichnen.";
    case Schnittmangel::ProfilUnbrauchbar:
        return "Die Profildatei ist unbrauchbar: es gibt kein Profil zu zeichnen.";
    case Schnittmangel::Fluegel:
        return "Der Flügel hat an dieser Stelle keine brauchbare Tiefe oder keinen brauchbaren "
               "Einbauwinkel.";
    }
    return {};
}
