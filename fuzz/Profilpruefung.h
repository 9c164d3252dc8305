#pragma once

// Reads arbitrary bytes as a profile file and names the first table or lookup that is not
// finite or a count out of bounds. Shared by the fuzz target fuzz_profil and the regression
// test, so that a saved input is checked exactly as it was found.

#include "engine/ProfilSpeicher.h"
#include "engine/Profiltabellen.h"
#include "platform/SkriptMeldungen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace profilpruefung {

// The first failed check; later ones add nothing. The text is only put together for a failed
// check: the checks run millions of times.
class Befund {
public:
    void Pruefe(bool bedingung, const char* tabelle, const char* was, int stelle = -1) {
        if (!bedingung && m_Text.empty()) {
            m_Text = std::string(tabelle) + ": " + was;
            if (stelle >= 0) {
                m_Text += " bei Punkt " + std::to_string(stelle);
            }
        }
    }
    const std::string& Text() const { return m_Text; }

private:
    std::string m_Text;
};

inline void PruefeAnzahl(Befund& b, std::int32_t anzahl, const char* tabelle) {
    b.Pruefe(anzahl >= 0 && anzahl <= kMaxProfilpunkte, tabelle, "Anzahl ausserhalb", anzahl);
}

inline void PruefeWerte(Befund& b, const std::vector<double>& werte, const char* tabelle,
                        const char* was) {
    for (std::size_t k = 0; k < werte.size(); ++k) {
        b.Pruefe(std::isfinite(werte[k]), tabelle, was, static_cast<int>(k));
    }
}

inline void PruefeKonturtabellen(Befund& b, int anzahl, const Punkt* punkte, const char* name) {
    auto groesse = static_cast<std::size_t>(anzahl) + 1;
    std::vector<double> a(groesse), bb(groesse), c(groesse);
    Konturfit(anzahl, punkte, a.data(), bb.data(), c.data());
    PruefeWerte(b, a, name, "Tabelle A nicht endlich");
    PruefeWerte(b, bb, name, "Tabelle B nicht endlich");
    PruefeWerte(b, c, name, "Tabelle C nicht endlich");
    for (int k = 1; k <= anzahl - 1; ++k) {
        for (double x :
             {punkte[k].x, punkte[k].x + 0.5 * (punkte[k + 1].x - punkte[k].x), punkte[k + 1].x}) {
            b.Pruefe(x >= 0 && std::isfinite(a[k] * std::sqrt(x) + bb[k] * x + c[k]), name,
                     "Konturwert nicht endlich", k);
        }
    }
    b.Pruefe(std::isfinite(GroessterBetrag(punkte, anzahl)), name,
             "groesster Betrag nicht endlich");
}

inline void PruefePolartabellen(Befund& b, int anzahl, const Punkt* punkte, const char* name) {
    if (anzahl == 0) {
        return;
    }
    auto groesse = static_cast<std::size_t>(anzahl) + 1;
    std::vector<double> achse(groesse), steigung(groesse);
    Geradenfit(anzahl, punkte, achse.data(), steigung.data());
    PruefeWerte(b, achse, name, "Achsenabschnitt nicht endlich");
    PruefeWerte(b, steigung, name, "Steigung nicht endlich");
    std::int32_t ausserhalb = -1;
    for (int k = 1; k <= anzahl; ++k) {
        double alpha = punkte[k].x;
        double mitte = k < anzahl ? 0.5 * alpha + 0.5 * punkte[k + 1].x : alpha;
        for (double a : {alpha, mitte}) {
            double wert = Polarwert(a, anzahl, punkte, achse.data(), steigung.data(), ausserhalb);
            b.Pruefe(std::isfinite(wert) && ausserhalb == 0, name,
                     "Wert nicht endlich oder ausserhalb", k);
        }
    }
    Polarwert(std::nextafter(punkte[anzahl].x, INFINITY), anzahl, punkte, achse.data(),
              steigung.data(), ausserhalb);
    b.Pruefe(ausserhalb == 1, name, "hinter dem letzten Punkt nicht ausserhalb");
}

// Reads the bytes through the profile cache from the file at pfad (overwritten); the first
// finding, empty when there is none.
inline std::string Pruefe(const std::uint8_t* daten, std::size_t n, const std::string& pfad) {
    {
        std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
        aus.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(n));
        if (!aus) {
            return "Die Profildatei " + pfad + " laesst sich nicht schreiben.";
        }
    }
    CSkriptMeldungen meldungen;
    ProfilSpeicher speicher;
    ProfilDaten d = speicher.LeseProfil(pfad);
    Befund b;
    b.Pruefe(meldungen.Texte().size() <= 1, "Profil", "mehr als eine Meldung");
    PruefeAnzahl(b, d.m_AnzahlKontur1, "Kontur 1");
    PruefeAnzahl(b, d.m_AnzahlKontur2, "Kontur 2");
    PruefeAnzahl(b, d.m_AnzahlAuftrieb, "Auftrieb");
    PruefeAnzahl(b, d.m_AnzahlWiderstand, "Widerstand");
    if (!b.Text().empty()) {
        return b.Text(); // the tables are sized from the counts
    }
    PruefeKonturtabellen(b, d.m_AnzahlKontur1, d.m_Kontur1, "Kontur 1");
    PruefeKonturtabellen(b, d.m_AnzahlKontur2, d.m_Kontur2, "Kontur 2");
    PruefePolartabellen(b, d.m_AnzahlAuftrieb, d.m_Auftriebspunkte, "Auftrieb");
    PruefePolartabellen(b, d.m_AnzahlWiderstand, d.m_Widerstandspunkte, "Widerstand");
    return b.Text();
}

} // namespace profilpruefung
