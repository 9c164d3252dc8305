#include "engine/Profiltabellen.h"

#include "engine/BerechneRad.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Largest magnitude a fitted curve or line may reach on its segment: far below the overflow
// limit, so that evaluating it anywhere on the segment stays finite.
constexpr double kGrenze = 1e300;

// How far, in chord lengths, a contour may reach from the start of the chord. The drawings and
// the export walk each segment at the page's scale of the chord, so a contour that swings or
// lies farther out (a point far beyond the trailing edge, a fit through nearly coincident points)
// is no airfoil but a broken file and would draw far off every page. A file in percent of the
// chord still fits.
constexpr double kKonturGrenze = 100;

// The largest |A·√x + B·x + C| for x between x1 and x2 (either order): in s = √x the curve is a
// parabola, so the largest magnitude lies at an end or at its vertex.
double GroessterKonturbetrag(double x1, double x2, double a, double b, double c) {
    const double s1 = std::sqrt(std::min(x1, x2));
    const double s2 = std::sqrt(std::max(x1, x2));
    auto betrag = [&](double s) { return std::fabs(a * s + b * s * s + c); };
    double groesster = std::max(betrag(s1), betrag(s2));
    if (b != 0) {
        const double scheitel = -a / (2 * b);
        if (scheitel > s1 && scheitel < s2) {
            groesster = std::max(groesster, betrag(scheitel));
        }
    }
    return groesster;
}

bool NaheDerSehne(double x1, double x2, double a, double b, double c) {
    return std::max(x1, x2) <= kKonturGrenze &&
           GroessterKonturbetrag(x1, x2, a, b, c) <= kKonturGrenze; // false for NaN as well
}

// The widest polar that is still one: angles of attack within a full turn either way and
// coefficients within a hundred (a sound profile stays within a few). The charts label their
// axes with these values, so a file beyond them would print numbers hundreds of digits long.
constexpr double kPolarGrenzeWinkel = 360;
constexpr double kPolarGrenzeBeiwert = 100;

bool ImPolarbereich(const Punkt& p) {
    return std::fabs(p.x) <= kPolarGrenzeWinkel && std::fabs(p.y) <= kPolarGrenzeBeiwert;
}

// The curve through three points with x1, x2, x3 non-negative and distinct.
void KurveDurchDreiPunkte(const Punkt& p1, const Punkt& p2, const Punkt& p3, double& a, double& b,
                          double& c) {
    double s1 = std::sqrt(p1.x);
    double s2 = std::sqrt(p2.x);
    double s3 = std::sqrt(p3.x);
    b = ((p3.y - p1.y) * (s2 - s1) - (p2.y - p1.y) * (s3 - s1)) /
        ((p3.x - p1.x) * (s2 - s1) - (s3 - s1) * (p2.x - p1.x));
    a = ((p2.y - p1.y) - (p2.x - p1.x) * b) / (s2 - s1);
    c = p1.y - s1 * a - p1.x * b;
}

// The segment whose curve a contour of anzahl >= 4 points uses for segment k.
int FitSegment(int anzahl, int k) {
    return std::min(k, anzahl - 3);
}

bool Darstellbar(double betrag) {
    return betrag <= kGrenze; // false for NaN as well
}

} // namespace

void Konturfit(int anzahl, const Punkt* punkte, double* a, double* b, double* c) {
    if (anzahl < 4) {
        for (int k = 1; k <= anzahl - 1; ++k) {
            const Punkt& p = punkte[k];
            const Punkt& q = punkte[k + 1];
            a[k] = 0;
            b[k] = (q.y - p.y) / (q.x - p.x);
            c[k] = p.y - p.x * b[k];
        }
        return;
    }
    for (int k = 1; k <= anzahl - 3; ++k) {
        KurveDurchDreiPunkte(punkte[k], punkte[k + 1], punkte[k + 2], a[k], b[k], c[k]);
    }
    for (int k = anzahl - 2; k <= anzahl - 1; ++k) {
        a[k] = a[anzahl - 3];
        b[k] = b[anzahl - 3];
        c[k] = c[anzahl - 3];
    }
}

void Dreipunktkurve(const Punkt& p1, const Punkt& p2, const Punkt& p3, double& a, double& b,
                    double& c) {
    KurveDurchDreiPunkte(p1, p2, p3, a, b, c);
}

void Geradenfit(int anzahl, const Punkt* punkte, double* achse, double* steigung) {
    if (anzahl == 1) {
        steigung[1] = 0;
        achse[1] = punkte[1].y;
        return;
    }
    for (int k = 1; k <= anzahl - 1; ++k) {
        steigung[k] = (punkte[k].y - punkte[k + 1].y) / (punkte[k].x - punkte[k + 1].x);
        achse[k] = punkte[k].y - steigung[k] * punkte[k].x;
    }
}

Polarnachschlag Polarwert(double alpha, int anzahl, const Punkt* punkte, const double* achse,
                          const double* steigung) {
    if (punkte == nullptr || achse == nullptr || steigung == nullptr) {
        anzahl = 0;
    }
    const int k = Polarsegment(alpha, anzahl, punkte, [anzahl, punkte](double a) {
        return ErsterPunktAb(a, anzahl, punkte);
    });
    return Segmentwert(alpha, k, achse, steigung);
}

double Polarwert(double alpha, int anzahl, const Punkt* punkte, const double* achse,
                 const double* steigung, std::int32_t& ausserhalb) {
    const Polarnachschlag n = Polarwert(alpha, anzahl, punkte, achse, steigung);
    ausserhalb = n.ausserhalb ? 1 : 0;
    return n.wert;
}

double GroessterBetrag(const Punkt* punkte, int anzahl) {
    double groesster = 0;
    for (int k = 1; k <= anzahl - 1; ++k) {
        if (std::fabs(groesster) <= std::fabs(punkte[k].y)) {
            groesster = punkte[k].y;
        }
    }
    return groesster;
}

Tabellenbefund PruefeKontur(int anzahl, const Punkt* punkte) {
    for (int k = 1; k <= anzahl; ++k) {
        if (punkte[k].x < 0) {
            return {Tabellenfehler::NegativesX, k, k};
        }
    }
    if (anzahl >= 4) {
        for (int k = 1; k <= anzahl - 3; ++k) {
            double x1 = punkte[k].x;
            double x2 = punkte[k + 1].x;
            double x3 = punkte[k + 2].x;
            if (x1 == x2 || x1 == x3 || x2 == x3) {
                return {Tabellenfehler::GleichesX, k, k + 2};
            }
        }
    } else {
        for (int k = 1; k <= anzahl - 1; ++k) {
            if (punkte[k].x == punkte[k + 1].x) {
                return {Tabellenfehler::GleichesX, k, k + 1};
            }
        }
    }
    if (anzahl < 2) {
        return {};
    }
    auto groesse = static_cast<std::size_t>(anzahl) + 1;
    std::vector<double> a(groesse);
    std::vector<double> b(groesse);
    std::vector<double> c(groesse);
    Konturfit(anzahl, punkte, a.data(), b.data(), c.data());
    for (int k = 1; k <= anzahl - 1; ++k) {
        double x = std::max(punkte[k].x, punkte[k + 1].x);
        double betrag = std::fabs(a[k]) * std::sqrt(x) + std::fabs(b[k]) * x + std::fabs(c[k]);
        if (!Darstellbar(betrag) || !NaheDerSehne(punkte[k].x, punkte[k + 1].x, a[k], b[k], c[k])) {
            if (anzahl < 4) {
                return {Tabellenfehler::NichtBerechenbar, k, k + 1};
            }
            int f = FitSegment(anzahl, k);
            return {Tabellenfehler::NichtBerechenbar, f, std::max(f + 2, k + 1)};
        }
    }
    return {};
}

Tabellenbefund PruefePolare(int anzahl, const Punkt* punkte) {
    for (int k = 1; k <= anzahl - 1; ++k) {
        if (!(punkte[k].x < punkte[k + 1].x)) {
            return {Tabellenfehler::NichtAufsteigend, k, k + 1};
        }
    }
    if (anzahl < 1) {
        return {};
    }
    auto groesse = static_cast<std::size_t>(anzahl) + 1;
    std::vector<double> achse(groesse);
    std::vector<double> steigung(groesse);
    Geradenfit(anzahl, punkte, achse.data(), steigung.data());
    for (int k = 1; k <= std::max(1, anzahl - 1); ++k) {
        int ende = std::min(k + 1, anzahl);
        double winkel = std::max(std::fabs(punkte[k].x), std::fabs(punkte[ende].x));
        double betrag = std::fabs(steigung[k]) * winkel + std::fabs(achse[k]);
        if (!Darstellbar(betrag) || !ImPolarbereich(punkte[k]) || !ImPolarbereich(punkte[ende])) {
            return {Tabellenfehler::NichtBerechenbar, k, ende};
        }
    }
    return {};
}

// The engine's own operations delegate to the functions above.

namespace {

// A table shorter than its polar (an engine that has not built it) counts as no polar.
Polarnachschlag Nachschlagen(double alpha, int anzahl, const Punkt* punkte,
                             const std::vector<double>& achse,
                             const std::vector<double>& steigung) {
    auto noetig = static_cast<std::size_t>(std::max(anzahl, 0)) + 1;
    if (achse.size() < noetig || steigung.size() < noetig) {
        anzahl = 0;
    }
    return Polarwert(alpha, anzahl, punkte, achse.data(), steigung.data());
}

std::int32_t Flagge(const Polarnachschlag& n) {
    return n.ausserhalb ? 1 : 0;
}

} // namespace

void CBerechneRad::Konturfit(int anzahl, const Punkt* punkte, double* a, double* b, double* c) {
    ::Konturfit(anzahl, punkte, a, b, c);
}

void CBerechneRad::Geradenfit(int anzahl, const Punkt* punkte, double* achse, double* steigung) {
    ::Geradenfit(anzahl, punkte, achse, steigung);
}

Polarnachschlag CBerechneRad::AuftriebBei(double alpha) const {
    return Nachschlagen(alpha, m_AnzahlAuftrieb, m_Auftriebspunkte, m_AuftriebAchse,
                        m_AuftriebSteigung);
}

Polarnachschlag CBerechneRad::WiderstandBei(double alpha) const {
    return Nachschlagen(alpha, m_AnzahlWiderstand, m_Widerstandspunkte, m_WiderstandAchse,
                        m_WiderstandSteigung);
}

double CBerechneRad::Auftriebsbeiwert(double alpha) {
    const Polarnachschlag n = AuftriebBei(alpha);
    m_AuftriebAusserhalb = Flagge(n);
    return n.wert;
}

double CBerechneRad::Widerstandsbeiwert(double alpha) {
    const Polarnachschlag n = WiderstandBei(alpha);
    m_WiderstandAusserhalb = Flagge(n);
    return n.wert;
}

double CBerechneRad::GroessterBetrag(const Punkt* punkte, int anzahl) const {
    return ::GroessterBetrag(punkte, anzahl);
}
