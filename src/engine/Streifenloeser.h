#pragma once

// The operating-point solver of the characteristic curves in its fast form. A curve asks for
// the lift and the drag part of every strip at the same arguments; CStreifenloeser answers both
// from one search and gives the results of Auftriebsanteil followed by Widerstandsanteil: the
// same angles, values, flags and m_NichtKonvergiert, bit for bit, because both compute with the
// formulas and the search of Elementmodell.h and the polar segment rule of Profiltabellen.h.
// It leaves out work that changes no result: chord and twist are asked once per strip (the
// laws are functions of the radius), the terms that depend only on the strip are computed
// once, an angle that the search comes back to is not evaluated again, the polar segment is
// found from the last one (or by bisection) and shared by both polars when their angles are the
// same, and the inner loop makes no virtual call.
//
// That holds for the program's own blades (the optimal one and the five simplified ones), whose
// laws do no lookup that touches the flags. An engine of any other class may have laws that do;
// its strips are computed through the plain operations.

#include "engine/ProfilSpeicher.h"
#include "engine/Profiltabellen.h"

#include <cstdint>
#include <vector>

class CBerechneRad;

// The polar lookup of the engine (Auftriebsbeiwert, Widerstandsbeiwert) with the point that
// ends the segment found from the one of the last lookup (a search moves the angle by a few
// segments at most) and by bisection when a short walk does not reach it; the segment itself
// comes from the engine's rule, Polarsegment, so value and flag are those of the engine for
// every angle, also for polars whose angles do not ascend. Borrows the points and tables of the
// engine.
class CPolarsuche {
public:
    CPolarsuche(int anzahl, const Punkt* punkte, const std::vector<double>& achse,
                const std::vector<double>& steigung);

    Polarnachschlag Wert(double alpha) const { return Segmentwert(alpha, Segment(alpha)); }
    // The segment of alpha; 0 when alpha lies outside the polar (or there is none).
    int Segment(double alpha) const;
    Polarnachschlag Segmentwert(double alpha, int k) const {
        return ::Segmentwert(alpha, k, m_Achse, m_Steigung);
    }
    // Whether both polars have the same angles, bit for bit: then they share every segment.
    bool GleicheWinkel(const CPolarsuche& andere) const;

private:
    bool Erreicht(double alpha, int j) const { return alpha <= m_Bisher[j]; }
    // The first j in 2..n+1 at which alpha is reached (ErsterPunktAb of the engine).
    int Ende(double alpha) const;

    int m_Anzahl;
    const Punkt* m_Punkte;
    const double* m_Achse;
    const double* m_Steigung;
    // m_Bisher[j]: the largest angle among points 2..j, and +infinity after the last point. The
    // first point j with alpha at or below its angle is the first j with alpha at or below
    // m_Bisher[j], and m_Bisher ascends.
    std::vector<double> m_Bisher;
    mutable int m_Ende = 2;
};

// What Auftriebsanteil and Widerstandsanteil, called one after the other with the same
// arguments, return and leave in the engine.
struct Streifenergebnis {
    double m_Auftrieb = 0;   // the result of Auftriebsanteil
    double m_Widerstand = 0; // the result of Widerstandsanteil
    double m_Winkel = 0;     // the inflow angle (degrees) both return through their pointer
    std::int32_t m_AuftriebAusserhalb = 0;
    std::int32_t m_WiderstandAusserhalb = 0;
    std::int32_t m_NichtKonvergiert = 0;
    // Residual evaluations this strip took (the plain pair takes about twice as many).
    std::int64_t m_Auswertungen = 0;

    bool Berechenbar() const {
        return m_AuftriebAusserhalb == 0 && m_WiderstandAusserhalb == 0 && m_NichtKonvergiert == 0;
    }
};

class CStreifenloeser {
public:
    // Built after the engine's constructor; valid as long as the engine lives.
    explicit CStreifenloeser(CBerechneRad& rad);

    // The strip of width b at radius r (drawing units) at tip-speed ratio lambda. Leaves the
    // engine's flags and m_NichtKonvergiert as the plain pair would and adds the evaluations to
    // its m_Auswertungen.
    Streifenergebnis Streifen(double lambda, double r, double b);

private:
    // The terms of one strip that do not change during its search.
    struct Station {
        double m_Phi0;
        double m_Einbauwinkel;
        double m_Tiefe;
        double m_T;
        double m_S2;
        double m_Q;
    };
    // The residual at one angle with what the strip's end can take over from it.
    struct Auswertung {
        double m_Phi;
        double m_G;
        double m_S1;
        Polarnachschlag m_Auftrieb;
        Polarnachschlag m_Widerstand;
        bool Ausserhalb() const { return m_Auftrieb.ausserhalb || m_Widerstand.ausserhalb; }
    };
    class Werter;

    void Werte(const Station& s, double phi, Auswertung& a) const;
    double Gleichgewicht(const Station& s, double phi, Auswertung& a);
    Streifenergebnis UeberDieOperationen(double lambda, double r, double b);
    void Hinterlasse(const Streifenergebnis& e);

    CBerechneRad& m_Rad;
    CPolarsuche m_Auftrieb;
    CPolarsuche m_Widerstand;
    bool m_EigeneGesetze;
    bool m_GleicheWinkel;
    std::int64_t m_Zaehler = 0;
};
