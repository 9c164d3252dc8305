#pragma once

// The chart frame and the power-coefficient chart over the tip-speed ratio. The frame holds the
// plot rectangle and the value ranges, maps values to the page and draws frame, grid, labels,
// title, header block and curve; the chart kinds derive from it and replace the curve function
// and, where they need to, the range and curve rules.
//
// Page units are 0.1 mm with y upwards, so the plot rectangle lies at negative y.

#include "engine/Kurvenpunkt.h"

#include <cstdint>
#include <optional>
#include <string>

class CBerechneRad;
class CDC;
struct CPen;
class CProgressDlg;
struct Diagrammbericht;
struct RadDaten;

// What the run of one curve ended with.
enum class Laufergebnis : int {
    Aktuell = -1,          // nothing to do: the stored curves are current
    NichtsBerechenbar = 0, // no point of the curve could be computed
    Berechnet = 1,         // computed, the end marker written
    Abgebrochen = 2,       // cancelled by the user
};

// What a chart's Zeichne returns.
inline constexpr int kDiagrammGezeichnet = 0;
inline constexpr int kDiagrammNichtGezeichnet = 1; // after the chart's own message
// What Berechne returns: whether the curve is there, current or just computed.
inline constexpr int kKurveVorhanden = 1;
inline constexpr int kKurveFehlt = 0;

class CGrafik {
public:
    CGrafik(std::int32_t rechts, std::int32_t unten, std::int32_t links, std::int32_t oben,
            CBerechneRad* rad);
    // Not virtual: a chart lives on the stack of its display operation and is never deleted
    // through a base pointer.
    ~CGrafik() = default;
    CGrafik(const CGrafik&) = delete;
    CGrafik& operator=(const CGrafik&) = delete;

    // Overridden by the chart kinds where they differ.
    // Computes the curves when the record asks for it, then draws the chart: 0 drawn, 1 not.
    virtual int Zeichne();
    // Computes the chart's curves into the buffers (with progress and the cancel question) and
    // draws nothing: 0 when there is a curve to draw, 1 when not (after the message).
    virtual int Vorausberechne();
    // Draws the chart from the stored curves and computes nothing: 0 drawn, 1 not.
    virtual int ZeichneVorhandene();
    virtual void ZeichneRahmen();
    virtual double Wert(double x);
    // Computes the curve when the record asks for it (kKurveVorhanden when it was current).
    virtual int Berechne();
    // Computes the curve and the cross-check whatever the record says, clearing its request.
    virtual int Rechne();
    virtual void BereichY();
    virtual void Abbildung();
    virtual void ZeichneKurve();
    virtual void ZeichneGitter();
    virtual void BeschrifteX();
    virtual void BeschrifteY();
    virtual void RundeGanzzahlig(double& min, double& max, double& spanne);
    virtual void Skaliere(double& min, double& max, double& teilung);
    virtual void ZeichneKurvenname(double x, double y, const std::string& text);
    // The value of the cross-check curve this chart can show beside its own (the Cp chart's
    // power coefficient; kKeinVergleich for the charts without one).
    virtual Vergleichsgroesse Vergleich() const { return kVergleichCp; }

    // The name of the dashed cross-check curve.
    static constexpr const char* kVergleichsname = "BEM";
    // The legend's name of the chart's own curve beside the cross-check.
    static constexpr const char* kEigenerName = "Blattmodell";

    // Receives what the chart draws (not owned; nullptr for none).
    void SetzeBericht(Diagrammbericht* bericht) { m_pBericht = bericht; }

    // The text that Zeichne shows when no curve is available.
    static constexpr const char* kNichtBerechenbar = "Kennlinie kann nicht berechnet werden!";
    // The text shown when the axis limits (as entered, or from a file) give no chart.
    static constexpr const char* kGrenzenUnbrauchbar = "Die Achsengrenzen ergeben kein Diagramm !";
    // Upper bound of grid lines and tick labels per axis, whatever the division count says.
    static constexpr int kHoechsteTeilung = 1000;

    CBerechneRad* m_pRad;
    RadDaten* m_pDaten;
    CDC* m_pDC;
    std::string m_Ueberschrift;
    std::string m_AchseX;
    std::string m_AchseY;
    char m_ZeileBezug[80];
    char m_ZeileSchnellaufzahl[80];
    char m_ZeileWindgeschwindigkeit[80];
    char m_ZeileFluegel[80];
    std::int32_t m_Rechts;
    std::int32_t m_Unten;
    std::int32_t m_Links;
    std::int32_t m_Oben;
    std::int32_t m_VersatzX = 0;
    std::int32_t m_VersatzY = 0;
    double m_XMax;
    double m_YMax;
    double m_XMin;
    double m_YMin;
    double m_SchrittX;
    double m_Intervalle;
    double m_Streifen;
    double m_MassstabX = 0;
    double m_MassstabY = 0;
    double m_TeilX;
    double m_TeilY;

protected:
    // Device point of a value; nullopt when it does not fall on the integer plane (a value
    // far outside the axes), and the element that needed it is then left out.
    std::optional<int> X(double x) const;
    std::optional<int> Y(double y) const;
    // Moves or draws to a value pair; a point off the integer plane lifts the pen, so the next
    // line starts with a move.
    void Gehe(double x, double y);
    void Linie(double x, double y);

    // The record's manual limits and divisions.
    void UebernimmGrenzen();
    // Automatic ranges: the Y range of the kind, then both axes snapped.
    void AutomatischeGrenzen();
    // Whether the ranges, divisions and the mapping give a drawable chart (the manual limits
    // are used as entered and can give none); false after telling the user.
    bool Zeichenbar();
    // Frame, grid, labels (the curve is the kind's own).
    void ZeichneGeruest();
    // Everything after the curve is known: ranges (automatic or the record's), mapping, frame,
    // curve and the report. 0 drawn, 1 when the ranges give no chart.
    int ZeichneMitBereichen();
    // Sets a header line (80 characters with the terminator, as the kinds format them).
    static void SetzeZeile(char (&zeile)[80], const std::string& text);
    // The curve function under the run's computability test: the flags of the engine and what
    // the kind's Wert reports through m_Berechenbar.
    double WertFuerLauf(double x, bool& berechenbar);
    // Draws a stored curve with the lifting rule; index of the last point reached with a line,
    // 0 when none.
    int ZeichnePuffer(const Kurvenpunkt* kurve);
    // After the own curve's run: the cross-check at the same tip-speed ratios, when it is asked
    // for and this chart has one; else the cross-check buffer is emptied.
    void BerechneVergleich();
    // The stored cross-check, dashed and named, when it belongs to this chart.
    void ZeichneVergleich();
    void ZeichneLegende(const CPen& gestrichelt);
    // Whether the cross-check curve of this chart is computed and to be drawn.
    bool VergleichGezeigt() const;
    // Computes a curve point by point over m_XMin..m_XMax into kurve, with progress and the
    // cancel question; x stored as the rotational speed at the wind speed drehzahlBeiWind (m/s)
    // when one is given.
    Laufergebnis LaufeKurve(Kurvenpunkt* kurve, CProgressDlg& fortschritt,
                            std::optional<double> drehzahlBeiWind = std::nullopt);
    void Berichte();
    // Marks a curve run of the program run for its scope.
    class Laufmarke {
    public:
        explicit Laufmarke(bool& laufAktiv, bool aktiv = true)
            : m_LaufAktiv(laufAktiv), m_Vorher(laufAktiv) {
            m_LaufAktiv = m_Vorher || aktiv;
        }
        ~Laufmarke() { m_LaufAktiv = m_Vorher; }
        Laufmarke(const Laufmarke&) = delete;
        Laufmarke& operator=(const Laufmarke&) = delete;

    private:
        bool& m_LaufAktiv;
        bool m_Vorher;
    };

    Diagrammbericht* m_pBericht = nullptr;
    // Set false by a Wert that could not compute its point.
    bool m_Berechenbar = true;
    // Whether the pen stands on a device point (a line may start there).
    bool m_StiftDa = false;

private:
    // Whether Abbildung found finite scales and offsets on the integer plane.
    bool m_AbbildungGueltig = false;
};

// A curve without a point: the end marker at index 1.
bool KurveLeer(const Kurvenpunkt* kurve);
// Makes a buffer hold no curve, so that nothing is read from it past a run that failed.
void LeereKurve(Kurvenpunkt* kurve);
