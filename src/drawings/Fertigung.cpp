#include "drawings/Fertigung.h"

#include "doc/RadDaten.h"
#include "drawings/Entwurfswerte.h"
#include "drawings/Komplettdruck.h"
#include "drawings/Seitenschluss.h"
#include "engine/BerechneRad.h"
#include "engine/Profiltabellen.h"
#include "platform/Text.h"

#include <cmath>
#include <cstddef>
#include <set>
#include <utility>

namespace {

// A caller asks for 2, 10 or 50 steps. The bound only ends a walk whose step is lost against
// x (a segment shorter than the rounding of its start), which would otherwise never end.
constexpr double kHoechsteSchritte = 1000;

// The centred section drawing strokes every segment in 10 steps.
constexpr double kSchnittSchritte = 10;

// The blade drawing's planform edge outside the hub.
constexpr int kGrundrissSchritte = 50;

// Points closer than this (mm) are one point of the polygon: the end of one segment and the
// start of the next coincide up to the rounding of the last step.
constexpr double kGleichePunkte = 1e-9;

constexpr double kMmJeEinheit = 0.1;
constexpr double kMJeEinheit = 0.0001;

bool Gleich(const Punkt& a, const Punkt& b) {
    return std::abs(a.x - b.x) <= kGleichePunkte && std::abs(a.y - b.y) <= kGleichePunkte;
}

void Haenge(std::vector<Punkt>& kontur, const Punkt& p) {
    if (kontur.empty() || !Gleich(kontur.back(), p)) {
        kontur.push_back(p);
    }
}

struct Kurve {
    double a;
    double b;
    double c;
};

// The curve of segment k. The table's last segment reuses the curve of the one before, which
// reaches beyond its own points and misses the trailing edge by up to a ten-thousandth of the
// chord: the cut takes the curve through the segment's own end instead, so two sides that meet
// at the trailing edge meet there in the cut as well.
Kurve Segmentkurve(const Punkt* punkte, int anzahl, int k, const std::vector<double>& a,
                   const std::vector<double>& b, const std::vector<double>& cc) {
    const auto i = static_cast<std::size_t>(k);
    const Kurve tabelle{a[i], b[i], cc[i]};
    if (anzahl < 4 || k != anzahl - 1) {
        return tabelle;
    }
    const Punkt& p1 = punkte[k - 1];
    const Punkt& p2 = punkte[k];
    const Punkt& p3 = punkte[k + 1];
    if (!(p1.x >= 0 && p1.x < p2.x && p2.x < p3.x)) {
        return tabelle;
    }
    Kurve eigene{};
    Dreipunktkurve(p1, p2, p3, eigene.a, eigene.b, eigene.c);
    const bool endlich =
        std::isfinite(eigene.a) && std::isfinite(eigene.b) && std::isfinite(eigene.c);
    return endlich ? eigene : tabelle;
}

// All points of one contour in mm for the chord c (mm), from its first point to its last.
std::vector<Punkt> Konturlinie(const Punkt* punkte, int anzahl, const std::vector<double>& a,
                               const std::vector<double>& b, const std::vector<double>& cc,
                               double c) {
    std::vector<Punkt> linie;
    if (punkte == nullptr) {
        return linie;
    }
    for (int k = 1; k <= anzahl - 1; ++k) {
        const auto i = static_cast<std::size_t>(k);
        if (i >= a.size() || i >= b.size() || i >= cc.size()) {
            break;
        }
        const Kurve f = Segmentkurve(punkte, anzahl, k, a, b, cc);
        // The walk may end a step beyond the segment, back over the next one: a cut would
        // notch there, so the contour ends at the segment's end, on the same curve.
        const double x1 = punkte[k + 1].x;
        for (Punkt p : Konturabschnitt(punkte[k].x, x1, f.a, f.b, f.c, kSchnittSchritte)) {
            const bool jenseits = p.x > x1;
            if (jenseits) {
                p = Punkt{x1, f.a * std::sqrt(x1) + f.b * x1 + f.c};
            }
            Haenge(linie, Punkt{p.x * c, p.y * c});
            if (jenseits) {
                break;
            }
        }
    }
    return linie;
}

} // namespace

std::vector<Punkt> Konturabschnitt(double x0, double x1, double a, double b, double c,
                                   double schritte) {
    auto punkt = [&](double x) { return Punkt{x, a * std::sqrt(x) + b * x + c}; };
    std::vector<Punkt> punkte{punkt(x0)};
    const double dx = (x1 - x0) / schritte;
    if (!(dx > 0) || !(schritte > 0)) {
        return punkte;
    }
    // n steps, or one more when the sum of the steps stays just below x1.
    const int grenze = static_cast<int>(std::fmin(schritte, kHoechsteSchritte)) + 2;
    double x = x0;
    for (int n = 0; x < x1 && n < grenze; ++n) {
        x = x + dx;
        punkte.push_back(punkt(x));
    }
    return punkte;
}

std::vector<double> Stationsradien(double radius, double nabe, int n) {
    const double rn = nabe * radius;
    std::vector<double> radien;
    if (!(rn <= radius + 1e-10)) {
        return radien;
    }
    radien.push_back(rn);
    if (n <= 0) {
        return radien;
    }
    if (n > kMaxSchnitteKomplett) {
        n = kMaxSchnitteKomplett;
    }
    const double e = (1 - nabe) / n * radius;
    if (!(e > 0) || !std::isfinite(e)) {
        return radien;
    }
    // The sum of the steps may pass the tip by rounding; the tolerance keeps the tip.
    double w = rn + e;
    for (int k = 1; k <= n && w <= radius + 1e-10; ++k) {
        radien.push_back(w);
        w = w + e;
    }
    return radien;
}

std::vector<double> Schnittradien(const CBerechneRad& rad) {
    return Stationsradien(rad.m_Radius, rad.m_Daten->m_Nabe, rad.m_Daten->m_AnzahlSchnitte);
}

Blattstation Station(CBerechneRad& wahreGroesse, CBerechneRad& rotor, double lage) {
    const double r = lage * wahreGroesse.m_Radius;
    Blattstation s;
    s.m_Lage = lage;
    s.m_RadiusM = r * kMJeEinheit;
    s.m_TiefeM = wahreGroesse.Fluegeltiefe(r, 0) * kMJeEinheit;
    s.m_TiefeProjiziertM = wahreGroesse.Fluegeltiefe(r, 1) * kMJeEinheit;
    s.m_EinbauwinkelGrad = wahreGroesse.Einbauwinkel(r);
    s.m_Reynoldszahl = rotor.Reynoldszahl(lage);
    s.m_Schnelllaufzahl = Dezimalwert(Entwurfswert(wahreGroesse.m_Daten->m_Schnellaufzahl) * lage);
    return s;
}

std::vector<Punkt> GeschlosseneKontur(const CBerechneRad& rad, double c, double* kreuzung) {
    std::vector<Punkt> kontur = Konturlinie(rad.m_Kontur1, rad.m_AnzahlKontur1, rad.m_Kontur1A,
                                            rad.m_Kontur1B, rad.m_Kontur1C, c);
    std::vector<Punkt> unten = Konturlinie(rad.m_Kontur2, rad.m_AnzahlKontur2, rad.m_Kontur2A,
                                           rad.m_Kontur2B, rad.m_Kontur2C, c);
    const double gekreuzt = SchliesseSeiten(kontur, unten, c);
    if (kreuzung != nullptr) {
        *kreuzung = gekreuzt;
    }
    for (std::size_t i = unten.size(); i > 0; --i) {
        Haenge(kontur, unten[i - 1]);
    }
    if (kontur.size() > 1 && Gleich(kontur.front(), kontur.back())) {
        kontur.pop_back();
    }
    return kontur;
}

Fertigungsschnitt Schnittgeometrie(CBerechneRad& wahreGroesse, CBerechneRad& rotor, double lage) {
    CBerechneRad& rad = wahreGroesse;
    Fertigungsschnitt f;
    f.m_Station = Station(wahreGroesse, rotor, lage);
    const double c = rad.Fluegeltiefe(lage * rad.m_Radius, 0) * kMmJeEinheit;
    f.m_Kontur = GeschlosseneKontur(rad, c, &f.m_Kreuzung);
    f.m_SehneVorn = Punkt{0, 0};
    f.m_SehneHinten = Punkt{c, 0};
    // In the section drawing the page turns the profile by twist + 90 degrees and the rotor
    // plane stands vertical, so in the profile's frame the plane lies at −twist to the chord.
    const double winkel = -f.m_Station.m_EinbauwinkelGrad * kPi / 180;
    const double halbeLaenge = 0.7 * c;
    f.m_Drehachse = Punkt{c / 2, 0};
    f.m_RotorebeneAnfang =
        Punkt{c / 2 - std::cos(winkel) * halbeLaenge, -std::sin(winkel) * halbeLaenge};
    f.m_RotorebeneEnde =
        Punkt{c / 2 + std::cos(winkel) * halbeLaenge, std::sin(winkel) * halbeLaenge};
    return f;
}

std::vector<Punkt> Grundriss(CBerechneRad& wahreGroesse, int projektion) {
    const double radius = wahreGroesse.m_Radius;
    const double rn = Entwurfswert(wahreGroesse.m_Daten->m_Nabe) * radius;
    std::vector<Punkt> umriss{{rn * kMmJeEinheit, 0}, {radius * kMmJeEinheit, 0}};
    for (int k = kGrundrissSchritte; k >= 0; --k) {
        const double r = rn + (radius - rn) * k / kGrundrissSchritte;
        umriss.push_back(
            Punkt{r * kMmJeEinheit, wahreGroesse.Fluegeltiefe(r, projektion) * kMmJeEinheit});
    }
    return umriss;
}

namespace {

constexpr double kAbstandMm = 15;

void Verschiebe(Punkt& p, double dy) {
    p.y += dy;
}

void Verschiebe(Fertigungsschnitt& f, double dy) {
    for (Punkt& p : f.m_Kontur) {
        Verschiebe(p, dy);
    }
    for (Punkt* p : {&f.m_SehneVorn, &f.m_SehneHinten, &f.m_Drehachse, &f.m_RotorebeneAnfang,
                     &f.m_RotorebeneEnde}) {
        Verschiebe(*p, dy);
    }
}

// The lowest and highest y of a section with its rotor-plane line.
std::pair<double, double> Hoehenbereich(const Fertigungsschnitt& f) {
    double unten = std::fmin(f.m_RotorebeneAnfang.y, f.m_RotorebeneEnde.y);
    double oben = std::fmax(f.m_RotorebeneAnfang.y, f.m_RotorebeneEnde.y);
    for (const Punkt& p : f.m_Kontur) {
        unten = std::fmin(unten, p.y);
        oben = std::fmax(oben, p.y);
    }
    return {unten, oben};
}

} // namespace

Fertigungsblatt LegeFertigungsblattAn(CBerechneRad& wahreGroesse, CBerechneRad& rotor,
                                      const std::vector<double>& lagen, int projektion) {
    Fertigungsblatt blatt;
    double oberkante = 0;
    for (double lage : lagen) {
        Fertigungsschnitt f = Schnittgeometrie(wahreGroesse, rotor, lage);
        const auto [unten, oben] = Hoehenbereich(f);
        const double dy = oberkante - oben;
        Verschiebe(f, dy);
        blatt.m_Beschriftung.push_back(Punkt{0, unten + dy - kAbstandMm / 2});
        oberkante = unten + dy - kAbstandMm;
        blatt.m_Schnitte.push_back(std::move(f));
    }
    blatt.m_Grundriss = Grundriss(wahreGroesse, projektion);
    double grundrissOben = 0;
    for (const Punkt& p : blatt.m_Grundriss) {
        grundrissOben = std::fmax(grundrissOben, p.y);
    }
    for (Punkt& p : blatt.m_Grundriss) {
        Verschiebe(p, oberkante - grundrissOben);
    }
    return blatt;
}

std::string Schnittname(double lage) {
    return Formatiere("Schnitt_rR_%.4f", lage);
}

std::string Schablonenname(double lage) {
    return Formatiere("Schablone_rR_%.4f", lage);
}

std::vector<std::string> Schnittnamen(const Fertigungsblatt& blatt) {
    std::vector<std::string> namen;
    std::set<std::string> vergeben{kGrundrissname};
    const auto fuege = [&namen, &vergeben](const std::string& name) {
        std::string eindeutig = name;
        for (int k = 2; vergeben.contains(eindeutig); ++k) {
            eindeutig = name + "_" + std::to_string(k);
        }
        vergeben.insert(eindeutig);
        namen.push_back(eindeutig);
    };
    for (const Fertigungsschnitt& f : blatt.m_Schnitte) {
        fuege(Schnittname(f.m_Station.m_Lage));
    }
    for (const Schablone& s : blatt.m_Schablonen) {
        fuege(Schablonenname(s.m_Lage));
    }
    return namen;
}

Blattausdehnung AusdehnungDes(const Fertigungsblatt& blatt) {
    Blattausdehnung a;
    for (const Fertigungsschnitt& f : blatt.m_Schnitte) {
        for (const Punkt& p : f.m_Kontur) {
            a.Nimm(p);
        }
        a.Nimm(f.m_RotorebeneAnfang);
        a.Nimm(f.m_RotorebeneEnde);
    }
    for (const Punkt& p : blatt.m_Beschriftung) {
        a.Nimm(p);
    }
    for (const Punkt& p : blatt.m_Grundriss) {
        a.Nimm(p);
    }
    for (const Schablone& s : blatt.m_Schablonen) {
        for (const Punkt& p : s.m_Rahmen) {
            a.Nimm(p);
        }
    }
    return a;
}

double Polygonflaeche(const std::vector<Punkt>& punkte) {
    double summe = 0;
    for (std::size_t i = 0; i < punkte.size(); ++i) {
        const Punkt& a = punkte[i];
        const Punkt& b = punkte[(i + 1) % punkte.size()];
        summe += a.x * b.y - b.x * a.y;
    }
    return summe / 2;
}

std::string Fertigungsmangel(CBerechneRad& wahreGroesse, CBerechneRad& rotor,
                             const std::vector<double>& lagen) {
    if (wahreGroesse.IstGueltig() == 0 || rotor.IstGueltig() == 0) {
        return wahreGroesse.m_Ungueltig.empty() ? "Der Entwurf ist ungültig."
                                                : wahreGroesse.m_Ungueltig;
    }
    if (wahreGroesse.m_Ersatzprofil != 0) {
        return "Ohne brauchbare Profildatei wird kein Profil ausgegeben.";
    }
    if (wahreGroesse.m_AnzahlKontur1 < 2 || wahreGroesse.m_AnzahlKontur2 < 2) {
        return "Das Profil hat keine Kontur.";
    }
    if (lagen.empty()) {
        return "Der Flügel hat keine Schnitte.";
    }
    // The profile is the same at every station: one section shows whether its sides cross.
    if (const double x = Schnittgeometrie(wahreGroesse, rotor, lagen.front()).m_Kreuzung; x >= 0) {
        return Formatiere("Ober- und Unterseite des Profils kreuzen sich bei x = %.4f der "
                          "Sehne; daraus entsteht kein Schnitt.",
                          x);
    }
    for (double lage : lagen) {
        const Blattstation s = Station(wahreGroesse, rotor, lage);
        if (!(s.m_TiefeM > 0) || !std::isfinite(s.m_TiefeM) ||
            !std::isfinite(s.m_TiefeProjiziertM) || !std::isfinite(s.m_EinbauwinkelGrad)) {
            return Formatiere("Der Flügel hat bei r/R = %.3f keine endliche Tiefe oder keinen "
                              "endlichen Einbauwinkel.",
                              lage);
        }
    }
    return {};
}
