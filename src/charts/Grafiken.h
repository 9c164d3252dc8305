#pragma once

// The chart kinds beside the power coefficient: moment and thrust coefficient over the
// tip-speed ratio, the lift and drag polars of the profile, and the operating field of power
// over rotational speed for five wind speeds.

#include "charts/Grafik.h"
#include "charts/ProgressDlg.h"

#include <array>

struct Punkt;

// Lift coefficient over the angle of attack, straight from the polar: no run, no cache.
class CGrafik1 : public CGrafik {
public:
    Vergleichsgroesse Vergleich() const override { return kKeinVergleich; }
    CGrafik1(std::int32_t rechts, std::int32_t unten, std::int32_t links, std::int32_t oben,
             CBerechneRad* rad);
    ~CGrafik1() = default;

    int Zeichne() override;
    // A polar is there to be drawn: nothing to compute.
    int Vorausberechne() override { return 0; }
    int ZeichneVorhandene() override { return Zeichne(); }
    double Wert(double x) override;
    void BereichY() override;
    void ZeichneKurve() override;

    // Upper bound of the samples of one pass over the polar.
    static constexpr int kHoechsteAbtastung = 100000;

protected:
    // Takes the angle range of a polar (its first and last point) as the X range.
    void SetzePolare(const Punkt* punkte, std::int32_t anzahl);
    // Draws Wert from m_XMin in steps of the sampling step up to the angle e, the polar's last.
    void ZeichnePolare(double e);
    // m_SchrittX, which the base derived from the tip-speed-ratio range; a step that does not
    // advance (manual limits the wrong way round or equal) is replaced by a fiftieth of the
    // polar's angle range.
    double Abtastschritt() const;

    double m_PolarAnfang = 0;
    double m_PolarEnde = 0;
};

// Moment coefficient over the tip-speed ratio.
class CGrafik2 : public CGrafik {
public:
    Vergleichsgroesse Vergleich() const override { return kVergleichCm; }
    CGrafik2(std::int32_t rechts, std::int32_t unten, std::int32_t links, std::int32_t oben,
             CBerechneRad* rad);
    ~CGrafik2() = default;
    double Wert(double x) override;
};

// Thrust coefficient over the tip-speed ratio.
class CGrafik3 : public CGrafik {
public:
    Vergleichsgroesse Vergleich() const override { return kVergleichCs; }
    CGrafik3(std::int32_t rechts, std::int32_t unten, std::int32_t links, std::int32_t oben,
             CBerechneRad* rad);
    ~CGrafik3() = default;
    double Wert(double x) override;
};

// The operating field: power in kW over rotational speed for 12, 10, 8, 6 and 4 m/s.
class CGrafik4 : public CGrafik {
public:
    Vergleichsgroesse Vergleich() const override { return kKeinVergleich; }
    CGrafik4(std::int32_t rechts, std::int32_t unten, std::int32_t links, std::int32_t oben,
             CBerechneRad* rad);
    ~CGrafik4() = default;

    int Zeichne() override;
    int Vorausberechne() override;
    int ZeichneVorhandene() override;
    // The power in kW at tip-speed ratio x and the wind speed of the curve being computed.
    double Wert(double x) override;
    // Draws one buffer like ZeichneKurve; the index of the last point reached with a line,
    // kOhneLinie when no line was drawn. The curve's name goes to the point at half of it.
    virtual int ZeichneKurveAus(Kurvenpunkt* kurve);
    static constexpr int kOhneLinie = 10;
    // One curve at the wind speed m_Wind, rotational speed as x.
    virtual Laufergebnis BerechneKurve(Kurvenpunkt* kurve);

    CProgressDlg m_Fortschritt;
    // The wind speed (m/s) of the curve being computed; the design's outside a run.
    double m_Wind;

private:
    // The rotational speeds of the X axis: the automatic ones around the design tip-speed
    // ratio, or the manual limits (which then also set the axes).
    struct Drehzahlen {
        double nLo;
        double nHi;
    };
    Drehzahlen Drehzahlbereich();
    std::array<Kurvenpunkt*, 5> Kurven() const;
    // The run of the five curves between the rotational speeds nLo and nHi, computing when neu
    // (else the stored curves are current); which of them are to be drawn. False when the chart
    // is not drawn (12 m/s not computable, or cancelled).
    bool Betriebsfeld(Drehzahlen n, bool neu, std::array<bool, 5>& zeichnen);
    // Axes, frame and the curves to be drawn with their names.
    int ZeichneFeld(Drehzahlen n, const std::array<bool, 5>& zeichnen);
};

// The rotational speeds (1/min) the operating field of the engine spans: around the design
// tip-speed ratio, or the record's manual X limits.
struct Drehzahlspanne {
    double m_Von;
    double m_Bis;
};
Drehzahlspanne BetriebsfeldSpanne(const CBerechneRad& rad);

// Drag coefficient over the angle of attack.
class CGrafik5 : public CGrafik1 {
public:
    CGrafik5(std::int32_t rechts, std::int32_t unten, std::int32_t links, std::int32_t oben,
             CBerechneRad* rad);
    ~CGrafik5() = default;
    double Wert(double x) override;
    void ZeichneKurve() override;
};
