// The simplified blades. The base constructor sizes the rotor with the optimal laws; each
// class then sets up its lines and integrates the power coefficient again with its own laws
// (in a constructor the virtual calls already reach the class being built).

#include "engine/BerechneRadEinf.h"

#include "doc/RadDaten.h"
#include "engine/Elementmodell.h"
#include "engine/Profiltabellen.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Largest magnitude of a line's slope or intercept: slope·x + intercept for x in 0..1 stays
// far from overflow, so a law built from such lines is finite everywhere on the blade.
constexpr double kGrenze = 1e300;

// A polar lift coefficient below this fraction of the design one would need a chord of more
// than ten times the optimal one: no blade anyone would build.
constexpr double kKleinsterAuftriebsanteil = 0.1;

const char* const kGesetzeUnberechenbar =
    "Die vereinfachten Flügelgesetze lassen sich für diese Werte nicht berechnen.";

// Method 3's inner line runs from the optimal chord at x1 to the method-1 line at x2. Two
// points a hair apart make it nearly vertical: at x2 = 0.3000001 against x1 = 0.3 the 500 W
// example got a chord of 35 million drawing units at the hub, and a power coefficient as if
// nothing were wrong. A chord of more than ten times the widest optimal one (the rule that
// method 5 keeps too) is no blade anyone would build.
constexpr double kGroessteInnentiefe = 10;

const char* const kInnentiefeUnbaubar =
    "Die Stellen der Variation nach Methode 3 liegen zu dicht beieinander: Die Flügeltiefe "
    "innen würde mehr als zehnmal so groß wie die größte optimale.";

// A linearisation point as the laws use it. Adding +0 turns -0 into +0, so that 1/(x·λ) at the
// point is +infinity and the inflow angle there the one at the axis.
double Stelle(double wert) {
    return wert + 0.0;
}

bool IstStelle(double wert) {
    return std::isfinite(wert) && wert >= 0 && wert <= 1;
}

// Why the twist and chord points of a record cannot be used; nullptr when they can.
const char* StellenFehler(const RadDaten& d) {
    if (!IstStelle(d.m_EinbauwinkelLin)) {
        return "Die Stelle für den Einbauwinkel (r/R) muss zwischen 0 und 1 liegen.";
    }
    if (!IstStelle(d.m_FluegelbreiteLin)) {
        return "Die Stelle für die Flügelbreite (r/R) muss zwischen 0 und 1 liegen.";
    }
    return nullptr;
}

bool Darstellbar(std::initializer_list<double> werte) {
    // The comparison is false for NaN as well.
    return std::all_of(werte.begin(), werte.end(),
                       [](double w) { return std::fabs(w) <= kGrenze; });
}

struct Gerade {
    double steigung;
    double achse;
};

// A slope that does not fit kGrenze belongs to two abscissae that coincide in all but their
// last bits: there is no line through both points then either.
bool Degeneriert(double steigung) {
    return !(std::fabs(steigung) <= kGrenze);
}

// The line through (x, wert) and the tip (1, spitze). At x = 1 both points are the same one
// and the line degenerates to the constant value there.
Gerade GeradeZurSpitze(double x, double wert, double spitze) {
    const Gerade konstant{0.0, wert};
    if (x == 1) {
        return konstant;
    }
    Gerade g{(spitze - wert) / (1 - x), (wert - spitze * x) / (1 - x)};
    return Degeneriert(g.steigung) ? konstant : g;
}

// A chord seen from the front: times the cosine of the engine's twist at r itself.
double Projiziert(CBerechneRad& rad, double tiefe, double r, int projektion) {
    if (projektion == 0) {
        return tiefe;
    }
    return tiefe * std::cos(rad.Einbauwinkel(r) * kPi / 180);
}

} // namespace

// ---------------------------------------------------------------------------------------
// Method 1

CBerechneRadEinf1::CBerechneRadEinf1(const Radumgebung& umgebung) : CBerechneRad(umgebung) {
    if (IstGueltig() == 0) {
        return;
    }
    if (const char* grund = StellenFehler(*m_Daten)) {
        Verwerfe(grund);
        return;
    }
    BestimmeGeraden();
    if (!Darstellbar({m_WinkelAchse, m_WinkelSteigung, m_TiefeAchse, m_TiefeSteigung, m_TiefeLin,
                      m_TiefeSpitze, m_WinkelLin, m_WinkelSpitze})) {
        Verwerfe(kGesetzeUnberechenbar);
        return;
    }
    BestimmeLeistungsbeiwert();
}

void CBerechneRadEinf1::BestimmeGeraden() {
    const double xW = Stelle(m_Daten->m_EinbauwinkelLin);
    const double xT = Stelle(m_Daten->m_FluegelbreiteLin);
    const double lambda = m_Daten->m_Schnellaufzahl;
    // The lines start from the optimal blade, so its own chord, unprojected.
    m_TiefeLin = CBerechneRad::Fluegeltiefe(xT * m_Radius, 0);
    m_TiefeSpitze = CBerechneRad::Fluegeltiefe(m_Radius, 0);
    m_WinkelLin = Elementmodell::OptimalerAnstroemwinkel(xW, lambda);
    m_WinkelSpitze = Elementmodell::OptimalerAnstroemwinkel(1, lambda);
    // Both lines end at the tip, where they meet the optimal blade.
    Gerade tiefe = GeradeZurSpitze(xT, m_TiefeLin, m_TiefeSpitze);
    m_TiefeAchse = tiefe.achse;
    m_TiefeSteigung = tiefe.steigung;
    Gerade winkel = GeradeZurSpitze(xW, m_WinkelLin, m_WinkelSpitze);
    m_WinkelAchse = winkel.achse;
    m_WinkelSteigung = winkel.steigung;
}

double CBerechneRadEinf1::LinearerEinbauwinkel(double r) const {
    return WinkelGerade(r / m_Radius) * 180 / kPi - m_Daten->m_Anstellwinkel;
}

double CBerechneRadEinf1::Einbauwinkel(double r) {
    if (r / m_Radius <= m_Daten->m_EinbauwinkelLin) {
        return m_WinkelLin * 180 / kPi - m_Daten->m_Anstellwinkel;
    }
    return LinearerEinbauwinkel(r);
}

double CBerechneRadEinf1::Fluegeltiefe(double r, int projektion) {
    const double xT = Stelle(m_Daten->m_FluegelbreiteLin);
    if (r / m_Radius <= xT) {
        return CBerechneRad::Fluegeltiefe(xT * m_Radius, projektion);
    }
    return Projiziert(*this, TiefeGerade(r / m_Radius), r, projektion);
}

// ---------------------------------------------------------------------------------------
// Method 2

CBerechneRadEinf2::CBerechneRadEinf2(const Radumgebung& umgebung) : CBerechneRadEinf1(umgebung) {
    if (IstGueltig() != 0) {
        BestimmeLeistungsbeiwert();
    }
}

double CBerechneRadEinf2::Einbauwinkel(double r) {
    return LinearerEinbauwinkel(r);
}

double CBerechneRadEinf2::Fluegeltiefe(double r, int projektion) {
    double x = r / m_Radius;
    double tiefe = x <= m_Daten->m_FluegelbreiteLin ? m_TiefeLin : TiefeGerade(x);
    return Projiziert(*this, tiefe, r, projektion);
}

// ---------------------------------------------------------------------------------------
// Method 3

CBerechneRadEinf3::CBerechneRadEinf3(const Radumgebung& umgebung) : CBerechneRadEinf1(umgebung) {
    if (IstGueltig() == 0) {
        return;
    }
    if (!IstStelle(m_Daten->m_VariationM3a) || !IstStelle(m_Daten->m_VariationM3b)) {
        Verwerfe("Die Stellen der Variation nach Methode 3 (r/R) müssen zwischen 0 und 1 liegen.");
        return;
    }
    BestimmeInnengerade();
    if (!Darstellbar({m_InnenAchse, m_InnenSteigung})) {
        Verwerfe(kGesetzeUnberechenbar);
        return;
    }
    if (!InnentiefeBaubar()) {
        Verwerfe(kInnentiefeUnbaubar);
        return;
    }
    BestimmeLeistungsbeiwert();
}

// The inner line holds from the rotor axis (the drawings show the hub zone too) to x2; a line
// is largest at one of its ends. The widest optimal chord is taken at the sizing's radii.
bool CBerechneRadEinf3::InnentiefeBaubar() {
    double breiteste = 0;
    for (double x : Elementmodell::kTiefenstellen) {
        breiteste = std::max(breiteste, OptimaleTiefe(x * m_Radius, 0));
    }
    const double x2 = Stelle(m_Daten->m_VariationM3b);
    const double groesste =
        std::max(std::fabs(m_InnenAchse), std::fabs(m_InnenSteigung * x2 + m_InnenAchse));
    return groesste <= kGroessteInnentiefe * breiteste;
}

void CBerechneRadEinf3::BestimmeInnengerade() {
    const double x1 = Stelle(m_Daten->m_VariationM3a);
    const double x2 = Stelle(m_Daten->m_VariationM3b);
    // From the optimal chord at x1 to the method-1 chord line (the line itself, also inside
    // xT) at x2. Should x1 and x2 coincide, the inner chord stays at the line's value at x2, so
    // that the outline has no step there.
    if (x1 != x2) {
        m_InnenSteigung = (OptimaleTiefe(x1 * m_Radius, 0) - TiefeGerade(x2)) / (x1 - x2);
        if (!Degeneriert(m_InnenSteigung)) {
            m_InnenAchse = OptimaleTiefe(x1 * m_Radius, 0) - x1 * m_InnenSteigung;
            return;
        }
    }
    m_InnenSteigung = 0;
    m_InnenAchse = TiefeGerade(x2);
}

double CBerechneRadEinf3::Einbauwinkel(double r) {
    return LinearerEinbauwinkel(r);
}

double CBerechneRadEinf3::Fluegeltiefe(double r, int projektion) {
    double x = r / m_Radius;
    double tiefe =
        x <= m_Daten->m_VariationM3b ? m_InnenSteigung * x + m_InnenAchse : TiefeGerade(x);
    return Projiziert(*this, tiefe, r, projektion);
}

// ---------------------------------------------------------------------------------------
// Method 4

CBerechneRadEinf4::CBerechneRadEinf4(const Radumgebung& umgebung) : CBerechneRad(umgebung) {
    if (IstGueltig() == 0) {
        return;
    }
    if (const char* grund = StellenFehler(*m_Daten)) {
        Verwerfe(grund);
        return;
    }
    if (!Darstellbar({Einbauwinkel(0), Fluegeltiefe(0, 0)})) {
        Verwerfe(kGesetzeUnberechenbar);
        return;
    }
    BestimmeLeistungsbeiwert();
}

double CBerechneRadEinf4::Einbauwinkel(double /*r*/) {
    return CBerechneRad::Einbauwinkel(Stelle(m_Daten->m_EinbauwinkelLin) * m_Radius);
}

double CBerechneRadEinf4::Fluegeltiefe(double /*r*/, int projektion) {
    // Projected with the virtual twist at xT·R, which is the constant twist of this blade.
    return CBerechneRad::Fluegeltiefe(Stelle(m_Daten->m_FluegelbreiteLin) * m_Radius, projektion);
}

// ---------------------------------------------------------------------------------------
// Method 5

CBerechneRadEinf5::CBerechneRadEinf5(const Radumgebung& umgebung) : CBerechneRadEinf1(umgebung) {
    // Without a lift polar the base part has set the method to -1 and the caller replaces
    // this engine by the optimal blade.
    if (IstGueltig() != 0 && !Methode5Zurueckgefallen()) {
        BestimmeLeistungsbeiwert();
    }
}

double CBerechneRadEinf5::Einbauwinkel(double r) {
    return LinearerEinbauwinkel(r);
}

double CBerechneRadEinf5::Fluegeltiefe(double r, int projektion) {
    const RadDaten& d = *m_Daten;
    // The angle of attack that the linear twist leaves at the optimal inflow angle.
    double alpha = Anstroemwinkel(r) * 180 / kPi - Einbauwinkel(r);
    const Polarnachschlag auftrieb = AuftriebBei(alpha);
    m_TiefeAusserhalb = 1;
    if (!auftrieb.ausserhalb && auftrieb.wert >= kKleinsterAuftriebsanteil * d.m_Auftriebsbeiwert) {
        double tiefe = r * Tiefenfaktor(r) / (auftrieb.wert * d.m_AnzahlFluegel);
        if (std::isfinite(tiefe)) {
            m_TiefeAusserhalb = 0;
            return Projiziert(*this, tiefe, r, projektion);
        }
    }
    return OptimaleTiefe(r, projektion);
}

double CBerechneRadEinf5::Tiefenfaktor(double r) {
    return Elementmodell::kAchtPi * (1 - std::cos(Anstroemwinkel(r)));
}

double CBerechneRadEinf5::Anstroemwinkel(double r) {
    return Elementmodell::OptimalerAnstroemwinkel(r / m_Radius, m_Daten->m_Schnellaufzahl);
}
