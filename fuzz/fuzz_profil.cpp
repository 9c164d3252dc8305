// Any file content read as a profile must leave finite tables, finite lookups and counts
// within bounds.

#include "engine/ProfilSpeicher.h"
#include "engine/Profiltabellen.h"
#include "platform/SkriptMeldungen.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

void Pruefe(bool bedingung) {
    if (!bedingung) {
        __builtin_trap();
    }
}

void PruefeAnzahl(std::int32_t anzahl) {
    Pruefe(anzahl >= 0 && anzahl <= kMaxProfilpunkte);
}

void PruefeWerte(const std::vector<double>& werte) {
    for (double w : werte) {
        Pruefe(std::isfinite(w));
    }
}

void PruefeKonturtabellen(int anzahl, const Punkt* punkte) {
    auto groesse = static_cast<std::size_t>(anzahl) + 1;
    std::vector<double> a(groesse), b(groesse), c(groesse);
    Konturfit(anzahl, punkte, a.data(), b.data(), c.data());
    PruefeWerte(a);
    PruefeWerte(b);
    PruefeWerte(c);
    for (int k = 1; k <= anzahl - 1; ++k) {
        for (double x :
             {punkte[k].x, punkte[k].x + 0.5 * (punkte[k + 1].x - punkte[k].x), punkte[k + 1].x}) {
            Pruefe(x >= 0 && std::isfinite(a[k] * std::sqrt(x) + b[k] * x + c[k]));
        }
    }
    Pruefe(std::isfinite(GroessterBetrag(punkte, anzahl)));
}

void PruefePolartabellen(int anzahl, const Punkt* punkte) {
    if (anzahl == 0) {
        return;
    }
    auto groesse = static_cast<std::size_t>(anzahl) + 1;
    std::vector<double> achse(groesse), steigung(groesse);
    Geradenfit(anzahl, punkte, achse.data(), steigung.data());
    PruefeWerte(achse);
    PruefeWerte(steigung);
    std::int32_t ausserhalb = -1;
    for (int k = 1; k <= anzahl; ++k) {
        double alpha = punkte[k].x;
        double mitte = k < anzahl ? 0.5 * alpha + 0.5 * punkte[k + 1].x : alpha;
        for (double a : {alpha, mitte}) {
            double wert = Polarwert(a, anzahl, punkte, achse.data(), steigung.data(), ausserhalb);
            Pruefe(std::isfinite(wert) && ausserhalb == 0);
        }
    }
    Polarwert(std::nextafter(punkte[anzahl].x, INFINITY), anzahl, punkte, achse.data(),
              steigung.data(), ausserhalb);
    Pruefe(ausserhalb == 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
    static const std::string pfad = "/tmp/ruvek-fuzz-profil-" + std::to_string(getpid());
    std::FILE* datei = std::fopen(pfad.c_str(), "wb");
    if (datei == nullptr) {
        return 0;
    }
    std::fwrite(daten, 1, groesse, datei);
    std::fclose(datei);

    CSkriptMeldungen meldungen;
    ProfilSpeicher speicher;
    ProfilDaten d = speicher.LeseProfil(pfad);
    Pruefe(meldungen.Texte().size() <= 1);
    PruefeAnzahl(d.m_AnzahlKontur1);
    PruefeAnzahl(d.m_AnzahlKontur2);
    PruefeAnzahl(d.m_AnzahlAuftrieb);
    PruefeAnzahl(d.m_AnzahlWiderstand);
    PruefeKonturtabellen(d.m_AnzahlKontur1, d.m_Kontur1);
    PruefeKonturtabellen(d.m_AnzahlKontur2, d.m_Kontur2);
    PruefePolartabellen(d.m_AnzahlAuftrieb, d.m_Auftriebspunkte);
    PruefePolartabellen(d.m_AnzahlWiderstand, d.m_Widerstandspunkte);
    return 0;
}
