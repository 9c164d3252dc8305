// Rotor sizing: diameter and speed from the rated power, the drawing scales for the page and
// the design power coefficient. A record from a file can hold anything the data sheet would
// refuse, so the inputs are checked before and the results after: a design that cannot be
// sized is refused (m_Gueltig 0, reason in m_Ungueltig) instead of drawing with non-finite or
// wrapped-around values.

#include "engine/Abschneiden.h"
#include "engine/BerechneRad.h"
#include "engine/Staudruck.h"

#include "doc/RadDaten.h"
#include "engine/Elementmodell.h"
#include "platform/Feldtext.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

bool Positiv(double wert) {
    return std::isfinite(wert) && wert > 0;
}

// The record's numbers and the sizing's results that the data-sheet page prints with "%7.2f".
// The data sheet edits its numbers in single precision, so a larger magnitude comes from a file
// or from arithmetic on such values: the page could not print it in its columns (a "%7.2f" text
// of hundreds of digits), so a design with one is refused like one that cannot be sized.
bool ImDatenblattBereich(const RadDaten& d, double durchmesser, double drehzahl) {
    const std::initializer_list<double> werte = {
        d.m_Leistung,     d.m_Schnellaufzahl, d.m_Windgeschwindigkeit,
        d.m_Wirkungsgrad, d.m_Anstellwinkel,  d.m_Auftriebsbeiwert,
        d.m_Gleitzahl,    durchmesser,        drehzahl};
    return std::ranges::all_of(werte, ImEinfacherGenauigkeit);
}

} // namespace

void CBerechneRad::Auslegung(int projektion, int massstabsart) {
    m_Projektion = projektion;
    if (!PruefeEingaben(massstabsart) || !PruefeSeite()) {
        return;
    }
    m_Fluegelteilung = 360 / m_Daten->m_AnzahlFluegel;
    if (!BemesseRotor() || !WaehleMassstaebe(massstabsart)) {
        return;
    }
    BestimmeLeistungsbeiwert();
}

bool CBerechneRad::PruefeEingaben(int massstabsart) {
    const RadDaten& d = *m_Daten;
    const char* grund = nullptr;
    if (!Positiv(d.m_Leistung)) {
        grund = "Die Leistung muss eine endliche Zahl größer als Null sein.";
    } else if (d.m_AnzahlFluegel <= 0) {
        grund = "Die Anzahl der Flügel muss größer als Null sein.";
    } else if (!Positiv(d.m_Schnellaufzahl)) {
        grund = "Die Schnellaufzahl muss eine endliche Zahl größer als Null sein.";
    } else if (!Positiv(d.m_Windgeschwindigkeit)) {
        grund = "Die Windgeschwindigkeit muss eine endliche Zahl größer als Null sein.";
    } else if (!Positiv(d.m_Wirkungsgrad)) {
        grund = "Der Wirkungsgrad muss eine endliche Zahl größer als Null sein.";
    } else if (!std::isfinite(d.m_Anstellwinkel)) {
        grund = "Der Anstellwinkel muss eine endliche Zahl sein.";
    } else if (!Positiv(d.m_Auftriebsbeiwert)) {
        grund = "Der Auftriebsbeiwert muss eine endliche Zahl größer als Null sein.";
    } else if (!Positiv(d.m_Gleitzahl)) {
        grund = "Die Gleitzahl muss eine endliche Zahl größer als Null sein.";
    } else if (!(d.m_Nabe >= 0 && d.m_Nabe < 1)) {
        // At 1 the annulus between hub and tip vanishes and the diameter has no value.
        grund = "Der Durchmesser der Nabe muss mindestens Null und kleiner als Eins sein.";
    } else if (massstabsart < 1 || massstabsart > 3) {
        grund = "Die Maßstabsart muss 1, 2 oder 3 sein.";
    }
    if (grund != nullptr) {
        Verwerfe(grund);
        return false;
    }
    return true;
}

bool CBerechneRad::PruefeSeite() {
    // The chord rule divides by the page width in units of 25 mm.
    if (m_SeitenBreite / 250 <= 0 || m_SeitenHoehe >= 0) {
        Verwerfe("Die Seite des Ausgabegeräts ist für die Zeichnung ungeeignet.");
        return false;
    }
    return true;
}

bool CBerechneRad::BemesseRotor() {
    const RadDaten& d = *m_Daten;
    const double v = d.m_Windgeschwindigkeit;
    // The rated power is the efficiency times the power of the wind through the annulus
    // between hub and tip (air density 1.24 kg/m^3: 1.947787443 = 0.62 * pi).
    // A wind speed whose cube underflows leaves no power to divide by.
    const double wind = v * v * v * d.m_Wirkungsgrad * 1.947787443 * (1 - d.m_Nabe * d.m_Nabe);
    if (Positiv(wind)) {
        m_Durchmesser = std::sqrt(4 * d.m_Leistung / wind);
    }
    if (!Positiv(wind) || !Positiv(m_Durchmesser)) {
        Verwerfe("Der Rotordurchmesser lässt sich aus diesen Werten nicht berechnen.");
        return false;
    }
    m_Drehzahl = Drehzahl(d.m_Schnellaufzahl);
    if (!std::isfinite(m_Drehzahl)) {
        Verwerfe("Die Drehzahl lässt sich aus diesen Werten nicht berechnen.");
        return false;
    }
    return true;
}

bool CBerechneRad::WaehleMassstaebe(int massstabsart) {
    const RadDaten& d = *m_Daten;
    const double D = m_Durchmesser;
    const double lambda = d.m_Schnellaufzahl;
    const char* const kMassstab =
        "Die Zeichnungsmaßstäbe lassen sich für diese Werte nicht bilden.";

    // The rotor takes 1/1.8 of the page width, the whole diameter fits the page height.
    auto rad = Abgeschnitten(D * 18000 / m_SeitenBreite);
    auto fluegel = Abgeschnitten(D * 10000 / -static_cast<double>(m_SeitenHoehe));
    if (!rad || !fluegel) {
        Verwerfe(kMassstab);
        return false;
    }
    m_MassstabRad = *rad;
    m_MassstabFluegel = *fluegel;

    // Widest optimal chord in metres among four radii.
    // Every chord is at least 0, so starting from 0 gives the largest of the four.
    double breiteste = 0;
    bool endlich = true;
    for (double x : Elementmodell::kTiefenstellen) {
        double t = (1 - std::cos(Elementmodell::OptimalerAnstroemwinkel(x, lambda))) *
                   (D * x * 0.5 * Elementmodell::kAchtPi) /
                   (d.m_AnzahlFluegel * d.m_Auftriebsbeiwert);
        endlich = endlich && std::isfinite(t);
        breiteste = std::max(breiteste, t);
    }
    if (!endlich) {
        Verwerfe(kMassstab);
        return false;
    }
    // Shrink the blade view until the widest chord (in cm on the page) fits a 25th of the page
    // width in mm. A scale that truncated to 0 would draw the chord infinitely wide, so the
    // rule applies to it as well.
    const int k = m_SeitenBreite / 250;
    if (m_MassstabFluegel == 0 || std::trunc(breiteste * 100 / m_MassstabFluegel) > k) {
        auto geschrumpft = Abgeschnitten(std::trunc(breiteste * 100 / k) + 1);
        if (!geschrumpft) {
            Verwerfe(kMassstab);
            return false;
        }
        m_MassstabFluegel = *geschrumpft;
    }
    if (m_MassstabRad <= 1) {
        m_MassstabRad = 1;
    }
    if (m_MassstabFluegel <= 1) {
        m_MassstabFluegel = 1;
    }

    switch (massstabsart) {
    // Doubled in double precision: a scale beyond half the integer range would overflow, and
    // every doubled int32 is exact in a double, so the radius keeps its bits.
    case 1:
        m_Radius = D / (2 * static_cast<double>(m_MassstabRad)) * 10000;
        break;
    case 2:
        m_Radius = D / (2 * static_cast<double>(m_MassstabFluegel)) * 10000;
        break;
    default:
        m_Radius = 0.5 * D * 10000;
        break;
    }
    // The drawings truncate radii to whole units.
    if (!Positiv(m_Radius) || !Abgeschnitten(m_Radius)) {
        Verwerfe("Der Radius der Zeichnung liegt außerhalb des darstellbaren Bereichs.");
        return false;
    }
    return true;
}

void CBerechneRad::BestimmeLeistungsbeiwert() {
    m_Leistungsbeiwert = Leistungsbeiwert();
    m_Gueltig = 1;
    m_Wirkungsgradfaktor = m_Daten->m_Wirkungsgrad / m_Leistungsbeiwert;
    if (!std::isfinite(m_Leistungsbeiwert)) {
        Verwerfe("Der Leistungsbeiwert lässt sich aus diesen Werten nicht berechnen.");
    } else if (!std::isfinite(m_Wirkungsgradfaktor)) {
        Verwerfe("Der Wirkungsgradfaktor lässt sich aus diesen Werten nicht berechnen.");
    } else if (!ImDatenblattBereich(*m_Daten, m_Durchmesser, m_Drehzahl)) {
        // These two last, so that a value that also defeats the sizing keeps the sizing's reason.
        Verwerfe("Ein Wert des Datenblatts ist zu groß für die Seite.");
    } else if (!(m_Radius >= 1)) {
        // A radius below one unit truncates to no blade, and the planform's hub zone, which
        // starts at 0.01 units, would lie beyond the tip, where a simplified blade's straight
        // chord law runs on without bound.
        Verwerfe("Der Radius der Zeichnung liegt außerhalb des darstellbaren Bereichs.");
    }
}

double CBerechneRad::Drehzahl(double lambda) const {
    return Drehzahl(lambda, m_Daten->m_Windgeschwindigkeit);
}

double CBerechneRad::Drehzahl(double lambda, double wind) const {
    return lambda * 60 * wind / (m_Durchmesser * kPi);
}

double CBerechneRad::Schnellaufzahl(double n) const {
    return Schnellaufzahl(n, m_Daten->m_Windgeschwindigkeit);
}

double CBerechneRad::Schnellaufzahl(double n, double wind) const {
    return m_Durchmesser * n * kPi / (wind * 60);
}

double CBerechneRad::Staudruckflaeche() const {
    return Staudruckflaeche(m_Daten->m_Windgeschwindigkeit);
}

double StaudruckflaecheBei(double durchmesser, double nabe, double v) {
    const double D2 = durchmesser * durchmesser;
    return (D2 - nabe * D2 * nabe) * 0.4908738515625 * v * v;
}

double CBerechneRad::Staudruckflaeche(double wind) const {
    return StaudruckflaecheBei(m_Durchmesser, m_Daten->m_Nabe, wind);
}
