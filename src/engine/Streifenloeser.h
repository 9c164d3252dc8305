#pragma once

// The operating-point solver of the characteristic curves in its fast form. A curve asks for
// the lift and the drag part of every strip at the same arguments; CStreifenloeser answers both
// from one search and gives bitwise the results of Auftriebsanteil followed by
// Widerstandsanteil: the same angles, values, flags and m_NichtKonvergiert. It gets there by
// leaving out work that changes no result: chord and twist are asked once per strip (the laws
// are functions of the radius), the terms that depend only on the strip are computed once, an
// angle that the search comes back to is not evaluated again, the polar segment is found from
// the last one (or by bisection) and shared by both polars when their angles are the same, and
// the inner loop makes no virtual call. Every floating-point operation is the
// one of Betriebspunkt.cpp, in the same order.
//
// The program's own blades (the optimal one and the five simplified ones) leave the lookup flags
// as they find them. A chord or twist law of any other class may do polar lookups of its own,
// which changes the out-of-range flags the plain operations test; for such an engine the solver
// probes what each law does to the flags and replays that, and a law that does more than set a
// flag or leave it alone is computed through the plain operations instead.

#include "engine/ProfilSpeicher.h"

#include <cstdint>
#include <vector>

class CBerechneRad;

// The polar lookup of the engine (Auftriebsbeiwert, Widerstandsbeiwert) with the segment found
// from the segment of the last lookup (a search moves the angle by a few segments at most) and
// by bisection when a short walk does not reach it: the same segment, value and flag for every
// angle, also for polars whose angles do not ascend. Borrows the points and tables of the
// engine.
class CPolarsuche {
public:
    CPolarsuche(int anzahl, const Punkt* punkte, const std::vector<double>& achse,
                const std::vector<double>& steigung);

    double Wert(double alpha, std::int32_t& ausserhalb) const;
    // The segment of alpha; false when alpha lies outside the polar (or there is none).
    bool Segment(double alpha, int& k) const;
    double WertIm(double alpha, int k) const { return alpha * m_Steigung[k] + m_Achse[k]; }
    // Whether both polars have the same angles, bit for bit: then they share every segment.
    bool GleicheWinkel(const CPolarsuche& andere) const;

private:
    bool Erreicht(double alpha, int j) const { return alpha <= m_Bisher[j]; }
    // The first j in 2..n+1 at which alpha is reached.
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
    // What a chord or twist law does to one flag: leave it, or set it to a value.
    struct Flaggenwirkung {
        bool m_Behalten = true;
        std::int32_t m_Wert = 0;
        std::int32_t Auf(std::int32_t flagge) const { return m_Behalten ? flagge : m_Wert; }
    };
    struct Gesetzeswirkung {
        Flaggenwirkung m_Auftrieb;
        Flaggenwirkung m_Widerstand;
    };
    struct Flaggen {
        std::int32_t m_Auftrieb = 0;
        std::int32_t m_Widerstand = 0;
        bool Gesetzt() const { return m_Auftrieb != 0 || m_Widerstand != 0; }
    };
    // The terms of one strip that do not change during its search.
    struct Station {
        double m_Phi0;
        double m_Einbauwinkel;
        double m_Tiefe;
        double m_T;
        double m_S2;
        double m_Q;
        Gesetzeswirkung m_Twist;
        Gesetzeswirkung m_Sehne;
    };
    // The residual at one angle with what the strip's end can take over from it.
    struct Auswertung {
        double m_Phi;
        double m_G;
        double m_S1;
        double m_CL;
        double m_CD;
        std::int32_t m_AuftriebAus;
        std::int32_t m_WiderstandAus;
        Flaggen m_Danach; // the engine's flags after Gleichgewicht at this angle
    };

    template <class Gesetz> bool Probiere(Gesetz gesetz, double& wert, Gesetzeswirkung& wirkung);
    static Flaggen Wirke(const Gesetzeswirkung& w, Flaggen f);
    void Werte(const Station& s, double phi, Auswertung& a) const;
    // The residual at phi; with kOhneFlaggen the laws are known to leave the flags alone.
    template <bool kOhneFlaggen> Auswertung Gleichgewicht(const Station& s, double phi);
    // Betriebswinkel from the station's undisturbed angle: the last evaluation (at the angle
    // returned) and whether the search hit its bound.
    template <bool kOhneFlaggen>
    Auswertung Suche(const Station& s, double& phi, std::int32_t& nichtKonvergiert);
    Streifenergebnis UeberDieOperationen(double lambda, double r, double b);
    void Hinterlasse(const Streifenergebnis& e);

    CBerechneRad& m_Rad;
    CPolarsuche m_Auftrieb;
    CPolarsuche m_Widerstand;
    bool m_GesetzeOhneFlaggen;
    bool m_GleicheWinkel;
    std::int64_t m_Zaehler = 0;
};
