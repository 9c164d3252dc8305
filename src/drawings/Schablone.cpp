#include "drawings/Schablone.h"

#include "platform/Text.h"

#include <algorithm>
#include <limits>

namespace {

// Between the planform and the first template, and between two templates, mm.
constexpr double kAbstandMm = 15;
// The engraving sits this far above the template's lower edge, mm.
constexpr double kTextAbstandMm = 3;

// The lowest y of everything on the sheet (sections, their lines and labels, the planform).
double UntersteKante(const Fertigungsblatt& blatt) {
    Blattausdehnung a = AusdehnungDes(blatt);
    a.Nimm(Punkt{0, 0});
    return a.unten;
}

} // namespace

std::string Schablonentext(double lage) {
    return Formatiere("Schablone r/R = %.3f", lage);
}

std::vector<Schablone> LegeSchablonenAn(const Fertigungsblatt& blatt) {
    std::vector<Schablone> schablonen;
    double oberkante = UntersteKante(blatt) - kAbstandMm;
    for (const Fertigungsschnitt& f : blatt.m_Schnitte) {
        Blattausdehnung a;
        for (const Punkt& p : f.m_Kontur) {
            a.Nimm(p);
        }
        if (f.m_Kontur.empty()) {
            continue;
        }
        // From the section's place on the sheet to the template's: whole sections move.
        const double dy = oberkante - kSchablonenrandMm - a.oben;
        Schablone s;
        s.m_Lage = f.m_Station.m_Lage;
        for (const Punkt& p : f.m_Kontur) {
            s.m_Ausschnitt.push_back(Punkt{p.x, p.y + dy});
        }
        const double links = f.m_SehneVorn.x - kSchablonenrandMm;
        const double rechts = f.m_SehneHinten.x + kSchablonenrandMm;
        const double oben = a.oben + dy + kSchablonenrandMm;
        const double unten = a.unten + dy - kSchablonenrandMm;
        s.m_Rahmen = {{links, unten}, {rechts, unten}, {rechts, oben}, {links, oben}};
        s.m_Text = Punkt{links + kTextAbstandMm, unten + kTextAbstandMm};
        schablonen.push_back(std::move(s));
        oberkante = unten - kAbstandMm;
    }
    return schablonen;
}
