// One page of the large profile print: the section at m_SchnittPosition to the scale
// 1:m_Massstab with its chord running straight down the page, continued over as many pages as
// the chord needs. The caller hands the first segment of each contour still to be drawn in
// m_GrossdruckOben/m_GrossdruckUnten (1 and 1 on the first page) and gets the first segment
// that did not fit back in m_GrossdruckWeiterOben/m_GrossdruckWeiterUnten, -1 for a contour
// that is finished.
//
// A segment is only ever placed whole. One that is longer than a page can hold is handed on
// unchanged, page after page; the page loop (Grossdrucklauf) notices the page that placed
// nothing and ends the print as incomplete. A section that cannot be shown
// (drawings/Schnittwerte.h) leaves the page with frame, grid and a text that says why, and
// both contours finished.

#include "doc/RadDaten.h"
#include "drawings/Schnittseite.h"
#include "drawings/Schnittwerte.h"
#include "engine/Abschneiden.h"
#include "engine/BerechneRad.h"
#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

namespace {

constexpr int kFertig = -1;

// Segments of the large print are drawn in fine steps: the print is a cutting template.
constexpr double kSchritte = 50;

struct Kontur {
    const Punkt* m_Punkte;
    int m_Anzahl;
    const std::vector<double>& m_A;
    const std::vector<double>& m_B;
    const std::vector<double>& m_C;
};

// The start index as the page uses it: a segment of the contour, or finished. The record comes
// from a file, so an index that names no segment (0, below -1, past the end) ends the contour.
int Startsegment(const Kontur& k, int start) {
    if (k.m_Punkte == nullptr || start < 1 || start >= k.m_Anzahl) {
        return kFertig;
    }
    return start;
}

// Places the segments from start on while their end stays above the bottom of the frame;
// returns the first one that did not fit, or kFertig.
int SetzeKontur(CBerechneRad& rad, const Kontur& k, int start, double c, int unten) {
    int weiter = kFertig;
    for (int i = start; start != kFertig && i < k.m_Anzahl; ++i) {
        if (rad.SehnenpunktY(k.m_Punkte[i + 1].x, c) < unten) {
            weiter = i;
            break;
        }
        const auto j = static_cast<std::size_t>(i);
        rad.ZeichneKonturAbschnitt(k.m_Punkte[i].x, k.m_Punkte[i + 1].x, c, k.m_A[j], k.m_B[j],
                                   k.m_C[j], kSchritte);
    }
    rad.GeheZu(0, 0);
    return weiter;
}

// The page x of the chord line: the band from the largest ordinate on the one side to the
// largest on the other is centred between the page edges.
std::optional<int> Sehnenlinie(const CBerechneRad& rad, double c) {
    const double m1 = std::fabs(rad.GroessterBetrag(rad.m_Kontur1, rad.m_AnzahlKontur1));
    const double m2 = std::fabs(rad.GroessterBetrag(rad.m_Kontur2, rad.m_AnzahlKontur2));
    auto t1 = Abgeschnitten(m1 * c);
    auto t2 = Abgeschnitten(m2 * c);
    if (!t1 || !t2) {
        return std::nullopt;
    }
    const double frei = static_cast<double>(rad.m_SeitenBreite) - *t2 - *t1;
    return Abgeschnitten(*t2 + std::trunc(frei / 2));
}

// Page y of the leading edge: below the text box on the first page; on later pages so that
// the earliest point still to be drawn lies just below the top edge.
std::optional<int> Vorderkante(const CBerechneRad& rad, bool erste, const Kontur& k1, int start1,
                               const Kontur& k2, int start2, double c) {
    const double h = rad.m_SeitenHoehe;
    if (erste) {
        return static_cast<int>(0.236 * h);
    }
    double xa = std::numeric_limits<double>::infinity();
    if (start1 != kFertig) {
        xa = k1.m_Punkte[start1].x;
    }
    if (start2 != kFertig) {
        xa = std::min(xa, k2.m_Punkte[start2].x);
    }
    if (std::isinf(xa)) {
        xa = 0; // nothing left to draw
    }
    return Abgeschnitten(0.004 * h + xa * c);
}

} // namespace

void CBerechneRad::ZeichneGrossdruck() {
    const Schnittwerkzeug werkzeug = ErzeugeSchnittwerkzeug(*this);
    const Schnittmangel mangel = PruefeSchnitt(*this);
    const double r = m_Daten->m_SchnittPosition * m_Radius;
    const double c = mangel == Schnittmangel::Keiner ? Fluegeltiefe(r, 0) / m_Daten->m_Massstab
                                                     : std::numeric_limits<double>::quiet_NaN();
    const bool erste = m_Daten->m_GrossdruckOben == 1;
    const Seitenrahmen rahmen = RahmenDerSeite(*this);
    const Kontur k1{m_Kontur1, m_AnzahlKontur1, m_Kontur1A, m_Kontur1B, m_Kontur1C};
    const Kontur k2{m_Kontur2, m_AnzahlKontur2, m_Kontur2A, m_Kontur2B, m_Kontur2C};
    const int start1 = Startsegment(k1, m_Daten->m_GrossdruckOben);
    const int start2 = Startsegment(k2, m_Daten->m_GrossdruckUnten);

    ZeichneRahmen(*m_pDC, rahmen);
    m_pDC->SelectObject(werkzeug.m_Gitter);
    if (erste) {
        ZeichneGitterMitTextfeld(*m_pDC, rahmen, m_SeitenHoehe);
    } else {
        ZeichneVollesGitter(*m_pDC, rahmen);
    }

    bool brauchbar = std::isfinite(c);
    if (brauchbar && erste) {
        auto x = Sehnenlinie(*this, c);
        brauchbar = x.has_value();
        if (x) {
            Lauf().m_SehnenX = *x;
        }
    }
    std::optional<int> vorderkante;
    if (brauchbar) {
        vorderkante = Vorderkante(*this, erste, k1, start1, k2, start2, c);
        brauchbar = vorderkante.has_value();
    }

    // A section that cannot be shown has nothing left to print. One whose page layout does not
    // fit the integer range hands its start on, so the print ends as incomplete.
    m_Daten->m_GrossdruckWeiterOben = mangel == Schnittmangel::Keiner ? start1 : kFertig;
    m_Daten->m_GrossdruckWeiterUnten = mangel == Schnittmangel::Keiner ? start2 : kFertig;
    m_pDC->SelectObject(werkzeug.m_Sehne);
    if (brauchbar) {
        SetzeUrsprung(0, 0);
        SetzeDrehwinkel(0);
        GeheZu(Lauf().m_SehnenX, rahmen.m_Oben);
        LinieZu(Lauf().m_SehnenX, rahmen.m_Unten);
    }
    m_pDC->SelectObject(werkzeug.m_Umriss);
    if (brauchbar) {
        SetzeUrsprung(Lauf().m_SehnenX, *vorderkante);
        // The chord runs down the page from the leading edge; positive ordinates lie right of
        // the chord line.
        SetzeDrehwinkel(270);
        GeheZu(0, 0);
        m_Daten->m_GrossdruckWeiterOben = SetzeKontur(*this, k1, start1, c, rahmen.m_Unten);
        m_Daten->m_GrossdruckWeiterUnten = SetzeKontur(*this, k2, start2, c, rahmen.m_Unten);
    }

    if (erste) {
        Lauf().m_Seitennummer = 1;
        ZeichneTextblock(*this, werkzeug, r, mangel);
    } else if (mangel != Schnittmangel::Keiner) {
        ZeichneVermerk(*this, werkzeug, mangel);
    }
    if (!erste && m_Technologie == DT_RASPRINTER &&
        Lauf().m_Seitennummer < std::numeric_limits<int>::max()) {
        Lauf().m_Seitennummer = Lauf().m_Seitennummer + 1;
    }
    m_pDC->TextOut(rahmen.m_MitteX, m_SeitenHoehe + 50,
                   Formatiere("%s%2d%s", "/", Lauf().m_Seitennummer, " /"));

    m_pDC->SelectStockObject(BLACK_PEN);
    m_pDC->SelectStockObject(SYSTEM_FONT);
}
