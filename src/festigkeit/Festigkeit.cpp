#include "festigkeit/Festigkeit.h"

#include "doc/RadDaten.h"
#include "drawings/Fertigung.h"
#include "engine/Bemvergleich.h"
#include "engine/BerechneRad.h"
#include "engine/Profiltabellen.h"
#include "festigkeit/Balken.h"
#include "festigkeit/Durchgang.h"
#include "festigkeit/Querschnitt.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <numbers>

namespace {

constexpr double kNan = std::numeric_limits<double>::quiet_NaN();
// Two stations closer than this share of R are one: a section mark on a grid point.
constexpr double kGleicheLage = 1e-9;

// The relative radii of the stations: kFestigkeitsabschnitte equal steps from the hub to the
// tip and the section marks of the blade drawing, ascending, without doubles.
std::vector<double> Lagen(const CBerechneRad& rad, double nabe) {
    std::vector<double> lagen;
    lagen.reserve(kFestigkeitsabschnitte + 1);
    for (int i = 0; i <= kFestigkeitsabschnitte; ++i) {
        lagen.push_back(nabe + (1 - nabe) * i / kFestigkeitsabschnitte);
    }
    for (const double w : Schnittradien(rad)) {
        lagen.push_back(std::min(1.0, w / rad.m_Radius));
    }
    std::sort(lagen.begin(), lagen.end());
    std::vector<double> ohneDoppelte;
    for (const double x : lagen) {
        if (ohneDoppelte.empty() || x - ohneDoppelte.back() > kGleicheLage) {
            ohneDoppelte.push_back(x);
        }
    }
    return ohneDoppelte;
}

// The sections of every station; false with the reason when one has no usable section.
bool BildeStationen(CBerechneRad& rad, const Einheitsquerschnitt& q, double dichte,
                    Festigkeitsergebnis& e) {
    const double R = e.m_Radius;
    for (const double x : Lagen(rad, e.m_Nabe)) {
        Festigkeitsstation s;
        s.m_Lage = x;
        s.m_Radius = x * R;
        const double r = x * rad.m_Radius;
        s.m_Tiefe = rad.Fluegeltiefe(r, 0) / rad.m_Radius * R;
        s.m_Einbauwinkel = rad.Einbauwinkel(r);
        if (!(s.m_Tiefe > 0) || !std::isfinite(s.m_Tiefe) || !std::isfinite(s.m_Einbauwinkel)) {
            e.m_Grund =
                Formatiere("Der Flügel hat bei r/R = %.3f keine brauchbare Flügeltiefe.", x);
            return false;
        }
        const double c2 = s.m_Tiefe * s.m_Tiefe;
        s.m_Flaeche = q.m_Flaeche * c2;
        s.m_ISehne = q.m_Ixx * c2 * c2;
        s.m_IQuer = q.m_Iyy * c2 * c2;
        s.m_I1 = q.m_I1 * c2 * c2;
        s.m_I2 = q.m_I2 * c2 * c2;
        s.m_Massenbelag = dichte * s.m_Flaeche;
        e.m_Stationen.push_back(s);
    }
    return true;
}

std::vector<double> Spalte(const Festigkeitsergebnis& e, double Festigkeitsstation::*wert) {
    std::vector<double> v;
    v.reserve(e.m_Stationen.size());
    for (const Festigkeitsstation& s : e.m_Stationen) {
        v.push_back(s.*wert);
    }
    return v;
}

// Aerodynamic force per length of every station from the cross-check's blade-element model at
// tip-speed ratio lambda and wind V (m/s): with the relative speed W = u V,
//   f_n = rho/2 W^2 c (cL cos(phi) + cD sin(phi)),  f_t = rho/2 W^2 c (cL sin(phi) - cD cos(phi)).
// The hub and tip stations carry none: the loss factor vanishes there, and with it the load.
bool Luftkraefte(const CBemvergleich& bem, CBerechneRad& rad, const Festigkeitsergebnis& e,
                 double lambda, double V, Lastfall& fall) {
    const std::size_t n = e.m_Stationen.size();
    double naehe = kNan;
    for (std::size_t i = 0; i < n; ++i) {
        const Festigkeitsstation& s = e.m_Stationen[i];
        Lastwert& w = fall.m_Stationen[i];
        const double r = s.m_Lage * rad.m_Radius;
        const Bemstation b{s.m_Lage, r, rad.Fluegeltiefe(r, 0), s.m_Einbauwinkel};
        const Bemzustand z = bem.Station(b, lambda, naehe);
        if (!z.berechenbar) {
            if (i == 0 || i + 1 == n) {
                continue;
            }
            fall.m_Grund = Formatiere("Die Blattelementrechnung findet bei r/R = %.3f und "
                                      "Schnellaufzahl %.2f keinen Zustand.",
                                      s.m_Lage, lambda);
            return false;
        }
        naehe = z.phi;
        const double phi = z.phi * kPi / 180;
        const double q = kLuftdichte / 2 * (z.u * V) * (z.u * V) * s.m_Tiefe;
        w.m_Normalkraft = q * (z.cL * std::cos(phi) + z.cD * std::sin(phi));
        w.m_Tangentialkraft = q * (z.cL * std::sin(phi) - z.cD * std::cos(phi));
    }
    return true;
}

// The parked blade broadside to the wind V: f_n = rho/2 V^2 c cD,90 along the wind.
void Sturmlast(const Festigkeitsergebnis& e, double V, Lastfall& fall) {
    for (std::size_t i = 0; i < e.m_Stationen.size(); ++i) {
        fall.m_Stationen[i].m_Normalkraft =
            kLuftdichte / 2 * V * V * e.m_Stationen[i].m_Tiefe * e.m_CdQuer;
    }
}

// Stress at the contour points of one station, in its principal axes:
//   sigma = N/A - e1 M1 / I1 - e2 M2 / I2   (Pa)
// with e1, e2 the point's principal coordinates (m) and M1 = M . d1, M2 = M . d2 the components
// of the bending moment M = (M_edge, M_flap) (N m) along the principal directions in the rotor
// frame: Mk bends the blade towards dk, and compresses the side it bends towards. (With the
// moment written as a vector about the axes, this is sigma = N/A + M1' e2 / I2 - M2' e1 / I1.)
void Spannungen(const Einheitsquerschnitt& q, const Festigkeitsstation& s, Lastwert& w) {
    const Punkt d1 = InsRotorsystem(q.m_D1, s.m_Einbauwinkel);
    const Punkt d2 = InsRotorsystem(q.m_D2, s.m_Einbauwinkel);
    const double m1 = w.m_MomentSchwenk * d1.x + w.m_MomentSchlag * d1.y;
    const double m2 = w.m_MomentSchwenk * d2.x + w.m_MomentSchlag * d2.y;
    const double c = s.m_Tiefe;
    const double a1 = m1 / s.m_I1 * c;
    const double a2 = m2 / s.m_I2 * c;
    const double n = w.m_Fliehkraft / s.m_Flaeche;
    double hoechste = -std::numeric_limits<double>::infinity();
    double tiefste = std::numeric_limits<double>::infinity();
    for (const Punkt& p : q.m_Hauptkoordinaten) {
        const double sigma = n - p.x * a1 - p.y * a2;
        hoechste = std::max(hoechste, sigma);
        tiefste = std::min(tiefste, sigma);
    }
    w.m_Zug = hoechste;
    w.m_Druck = tiefste;
    w.m_SpannungMax = std::max(std::fabs(hoechste), std::fabs(tiefste));
}

// Moments, stresses, reserve and tip deflection of a case whose forces per length are set.
void Werte(const Einheitsquerschnitt& q, const Festigkeitsergebnis& e, Lastfall& fall) {
    const std::vector<double> r = Spalte(e, &Festigkeitsstation::m_Radius);
    const std::vector<double> mu = Spalte(e, &Festigkeitsstation::m_Massenbelag);
    const std::size_t n = r.size();
    std::vector<double> fv(n);
    std::vector<double> fu(n);
    std::vector<double> fliehkraft(n);
    for (std::size_t i = 0; i < n; ++i) {
        const Lastwert& w = fall.m_Stationen[i];
        fv[i] = w.m_Normalkraft;
        // The weight mu g acts edgewise on the horizontal blade; it is taken on the blade that
        // moves downwards, where it adds to the tangential force.
        fu[i] = w.m_Tangentialkraft + (fall.m_Gewicht ? mu[i] * kErdbeschleunigung : 0);
        // Centrifugal load per length mu omega^2 r, N/m.
        fliehkraft[i] = mu[i] * fall.m_Omega * fall.m_Omega * r[i];
    }
    const std::vector<double> N = VonDerSpitze(r, fliehkraft);
    const std::vector<double> mSchlag = VonDerSpitze(r, VonDerSpitze(r, fv));
    const std::vector<double> mSchwenk = VonDerSpitze(r, VonDerSpitze(r, fu));
    const double E = e.m_Vorgaben.m_Werkstoff.m_EModul;
    const double R = e.m_Radius;
    std::vector<double> biegung(n);
    fall.m_SpannungMax = -1;
    fall.m_Zug = -std::numeric_limits<double>::infinity();
    fall.m_Druck = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < n; ++i) {
        Lastwert& w = fall.m_Stationen[i];
        const Festigkeitsstation& s = e.m_Stationen[i];
        w.m_Fliehkraft = N[i];
        w.m_MomentSchlag = mSchlag[i];
        w.m_MomentSchwenk = mSchwenk[i];
        Spannungen(q, s, w);
        if (w.m_SpannungMax > fall.m_SpannungMax) {
            fall.m_SpannungMax = w.m_SpannungMax;
            fall.m_OrtSpannung = s.m_Lage;
        }
        if (w.m_Zug > fall.m_Zug) {
            fall.m_Zug = w.m_Zug;
            fall.m_OrtZug = s.m_Lage;
        }
        if (w.m_Druck < fall.m_Druck) {
            fall.m_Druck = w.m_Druck;
            fall.m_OrtDruck = s.m_Lage;
        }
        // Flapwise curvature of the unsymmetric section (1/m): E J kappa = M in the rotor
        // frame, kappa_v = (Iuu M_flap - Iuv M_edge) / (E (Iuu Ivv - Iuv^2)); the tip
        // deflection of the beam clamped at the hub is the integral of kappa_v (R - s) ds.
        const Rotortraegheit j = Traegheit(q, s.m_Tiefe, s.m_Einbauwinkel);
        const double kappa = (j.m_Iuu * mSchlag[i] - j.m_Iuv * mSchwenk[i]) /
                             (E * (j.m_Iuu * j.m_Ivv - j.m_Iuv * j.m_Iuv));
        biegung[i] = kappa * (R - r[i]);
    }
    fall.m_Fliehkraft = N.front();
    fall.m_MomentSchlag = mSchlag.front();
    fall.m_MomentSchwenk = mSchwenk.front();
    fall.m_Durchbiegung = UeberDasBlatt(r, biegung);
    fall.m_Reserve =
        e.m_Vorgaben.m_Werkstoff.m_Festigkeit / (e.m_Vorgaben.m_Lastfaktor * fall.m_SpannungMax);
    fall.m_Berechenbar = std::isfinite(fall.m_SpannungMax) && std::isfinite(fall.m_Durchbiegung);
    if (!fall.m_Berechenbar) {
        fall.m_Grund = "Die Spannungen sind nicht endlich.";
    }
}

void Resonanzen(Festigkeitsergebnis& e) {
    for (const Lastfallart art : {Lastfallart::Betrieb, Lastfallart::Durchgehen}) {
        const Lastfall& fall = e.Fall(art);
        if (!(fall.m_Omega > 0)) {
            continue;
        }
        const double einmal = fall.m_Omega / (2 * std::numbers::pi);
        for (const bool schlag : {true, false}) {
            const double f = schlag ? e.m_EigenSchlag : e.m_EigenSchwenk;
            for (const int ordnung : {1, e.m_Fluegel}) {
                const double anregung = ordnung * einmal;
                if (std::isfinite(f) && std::fabs(anregung - f) <= kResonanzband * f) {
                    e.m_Resonanzen.push_back({schlag, art, ordnung, f, anregung});
                }
            }
        }
    }
}

std::string Voraussetzungen(CBerechneRad& rad) {
    if (rad.IstGueltig() == 0) {
        return "Der Entwurf kann nicht berechnet werden: " + rad.m_Ungueltig;
    }
    if (rad.m_Ersatzprofil != 0) {
        return "Ohne brauchbare Profildatei hat der Flügel keinen Querschnitt.";
    }
    if (rad.m_AnzahlAuftrieb <= 0 || rad.m_AnzahlWiderstand <= 0) {
        return "Ohne Profilkennliniendaten lassen sich die Luftkräfte nicht berechnen.";
    }
    const double nabe = rad.m_Daten->m_Nabe;
    if (!(nabe >= 0 && nabe < 1) || !(rad.m_Durchmesser > 0) || !(rad.m_Radius > 0)) {
        return "Der Entwurf hat keinen Flügel zwischen Nabe und Spitze.";
    }
    return {};
}

} // namespace

double Lastfall::Drehzahl() const {
    return m_Omega * 60 / (2 * std::numbers::pi);
}

const char* Lastfallname(Lastfallart art) {
    switch (art) {
    case Lastfallart::Betrieb:
        return "Betrieb";
    case Lastfallart::Durchgehen:
        return "Durchgehen";
    case Lastfallart::Sturm:
        return "Sturm im Stillstand";
    }
    return "";
}

const char* Lastfallschluessel(Lastfallart art) {
    switch (art) {
    case Lastfallart::Betrieb:
        return "betrieb";
    case Lastfallart::Durchgehen:
        return "durchgehen";
    case Lastfallart::Sturm:
        return "sturm";
    }
    return "";
}

Festigkeitsergebnis BerechneFestigkeit(CBerechneRad& rad, const Festigkeitsvorgaben& vorgaben) {
    Festigkeitsergebnis e;
    e.m_Vorgaben = vorgaben;
    e.m_Grund = PruefeFestigkeitsvorgaben(vorgaben);
    if (e.m_Grund.empty()) {
        e.m_Grund = Voraussetzungen(rad);
    }
    if (!e.m_Grund.empty()) {
        return e;
    }
    const RadDaten& d = *rad.m_Daten;
    e.m_Radius = rad.m_Durchmesser / 2;
    e.m_Nabe = d.m_Nabe;
    e.m_Fluegel = d.m_AnzahlFluegel;
    const Einheitsquerschnitt q = Flaechenwerte(GeschlosseneKontur(rad, 1));
    if (!(q.m_Flaeche > 0) || !(q.m_I1 > 0)) {
        e.m_Grund = "Die Profilkontur umschließt keine Fläche.";
        return e;
    }
    const double dichte = vorgaben.m_Werkstoff.m_Dichte;
    if (!BildeStationen(rad, q, dichte, e)) {
        e.m_Stationen.clear();
        return e;
    }
    const std::vector<double> r = Spalte(e, &Festigkeitsstation::m_Radius);
    const std::vector<double> mu = Spalte(e, &Festigkeitsstation::m_Massenbelag);
    e.m_Masse = UeberDasBlatt(r, mu);
    std::vector<double> moment(r.size());
    std::transform(r.begin(), r.end(), mu.begin(), moment.begin(),
                   [](double ri, double m) { return ri * m; });
    e.m_Schwerpunkt = UeberDasBlatt(r, moment) / e.m_Masse;

    const Polarnachschlag quer = rad.WiderstandBei(90);
    e.m_CdQuer = quer.ausserhalb ? kCdQuerErsatz : quer.wert;
    if (quer.ausserhalb) {
        e.m_Meldungen.push_back(Formatiere("Die Widerstandspolare reicht nicht bis 90°: für den "
                                           "stehenden Flügel gilt cW = %.1f.",
                                           kCdQuerErsatz));
    }
    const CBemvergleich bem(rad);
    const double vAuslegung = d.m_Windgeschwindigkeit;
    for (Lastfallart art : {Lastfallart::Betrieb, Lastfallart::Durchgehen, Lastfallart::Sturm}) {
        Lastfall& fall = e.m_Faelle[static_cast<int>(art)];
        fall.m_Art = art;
        fall.m_Stationen.assign(e.m_Stationen.size(), Lastwert{});
        bool gut = true;
        if (art == Lastfallart::Sturm) {
            fall.m_Wind = vorgaben.m_Sturmwind;
            fall.m_Gewicht = true;
            Sturmlast(e, fall.m_Wind, fall);
        } else {
            fall.m_Gewicht = art == Lastfallart::Betrieb;
            fall.m_Wind = art == Lastfallart::Betrieb     ? vAuslegung
                          : vorgaben.m_Durchgangswind > 0 ? vorgaben.m_Durchgangswind
                                                          : kDurchgangsfaktor * vAuslegung;
            if (art == Lastfallart::Betrieb) {
                fall.m_Schnellaufzahl = d.m_Schnellaufzahl;
            } else {
                const Durchgangspunkt p = SucheDurchgang(bem, d.m_Schnellaufzahl);
                fall.m_Schnellaufzahl = p.m_Schnellaufzahl;
                if (!p.m_Meldung.empty()) {
                    e.m_Meldungen.push_back(p.m_Meldung);
                }
            }
            // omega = lambda V / R, rad/s.
            fall.m_Omega = fall.m_Schnellaufzahl * fall.m_Wind / e.m_Radius;
            gut = Luftkraefte(bem, rad, e, fall.m_Schnellaufzahl, fall.m_Wind, fall);
        }
        if (gut) {
            Werte(q, e, fall);
        }
        if (!fall.m_Berechenbar) {
            e.m_Meldungen.push_back(std::string(Lastfallname(art)) + ": " + fall.m_Grund);
        }
    }

    const double E = vorgaben.m_Werkstoff.m_EModul;
    std::vector<Rotortraegheit> ej;
    ej.reserve(e.m_Stationen.size());
    for (const Festigkeitsstation& s : e.m_Stationen) {
        Rotortraegheit j = Traegheit(q, s.m_Tiefe, s.m_Einbauwinkel);
        ej.push_back({E * j.m_Iuu, E * j.m_Ivv, E * j.m_Iuv});
    }
    const Eigenfrequenzen f = BerechneEigenfrequenzen(r, ej, mu);
    e.m_EigenSchlag = f.m_Schlag;
    e.m_EigenSchwenk = f.m_Schwenk;
    Resonanzen(e);
    e.m_Berechenbar = true;
    return e;
}
