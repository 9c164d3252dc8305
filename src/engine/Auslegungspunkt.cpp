#include "engine/Auslegungspunkt.h"

#include "engine/Profiltabellen.h"
#include "platform/Text.h"

#include <vector>

namespace {

// The line tables of one polar and its lookup, as the engine builds them.
class Polartabelle {
public:
    Polartabelle(const Punkt* punkte, int anzahl)
        : m_Punkte(punkte), m_Anzahl(anzahl),
          m_Achse(static_cast<std::size_t>(std::max(anzahl, 0)) + 1), m_Steigung(m_Achse.size()) {
        if (anzahl > 0 && punkte != nullptr) {
            Geradenfit(anzahl, punkte, m_Achse.data(), m_Steigung.data());
        }
    }
    Polarnachschlag Wert(double alpha) const {
        return Polarwert(alpha, m_Anzahl, m_Punkte, m_Achse.data(), m_Steigung.data());
    }

private:
    const Punkt* m_Punkte;
    int m_Anzahl;
    std::vector<double> m_Achse;
    std::vector<double> m_Steigung;
};

bool HatPolaren(const ProfilDaten& p) {
    return p.m_AnzahlAuftrieb > 0 && p.m_AnzahlWiderstand > 0 && p.m_Auftriebspunkte != nullptr &&
           p.m_Widerstandspunkte != nullptr;
}

const char* const kOhnePolaren = "Die Profildatei enthält keine Auftriebs- und Widerstandspolare.";

} // namespace

std::string BerechneAuslegungspunkt(const ProfilDaten& profil, double alpha,
                                    Auslegungspunkt& punkt) {
    punkt = Auslegungspunkt{alpha};
    if (!HatPolaren(profil)) {
        return kOhnePolaren;
    }
    const Polarnachschlag ca =
        Polartabelle(profil.m_Auftriebspunkte, profil.m_AnzahlAuftrieb).Wert(alpha);
    const Polarnachschlag cw =
        Polartabelle(profil.m_Widerstandspunkte, profil.m_AnzahlWiderstand).Wert(alpha);
    if (ca.ausserhalb || cw.ausserhalb) {
        return Formatiere("Der Anstellwinkel %g Grad liegt außerhalb der Polaren.", alpha);
    }
    if (!(cw.wert > 0)) {
        return Formatiere("Der Widerstandsbeiwert bei %g Grad ist nicht positiv.", alpha);
    }
    punkt = {alpha, ca.wert, cw.wert, ca.wert / cw.wert};
    return "";
}

std::string BesteGleitzahl(const ProfilDaten& profil, Auslegungspunkt& punkt) {
    punkt = Auslegungspunkt{};
    if (!HatPolaren(profil)) {
        return kOhnePolaren;
    }
    const Polartabelle auftrieb(profil.m_Auftriebspunkte, profil.m_AnzahlAuftrieb);
    const Polartabelle widerstand(profil.m_Widerstandspunkte, profil.m_AnzahlWiderstand);
    bool gefunden = false;
    auto pruefe = [&](double alpha) {
        const Polarnachschlag ca = auftrieb.Wert(alpha);
        const Polarnachschlag cw = widerstand.Wert(alpha);
        if (ca.ausserhalb || cw.ausserhalb || !(cw.wert > 0)) {
            return;
        }
        const double e = ca.wert / cw.wert;
        if (!gefunden || e > punkt.m_Gleitzahl) {
            punkt = {alpha, ca.wert, cw.wert, e};
            gefunden = true;
        }
    };
    for (int k = 1; k <= profil.m_AnzahlAuftrieb; ++k) {
        pruefe(profil.m_Auftriebspunkte[k].x);
    }
    for (int k = 1; k <= profil.m_AnzahlWiderstand; ++k) {
        pruefe(profil.m_Widerstandspunkte[k].x);
    }
    if (!gefunden) {
        return "Die Polaren haben keinen gemeinsamen Winkel mit positivem Widerstand.";
    }
    // Without positive lift anywhere the "best" glide ratio is no design point: a blade
    // cannot be sized for it.
    if (!(punkt.m_Gleitzahl > 0)) {
        return "Die Auftriebspolare hat nirgends positiven Auftrieb; es gibt keinen "
               "Auslegungspunkt.";
    }
    return "";
}

bool SuchtBesteGleitzahl(std::optional<double> alpha) {
    return !alpha || *alpha == 0;
}

std::string AuslegungspunktFuer(const ProfilDaten& profil, std::optional<double> alpha,
                                Auslegungspunkt& punkt) {
    return SuchtBesteGleitzahl(alpha) ? BesteGleitzahl(profil, punkt)
                                      : BerechneAuslegungspunkt(profil, *alpha, punkt);
}
