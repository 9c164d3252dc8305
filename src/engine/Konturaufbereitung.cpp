#include "engine/Konturaufbereitung.h"

#include "platform/Text.h"

#include <math.h> // NOLINT(modernize-deprecated-headers): Boost 1.74's pchip.hpp needs ::isnan

#include <boost/math/interpolators/makima.hpp>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

constexpr double kPi = 3.14159265358979323846;

// A trailing edge may be blunt, but a gap of more than a tenth of the chord is a side missing
// or given in the wrong direction.
constexpr double kHoechsteHinterkantenluecke = 0.1;

// Within this of the unit chord (leading edge at the origin, trailing edge at (1, 0)) a file
// counts as normalised: its points are kept and only x is stretched onto 0..1.
constexpr double kNormiertToleranz = 5e-3;

// Steps of the bisections and golden-section searches: each halves (or shrinks by 0.618) an
// interval of at most the contour's length, far below double precision long before the end.
constexpr int kSuchschritte = 200;

using Makima = boost::math::interpolators::makima<std::vector<double>>;

std::string Zeile(int nummer) {
    return Formatiere("Zeile %d", nummer);
}

double Abstand(const Punkt& a, const Punkt& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

// The contour as x(s) and y(s) over its arc length s, in the coordinates of the unit chord.
struct Konturkurve {
    std::vector<double> m_S;
    Makima m_X;
    Makima m_Y;

    Punkt operator()(double s) const { return {m_X(s), m_Y(s)}; }
};

// Moves, turns and scales points so that vorderkante goes to (0, 0) and hinterkante to (1, 0).
struct Sehnenabbildung {
    Punkt m_Von;
    double m_Cos = 1;
    double m_Sin = 0;
    double m_Massstab = 1;

    Sehnenabbildung(Punkt vorderkante, Punkt hinterkante) : m_Von(vorderkante) {
        const double dx = hinterkante.x - vorderkante.x;
        const double dy = hinterkante.y - vorderkante.y;
        const double laenge = std::hypot(dx, dy);
        m_Cos = dx / laenge;
        m_Sin = dy / laenge;
        m_Massstab = 1 / laenge;
    }

    Punkt operator()(const Punkt& p) const {
        const double x = p.x - m_Von.x;
        const double y = p.y - m_Von.y;
        return {(x * m_Cos + y * m_Sin) * m_Massstab, (-x * m_Sin + y * m_Cos) * m_Massstab};
    }
};

// Stretches x so that the leading edge lies at 0 and the trailing edge at 1; y in the same scale.
struct Strecke {
    double m_Vorne;
    double m_Laenge;
    Punkt operator()(const Punkt& p) const { return {(p.x - m_Vorne) / m_Laenge, p.y / m_Laenge}; }
};

// Drops a point that repeats the one before it: the arc length must grow strictly.
void EntferneDoppelte(std::vector<Punkt>& punkte, std::vector<int>& zeilen, double laenge) {
    std::vector<Punkt> p;
    std::vector<int> z;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        if (!p.empty() && Abstand(p.back(), punkte[i]) <= 1e-12 * laenge) {
            continue;
        }
        p.push_back(punkte[i]);
        z.push_back(zeilen[i]);
    }
    punkte = std::move(p);
    zeilen = std::move(z);
}

std::size_t FernsterPunkt(const std::vector<Punkt>& punkte, const Punkt& von) {
    std::size_t bester = 0;
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        if (Abstand(punkte[i], von) > Abstand(punkte[bester], von)) {
            bester = i;
        }
    }
    return bester;
}

Konturkurve BaueKurve(const std::vector<Punkt>& punkte) {
    std::vector<double> s{0};
    std::vector<double> x{punkte[0].x};
    std::vector<double> y{punkte[0].y};
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        s.push_back(s.back() + Abstand(punkte[i - 1], punkte[i]));
        x.push_back(punkte[i].x);
        y.push_back(punkte[i].y);
    }
    std::vector<double> sx = s;
    std::vector<double> sy = s;
    return {s, Makima(std::move(sx), std::move(x)), Makima(std::move(sy), std::move(y))};
}

// The parameter between a and b where x(s) is smallest: the leading edge of a contour on its
// chord, which for a cambered airfoil lies a little below or above the ends' line.
double SucheVorderkante(const Konturkurve& kurve, double a, double b) {
    const double g = (std::sqrt(5.0) - 1) / 2;
    for (int schritt = 0; schritt < kSuchschritte && b - a > 1e-14; ++schritt) {
        const double c = b - g * (b - a);
        const double d = a + g * (b - a);
        if (kurve.m_X(c) < kurve.m_X(d)) {
            b = d;
        } else {
            a = c;
        }
    }
    return (a + b) / 2;
}

std::size_t KleinstesX(const std::vector<Punkt>& punkte) {
    std::size_t bester = 0;
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        if (punkte[i].x < punkte[bester].x) {
            bester = i;
        }
    }
    return bester;
}

// Chord along the x axis from about 0 to about 1: then the points stay as they are, only the
// x values are stretched to end at exactly 0 and 1.
bool LiegtAufSehne(const std::vector<Punkt>& punkte, const Punkt& hinterkante) {
    const Punkt& vorn = punkte[KleinstesX(punkte)];
    return std::fabs(vorn.x) <= kNormiertToleranz && std::fabs(vorn.y) <= kNormiertToleranz &&
           std::fabs(hinterkante.x - 1) <= kNormiertToleranz &&
           std::fabs(hinterkante.y) <= kNormiertToleranz;
}

// The parameter between von (x = 0) and bis where x reaches ziel; bis when the side ends short.
double SucheX(const std::function<double(double)>& x, double von, double bis, double ziel) {
    if (x(bis) <= ziel) {
        return bis;
    }
    for (int schritt = 0; schritt < kSuchschritte && std::fabs(bis - von) > 1e-15; ++schritt) {
        const double mitte = (von + bis) / 2;
        if (x(mitte) < ziel) {
            von = mitte;
        } else {
            bis = mitte;
        }
    }
    return (von + bis) / 2;
}

struct Seitenwahl {
    std::vector<Punkt> m_Punkte; // leading edge to trailing edge
    std::vector<int> m_Zeilen;
};

std::string PruefeSeitenlaengen(const std::vector<int>& zeilen, std::size_t vorderkante) {
    const std::size_t erste = vorderkante + 1;
    const std::size_t zweite = zeilen.size() - vorderkante;
    auto zuWenig = [&](std::size_t n, int von, int bis) {
        return Formatiere("Zeilen %d bis %d: eine Seite hat nur %zu Punkte, mindestens %d "
                          "sind nötig",
                          std::min(von, bis), std::max(von, bis), n, kMindestpunkteJeSeite);
    };
    if (erste < static_cast<std::size_t>(kMindestpunkteJeSeite)) {
        return zuWenig(erste, zeilen.front(), zeilen[vorderkante]);
    }
    if (zweite < static_cast<std::size_t>(kMindestpunkteJeSeite)) {
        return zuWenig(zweite, zeilen[vorderkante], zeilen.back());
    }
    return "";
}

// The y values of one side at the x values xs, between parameters sVorderkante and sEnde.
std::vector<Punkt> TasteSeiteAb(const Konturkurve& kurve, const Strecke& strecke,
                                double sVorderkante, double sEnde, const std::vector<double>& xs) {
    auto punkt = [&](double s) { return strecke(kurve(s)); };
    auto x = [&](double s) { return punkt(s).x; };
    std::vector<Punkt> seite{{0, 0}};
    for (std::size_t i = 1; i < xs.size(); ++i) {
        const bool letzter = i + 1 == xs.size();
        const double s = letzter ? sEnde : SucheX(x, sVorderkante, sEnde, xs[i]);
        seite.push_back({xs[i], punkt(s).y});
    }
    return seite;
}

// The file's line of the point nearest to x (in the coordinates of the unit chord).
int ZeileBei(const std::vector<Punkt>& punkte, const std::vector<int>& zeilen,
             const Strecke& strecke, double x) {
    std::size_t bester = 0;
    auto abstand = [&](std::size_t i) { return std::fabs(strecke(punkte[i]).x - x); };
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        if (abstand(i) < abstand(bester)) {
            bester = i;
        }
    }
    return zeilen[bester];
}

// Onto the chord from the point farthest from the trailing edge to the middle of the trailing
// edge. In that frame the farthest point is also the one of smallest x, so the leading edge
// found afterwards is the same point, as it is for a file that lay on this chord already.
void BringeAufSehne(std::vector<Punkt>& punkte, const Punkt& hinterkante, Profilkontur& kontur) {
    const Sehnenabbildung abbildung(punkte[FernsterPunkt(punkte, hinterkante)], hinterkante);
    for (Punkt& p : punkte) {
        p = abbildung(p);
    }
    kontur.m_Vorderkante = abbildung.m_Von;
    kontur.m_Sehne = 1 / abbildung.m_Massstab;
    kontur.m_Drehung = -std::atan2(abbildung.m_Sin, abbildung.m_Cos) * 180 / kPi;
    kontur.m_Normiert = true;
}

// How far the line from the leading edge to the trailing edge (both in the coordinates of the
// unit chord) lies from the chord.
void MissSehnenabweichung(const Punkt& vorne, const Punkt& hinten, Profilkontur& kontur) {
    kontur.m_SehnenVersatz =
        std::max(std::hypot(vorne.x, vorne.y), std::hypot(hinten.x - 1, hinten.y));
    kontur.m_SehnenWinkel = std::atan2(hinten.y - vorne.y, hinten.x - vorne.x) * 180 / kPi;
}

} // namespace

std::vector<double> Kosinusteilung(int n) {
    std::vector<double> xs;
    for (int i = 0; i < n; ++i) {
        xs.push_back(0.5 * (1 - std::cos(kPi * i / (n - 1))));
    }
    xs.back() = 1;
    return xs;
}

std::string BereiteKonturAuf(const Koordinaten& koordinaten, int punkteJeSeite,
                             Profilkontur& kontur, Sehnenwahl wahl) {
    kontur = Profilkontur{};
    std::vector<Punkt> punkte = koordinaten.m_Punkte;
    std::vector<int> zeilen = koordinaten.m_Zeilen;
    if (punkte.size() < 2 * static_cast<std::size_t>(kMindestpunkteJeSeite) - 1) {
        return Formatiere("Die Datei enthält nur %zu Punkte, mindestens %d je Seite sind nötig",
                          punkte.size(), kMindestpunkteJeSeite);
    }
    const Punkt hinterkante{(punkte.front().x + punkte.back().x) / 2,
                            (punkte.front().y + punkte.back().y) / 2};
    const double sehne = Abstand(punkte[FernsterPunkt(punkte, hinterkante)], hinterkante);
    if (!(sehne > 0) || !std::isfinite(sehne)) {
        return "Die Punkte haben keine Ausdehnung";
    }
    const double luecke = Abstand(punkte.front(), punkte.back());
    if (luecke > kHoechsteHinterkantenluecke * sehne) {
        return Formatiere("Zeilen %d und %d: die Kontur schließt nicht, die Enden an der "
                          "Hinterkante liegen %.1f %% der Sehne auseinander",
                          zeilen.front(), zeilen.back(), 100 * luecke / sehne);
    }
    EntferneDoppelte(punkte, zeilen, sehne);
    const std::size_t fernster = FernsterPunkt(punkte, hinterkante);
    kontur.m_VorderkantenZeile = zeilen[fernster];
    const bool eigenerRahmen = LiegtAufSehne(punkte, hinterkante);
    if (!eigenerRahmen || wahl == Sehnenwahl::Vorderkante) {
        BringeAufSehne(punkte, hinterkante, kontur);
    }
    const std::size_t iv = KleinstesX(punkte);
    if (iv == 0 || iv + 1 == punkte.size()) {
        return Formatiere("Zeile %d: die Vorderkante liegt an einem Ende der Punktfolge",
                          zeilen[iv]);
    }
    if (std::string grund = PruefeSeitenlaengen(zeilen, iv); !grund.empty()) {
        return grund;
    }
    const Konturkurve kurve = BaueKurve(punkte);
    const double sv = SucheVorderkante(kurve, kurve.m_S[iv - 1], kurve.m_S[iv + 1]);
    const double xv = kurve.m_X(sv);
    const double laenge = (punkte.front().x + punkte.back().x) / 2 - xv;
    if (!(laenge > 0)) {
        return "Die Hinterkante liegt nicht hinter der Vorderkante";
    }
    const Strecke strecke{xv, laenge};
    if (!kontur.m_Normiert) {
        MissSehnenabweichung(strecke(punkte[fernster]), strecke(hinterkante), kontur);
    }

    const std::vector<double> xs = Kosinusteilung(punkteJeSeite);
    std::vector<Punkt> erste = TasteSeiteAb(kurve, strecke, sv, kurve.m_S.front(), xs);
    std::vector<Punkt> zweite = TasteSeiteAb(kurve, strecke, sv, kurve.m_S.back(), xs);
    double summe = 0;
    for (std::size_t i = 0; i < xs.size(); ++i) {
        summe += erste[i].y - zweite[i].y;
    }
    const bool ersteOben = summe >= 0;
    kontur.m_Oben = ersteOben ? erste : zweite;
    kontur.m_Unten = ersteOben ? zweite : erste;
    // Both layouts give the upper side first: a first side below the other at every station
    // is a file written upside down, whose profile would turn the wrong way.
    bool ersteUeberallUnten = true;
    for (std::size_t i = 1; i + 1 < xs.size(); ++i) {
        ersteUeberallUnten = ersteUeberallUnten && erste[i].y < zweite[i].y;
    }
    if (ersteUeberallUnten) {
        return "Die erste Seite liegt überall unter der zweiten: die Kontur steht auf dem Kopf "
               "(zuerst kommt die Oberseite)";
    }

    // The sides may touch at the trailing edge, never cross.
    for (std::size_t i = 1; i + 1 < xs.size(); ++i) {
        if (kontur.m_Oben[i].y < kontur.m_Unten[i].y - 1e-7) {
            return Formatiere("%s: Ober- und Unterseite kreuzen sich (bei x = %.4f der Sehne)",
                              Zeile(ZeileBei(punkte, zeilen, strecke, xs[i])).c_str(), xs[i]);
        }
    }
    // No real profile is thicker than its chord is long; such a contour is a misread file.
    for (std::size_t i = 1; i + 1 < xs.size(); ++i) {
        if (kontur.m_Oben[i].y - kontur.m_Unten[i].y > 1) {
            return Formatiere("%s: die Kontur ist dicker, als die Sehne lang ist (bei x = %.4f "
                              "der Sehne)",
                              Zeile(ZeileBei(punkte, zeilen, strecke, xs[i])).c_str(), xs[i]);
        }
    }

    return "";
}
