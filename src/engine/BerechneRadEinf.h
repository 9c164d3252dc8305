#pragma once

// The five simplified blades. Each replaces the twist and chord laws of the optimal blade with
// straight lines (or constants) that are easier to build; sizing, scales, drawings and the
// solver stay those of CBerechneRad and take the new laws through the virtual calls.
//
// Relative radii of the record: xW = m_EinbauwinkelLin (twist linearisation point), xT =
// m_FluegelbreiteLin (chord linearisation point), x1 = m_VariationM3a and x2 = m_VariationM3b
// (the inner chord line of method 3). A radius exactly at a point belongs to the inner part.
//
// A record from a file can hold any bytes, so the constructors refuse points that are not
// finite or lie outside 0..1. 0 itself is accepted: every law stays finite there and the blade
// is then linearised from the axis outwards. A point of 1 (or x1 = x2) leaves no line through
// two points; the line then degenerates to the constant value at the point.

#include "engine/BerechneRad.h"

// Method 1: inflow angle and chord constant inside their points, straight to the tip outside.
class CBerechneRadEinf1 : public CBerechneRad {
public:
    explicit CBerechneRadEinf1(const Radumgebung& umgebung);

    double Einbauwinkel(double r) override;
    // The inner chord is the optimal chord at xT·R and so projects with the twist there.
    double Fluegeltiefe(double r, int projektion) override;

    // The inflow-angle line (radians) through (xW, phiopt(xW)) and (1, phiopt(1)) and the
    // chord line (drawing units) through (xT, copt(xT)) and (1, copt(1)).
    double m_WinkelAchse = 0;
    double m_WinkelSteigung = 0;
    double m_TiefeAchse = 0;
    double m_TiefeSteigung = 0;
    double m_TiefeLin = 0;
    double m_TiefeSpitze = 0;
    double m_WinkelLin = 0;
    double m_WinkelSpitze = 0;

protected:
    // The two lines at relative radius x, and the twist (degrees) of the inflow-angle line.
    double WinkelGerade(double x) const { return m_WinkelSteigung * x + m_WinkelAchse; }
    double TiefeGerade(double x) const { return m_TiefeSteigung * x + m_TiefeAchse; }
    double LinearerEinbauwinkel(double r) const;
    // The chord of the optimal blade, projected with this object's twist.
    double OptimaleTiefe(double r, int projektion) {
        return CBerechneRad::Fluegeltiefe(r, projektion);
    }

private:
    void BestimmeGeraden();
};

// Method 2: as method 1, but the twist line runs straight on to the hub.
class CBerechneRadEinf2 : public CBerechneRadEinf1 {
public:
    explicit CBerechneRadEinf2(const Radumgebung& umgebung);

    double Einbauwinkel(double r) override;
    // The constant inner chord projects with the local twist.
    double Fluegeltiefe(double r, int projektion) override;
};

// Method 3: twist as method 2; inside x2 the chord follows a second line from the optimal chord
// at x1 to the method-1 chord line at x2.
class CBerechneRadEinf3 : public CBerechneRadEinf1 {
public:
    explicit CBerechneRadEinf3(const Radumgebung& umgebung);

    double Einbauwinkel(double r) override;
    double Fluegeltiefe(double r, int projektion) override;

    double m_InnenAchse = 0;
    double m_InnenSteigung = 0;

private:
    void BestimmeInnengerade();
    bool InnentiefeBaubar();
};

// Method 4: constant chord copt(xT) and constant twist thetaopt(xW) on the whole blade.
class CBerechneRadEinf4 : public CBerechneRad {
public:
    explicit CBerechneRadEinf4(const Radumgebung& umgebung);

    double Einbauwinkel(double r) override;
    double Fluegeltiefe(double r, int projektion) override;
};

// Method 5: twist as method 2; the chord keeps the optimal product of chord and lift
// coefficient, with the lift coefficient from the profile's polar at the angle of attack that
// the linear twist gives at the optimal inflow angle.
class CBerechneRadEinf5 : public CBerechneRadEinf1 {
public:
    explicit CBerechneRadEinf5(const Radumgebung& umgebung);

    double Einbauwinkel(double r) override;
    // Where the polar gives no usable lift coefficient (outside its angles, or one below a
    // tenth of the design value, which would ask for a chord of more than ten times the
    // optimal one, or a negative chord), the optimal chord at r. Whether the chord's own
    // lookup left the polar goes to m_TiefeAusserhalb; the lookup leaves the engine's flags
    // alone, because the solver asks for the chord between its own lookup and the test of
    // that lookup's flag.
    double Fluegeltiefe(double r, int projektion) override;
    // 8 pi (1 - cos(inflow angle)), the optimal chord times lift per radius and blade.
    virtual double Tiefenfaktor(double r);
    // The optimal inflow angle at r in radians.
    virtual double Anstroemwinkel(double r);

    // 1 when the most recent chord came from the optimal law because the polar gave no usable
    // lift coefficient at that radius.
    std::int32_t m_TiefeAusserhalb = 0;
};
