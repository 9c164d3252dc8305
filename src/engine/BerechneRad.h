#pragma once

// The design engine. Built for one paint or printed page from the document's record: loads the
// profile, sizes the rotor for the page, chooses the drawing scales and integrates the design
// power coefficient. Chord and twist are virtual, so the simplified blades plug in everywhere.
//
// Lengths are drawing units of 0.1 mm on the page; x = r / m_Radius is the relative radius.
// Angles are degrees at the interfaces and radians inside, converted with kPi.

#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Programmlauf.h"
#include "engine/Radumgebung.h"

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

class CDC;
class CRuvekDoc;
struct Diagrammbericht;
struct Polarnachschlag;
struct RadDaten;
struct Schnittexport;

// The six charts of the engine.
enum class Kennlinienart { Cp, Cm, Cs, Auftrieb, Betrieb, Widerstand };

// The program converts every angle with this value of pi, not the full-precision one.
inline constexpr double kPi = 3.14159265;

class CBerechneRad {
public:
    // Borrows everything of the surroundings for its life; without curve buffers or a program
    // run in them the engine uses fresh ones of its own.
    explicit CBerechneRad(const Radumgebung& umgebung);
    CBerechneRad(const CBerechneRad&) = delete;
    CBerechneRad& operator=(const CBerechneRad&) = delete;
    // Twist (installation) angle in degrees at radius r; overridden by the simplified blades.
    virtual double Einbauwinkel(double r);
    // Chord at radius r in drawing units, projected with cos(twist) when projektion; overridden
    // by the simplified blades.
    virtual double Fluegeltiefe(double r, int projektion);
    // Reynolds number of the blade at relative radius x.
    virtual double Reynoldszahl(double x);
    // Virtual, because the view destroys every engine, whatever its blade law, through this
    // class.
    virtual ~CBerechneRad();

    int IstGueltig() const { return m_Gueltig; }
    // Method 5 was asked for, but the profile has no lift polar: the record's method is -1
    // until the factory builds the optimal blade in this engine's place.
    bool Methode5Zurueckgefallen() const { return m_Methode5OhnePolare; }

    // Speed of rotation (1/min) at a tip-speed ratio, tip-speed ratio at a speed, and the
    // dynamic pressure times the swept annulus (N): at the design wind speed of the record, or
    // at the wind speed given (m/s) for an operating point away from the design.
    double Drehzahl(double lambda) const;
    double Drehzahl(double lambda, double wind) const;
    double Schnellaufzahl(double n) const;
    double Schnellaufzahl(double n, double wind) const;
    double Staudruckflaeche() const;
    double Staudruckflaeche(double wind) const;
    double Leistungsanteil(double r);
    double Leistungsbeiwert();

    // The state of the blade element at radius r at the design point, as the power density
    // sees it: inflow angle phi (radians, back from the twist), the two induction ratios
    // and the tip-speed ratio at which the element meets its inflow angle.
    struct Blattelement {
        double phi;
        double a1;
        double a2;
        double schnelllauf;
    };
    Blattelement Element(double r);
    // Tip loss of a blade element working at tip-speed ratio lambdaOrt on a z-bladed rotor.
    static double Spitzenfaktor(double lambdaOrt, int anzahlFluegel);
    // Profile loss at inflow angle phi (radians) for glide ratio gleitzahl.
    static double Profilfaktor(double phi, double gleitzahl);

    // Off-design operating point of a blade element (angles in degrees, r in drawing units).
    // Residual of the element's force balance at inflow angle phi; 0 when a lookup was out of
    // range. At the axis (r = 0) the element has neither lever arm nor rotational speed: the
    // residual is 0 and both flags are cleared (so also on an engine without a design).
    double Gleichgewicht(double phi, double phi0, double r);
    // Inflow angle at which the element at r works when the undisturbed inflow angle is phi0:
    // a stepping search with tenfold refinement after each sign change. 0 when the first
    // lookup was out of range. A search that does not settle within kHoechsteSchritte steps
    // or before its step falls below kKleinsterSchritt, or that meets a residual that is not
    // finite, stops at the last angle tried and sets m_NichtKonvergiert.
    double Betriebswinkel(double phi0, double r);
    // Normalised lift and drag of the strip of width b at r and tip-speed ratio lambda; *phi
    // receives the inflow angle found. 0 when the point is not computable (a flag set or
    // m_NichtKonvergiert). The strip at the axis contributes 0, is computable and reports the
    // axial inflow, 90 degrees.
    double Auftriebsanteil(double* phi, double lambda, double r, double b);
    double Widerstandsanteil(double* phi, double lambda, double r, double b);

    // Bounds of the operating-point search. The residual grows with the drawing's length
    // scale, and each tenfold scale costs one more refinement: the curve sweeps of the example
    // designs take at most 70 steps and refine to 1e-4 degrees on the page and to 1e-6 at true
    // size; a rotor of 680 m at true size needs 1e-8. The bounds only end searches that would
    // otherwise step on for ever (no zero in reach, or a jump across zero).
    static constexpr int kHoechsteSchritte = 1000;
    static constexpr double kKleinsterSchritt = 1e-9;
    // Whether the engine has a blade to compute operating points for.
    bool HatEntwurf() const;

    // Geometry drawings (defined in drawings/). The transform rotates by m_Drehwinkel about
    // the origin, shifts to (m_UrsprungX, m_UrsprungY) and truncates to whole units.
    void SetzeDrehwinkel(double grad);
    void SetzeUrsprung(int x, int y);
    void GeheZu(int x, int y);
    void LinieZu(int x, int y);
    void ZeichneKonturAbschnitt(double x0, double x1, double s, double a, double b, double c,
                                double schritte);
    int SehnenpunktY(double x, double s);
    void ZeichneSchnitt(double r, double grad, int px, int py, int zentriert);
    void ZeichneDatenblatt();
    void ZeichneRad();
    void ZeichneFluegel();
    void ZeichneFluegelschnitt();
    void ZeichneGrossdruck();

    // Chart displays (defined in charts/): 0 when the chart was drawn, 1 when it was not
    // (after the chart's own message). bericht, when given, receives what was drawn.
    int ZeichneCpKennlinie(Diagrammbericht* bericht = nullptr);
    int ZeichneCmKennlinie(Diagrammbericht* bericht = nullptr);
    int ZeichneCsKennlinie(Diagrammbericht* bericht = nullptr);
    int ZeichneAuftriebskennlinie(Diagrammbericht* bericht = nullptr);
    int ZeichneBetriebskennlinien(Diagrammbericht* bericht = nullptr);
    int ZeichneWiderstandskennlinie(Diagrammbericht* bericht = nullptr);
    // The two halves of a chart display for a view that computes before it paints. Berechne
    // computes the chart's curves into the buffers (with progress and the cancel question,
    // whatever the record's request says, which it clears) and draws nothing; Male draws the
    // chart from the stored curves and computes nothing. Both 0 or 1 as the display operation.
    int BerechneKennlinie(Kennlinienart art);
    // The whole display operation of the chart, as ZeichneCpKennlinie and its siblings.
    int ZeichneKennlinie(Kennlinienart art, Diagrammbericht* bericht = nullptr);
    int MaleKennlinie(Kennlinienart art, Diagrammbericht* bericht = nullptr);

    // The values of the program run this engine draws in (the surroundings' or its own).
    Programmlauf& Lauf() { return *m_Lauf; }
    // The curve buffers of the surroundings (the view's, or the engine's own).
    Kurvenhalter& Kurven() { return *m_Umgebung.m_Kurven; }

    // Profile tables and polar lookups.
    void Konturfit(int anzahl, const Punkt* punkte, double* a, double* b, double* c);
    void Geradenfit(int anzahl, const Punkt* punkte, double* achse, double* steigung);
    // Each sets its out-of-range flag.
    double Auftriebsbeiwert(double alpha);
    double Widerstandsbeiwert(double alpha);
    // The same lookups for the engine's own use: value and whether alpha was outside the
    // polar, leaving the flags alone.
    Polarnachschlag AuftriebBei(double alpha) const;
    Polarnachschlag WiderstandBei(double alpha) const;
    double GroessterBetrag(const Punkt* punkte, int anzahl) const;

    // Data members in the order of the design.
    std::FILE* m_Exportdatei = nullptr;
    const Punkt* m_Kontur1 = nullptr;
    const Punkt* m_Kontur2 = nullptr;
    const Punkt* m_Auftriebspunkte = nullptr;
    const Punkt* m_Widerstandspunkte = nullptr;
    Kurvenpunkt* m_Kurve1;
    Kurvenpunkt* m_Kurve2;
    Kurvenpunkt* m_Kurve3;
    Kurvenpunkt* m_Kurve4;
    Kurvenpunkt* m_Kurve5;
    std::vector<double> m_Kontur1A, m_Kontur1B, m_Kontur1C;
    std::vector<double> m_Kontur2A, m_Kontur2B, m_Kontur2C;
    std::vector<double> m_AuftriebAchse, m_AuftriebSteigung;
    std::vector<double> m_WiderstandAchse, m_WiderstandSteigung;
    double m_Radius = 0;
    double m_Stelle = 0;
    double m_Durchmesser = 0;
    double m_Drehzahl = 0;
    double m_Drehwinkel = 0;
    double m_Leistungsbeiwert = 0;
    double m_Wirkungsgradfaktor = 0;
    std::int32_t m_AnzahlKontur1 = 0;
    std::int32_t m_AnzahlKontur2 = 0;
    std::int32_t m_AnzahlAuftrieb = 0;
    std::int32_t m_AnzahlWiderstand = 0;
    std::int32_t m_Fluegelteilung = 0;
    std::int32_t m_MassstabRad = 0;
    std::int32_t m_MassstabFluegel = 0;
    std::int32_t m_UrsprungX = 0;
    std::int32_t m_UrsprungY = 0;
    std::int32_t m_SeitenBreite = 0;
    std::int32_t m_SeitenHoehe = 0;
    std::int32_t m_Technologie = 0;
    std::int32_t m_Gueltig = 0;
    std::int32_t m_Projektion = 0;
    std::int32_t m_AuftriebAusserhalb = 0;
    std::int32_t m_WiderstandAusserhalb = 0;
    RadDaten* m_Daten;
    std::int64_t m_Zeit = 0;
    std::string m_Titel;
    std::string m_Datum;
    CDC* m_pDC;
    // Why m_Gueltig is 0 (a short German sentence); empty while the design is valid.
    std::string m_Ungueltig;
    // 1 when the most recent operating-point search hit its bound without settling, met a
    // residual that is not finite, or was asked for arguments it cannot take (not finite, a
    // negative radius, a tip-speed ratio not above 0, an engine without a design): the point
    // is not computable, like one with an out-of-range lookup. Cleared by every search.
    std::int32_t m_NichtKonvergiert = 0;
    // Evaluations of Gleichgewicht since construction (for benchmarks and the CLI).
    std::int64_t m_Auswertungen = 0;
    // The surroundings the engine was built from, with its own buffers or run filled in.
    Radumgebung m_Umgebung;
    // Why the profile's contours are the flat substitute (kProfilFehlt, kProfilUnbrauchbar);
    // 0 for the file's own contours.
    std::int32_t m_Ersatzprofil = 0;
    // The open design's file, which a section export never writes over.
    std::string m_Dokumentpfad;
    // The design's folder, where a relative profile name is looked for first.
    std::string m_Entwurfsordner;
    // The rule for an existing export file and the outcome of the export
    // (drawings/Schnittexport.h), borrowed from the caller for one paint. Without one an
    // existing file is asked about and the outcome is only shown.
    Schnittexport* m_Schnittexport = nullptr;

protected:
    // Marks the design invalid for the given reason and clears the sizing results, so that no
    // half-computed or non-finite value is left behind.
    void Verwerfe(const char* grund);
    // The power coefficient with the object's own laws and the efficiency factor from it; the
    // design is refused when either is not finite. The derived blades call it again.
    void BestimmeLeistungsbeiwert();

private:
    // Used only when the surroundings bring none.
    std::unique_ptr<Kurvenhalter> m_EigeneKurven;
    std::unique_ptr<Programmlauf> m_EigenerLauf;
    Programmlauf* m_Lauf = nullptr;
    bool m_Methode5OhnePolare = false;

    // The two strip operations, which differ only in the coefficient of the result.
    double Streifenanteil(double* phiAus, double lambda, double r, double b, bool auftrieb);

    // Rotor sizing, scales and power coefficient; refuses records that cannot be sized.
    void Auslegung(int projektion, int massstabsart);
    bool PruefeEingaben(int massstabsart);
    bool PruefeSeite();
    bool BemesseRotor();
    bool WaehleMassstaebe(int massstabsart);
};
