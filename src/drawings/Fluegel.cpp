// The blade page: one blade to scale as the builder needs it. The planform hangs below the
// rotor axis point with its straight edge on the blade axis and the chord to the right; a
// column of airfoil sections on the left stands at the heights of the section marks, each
// turned by its twist angle on its chord line.

#include "doc/RadDaten.h"
#include "drawings/Fertigung.h"
#include "drawings/Komplettdruck.h"
#include "engine/Abschneiden.h"
#include "engine/BerechneRad.h"
#include "engine/Radfabrik.h"
#include "engine/Seite.h"
#include "platform/CDC.h"
#include "platform/Text.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

// A planform edge has 11 points inside the hub and 51 outside it. The bound only ends the
// loops whose step is too small to reach their end (a hub ratio close to 0 or to 1).
constexpr int kHoechstePlanformPunkte = 1000;

// Fixed places of the page, all derived from its size alone.
struct Blatt {
    int w;      // page width, positive
    int h;      // page height, negative
    int links;  // frame and grid, left
    int rechts; // frame and grid, right
    int unten;  // frame and grid, bottom
    int kopf;   // header rule and top of the grid
    int mitte;  // vertical centre line, x of the blade axis
    int achse;  // y of the rotor axis
};

Blatt BlattVon(const CBerechneRad& rad) {
    const int w = rad.m_SeitenBreite;
    const int h = rad.m_SeitenHoehe;
    return Blatt{w,
                 h,
                 static_cast<int>(0.006 * w),
                 w - static_cast<int>(0.03 * w),
                 h - static_cast<int>(0.02 * h),
                 static_cast<int>(0.07 * h),
                 w / 2,
                 h / 8};
}

// -trunc(wert), refused where it leaves the integer range.
std::optional<int> MinusAbgeschnitten(double wert) {
    return Abgeschnitten(-std::trunc(wert));
}

// Page y of a section mark: below the rotor axis by the truncated radius.
std::optional<int> MarkenY(const Blatt& blatt, double w) {
    return Abgeschnitten(static_cast<double>(blatt.achse) - std::trunc(w));
}

void ZeichneKopf(CBerechneRad& rad, const Blatt& blatt) {
    CDC& dc = *rad.m_pDC;
    dc.Rectangle(blatt.links, static_cast<int>(0.002 * blatt.h), blatt.rechts, blatt.unten);

    std::string titel = rad.m_Titel + (rad.m_Projektion != 0 ? ", Projektion" : ", Abwicklung");
    const std::string fluegel = Fluegeltext(rad.m_Daten->m_Methode);
    if (!fluegel.empty()) {
        titel += ", " + fluegel;
    }
    const int zeileTitel = static_cast<int>(0.012 * blatt.h);
    const int spalteTitel = static_cast<int>(0.017 * blatt.w);
    dc.TextOut(spalteTitel, zeileTitel, titel);
    dc.TextOut(spalteTitel, static_cast<int>(0.031 * blatt.h),
               Formatiere("%s%2i", "Maßstab: 1:", rad.m_MassstabFluegel));
    const int datumEnde = blatt.w - static_cast<int>(0.041 * blatt.w);
    dc.TextOut(datumEnde - dc.GetTextExtent(rad.m_Datum).cx, zeileTitel, rad.m_Datum);
}

// 10-mm grid aligned on the vertical centre line; the centre line itself is drawn by both
// series of verticals.
void ZeichneRaster(CDC& dc, const Blatt& blatt) {
    auto senkrecht = [&](int x) {
        dc.MoveTo(x, blatt.kopf);
        dc.LineTo(x, blatt.unten);
    };
    for (int x = blatt.mitte; x < blatt.rechts; x += 100) {
        senkrecht(x);
    }
    for (int x = blatt.mitte; x > blatt.links; x -= 100) {
        senkrecht(x);
    }
    for (int y = blatt.kopf; y > blatt.unten; y -= 100) {
        dc.MoveTo(blatt.links, y);
        dc.LineTo(blatt.rechts, y);
    }
}

// The mark across the page with the relative radius below it and the twist above it.
void ZeichneMarke(CBerechneRad& rad, const Blatt& blatt, double w) {
    auto y = MinusAbgeschnitten(w);
    if (!y) {
        return;
    }
    rad.GeheZu(100 - blatt.mitte, *y);
    rad.LinieZu(blatt.mitte - 100, *y);

    CDC& dc = *rad.m_pDC;
    if (auto unter = MinusAbgeschnitten(w - blatt.achse - 0.004 * blatt.h)) {
        dc.TextOut(blatt.w - static_cast<int>(0.147 * blatt.w), *unter,
                   Formatiere("%5.2f%s", w / rad.m_Radius, "*R"));
    }
    if (auto ueber = Abgeschnitten(-(0.023 * blatt.h + w - blatt.achse))) {
        dc.TextOut(static_cast<int>(0.06 * blatt.w), *ueber,
                   Formatiere("%5.1f%s", rad.Einbauwinkel(w), "°"));
    }
}

// The chord line from a fifth of the chord before the leading edge to a fifth beyond the
// trailing edge, turned by the twist about the leading edge.
void ZeichneSehne(CBerechneRad& rad, const Blatt& blatt, double w) {
    auto y = MarkenY(blatt, w);
    const double grad = rad.Einbauwinkel(w);
    const double c = rad.Fluegeltiefe(w, 0);
    auto anfang = Abgeschnitten(-0.2 * c);
    auto ende = Abgeschnitten(1.2 * c);
    if (!y || !std::isfinite(grad) || !anfang || !ende) {
        return;
    }
    rad.SetzeUrsprung(blatt.w / 8, *y);
    rad.SetzeDrehwinkel(grad);
    rad.GeheZu(*anfang, 0);
    rad.LinieZu(*ende, 0);
}

void ZeichneProfilschnitt(CBerechneRad& rad, const Blatt& blatt, double w) {
    auto y = MarkenY(blatt, w);
    const double grad = rad.Einbauwinkel(w);
    if (!y || !std::isfinite(grad)) {
        return;
    }
    rad.ZeichneSchnitt(w, grad, blatt.w / 8, *y, 0);
}

// One planform edge from m_Stelle = start in steps while the truncated radius stays within
// grenze; the rotation of -90 degrees puts a point (r, chord) r below the rotor axis and the
// chord to the right of the blade axis. A step that does not advance ends the edge after its
// first point.
void ZeichnePlanform(CBerechneRad& rad, double start, double schritt, double grenze) {
    rad.m_Stelle = start;
    for (int k = 0; k < kHoechstePlanformPunkte; ++k) {
        auto r = Abgeschnitten(rad.m_Stelle);
        if (!r || !(*r <= grenze)) {
            return;
        }
        auto tiefe = Abgeschnitten(rad.Fluegeltiefe(rad.m_Stelle, rad.m_Projektion));
        if (!tiefe) {
            return;
        }
        rad.LinieZu(*r, *tiefe);
        if (!(schritt > 0) || !std::isfinite(schritt)) {
            return;
        }
        rad.m_Stelle = rad.m_Stelle + schritt;
    }
}

// Blade axis from the rotor axis to the tip, the tip and root edges, then the planform edge
// from the rotor axis through the hub zone to the tip.
void ZeichneUmriss(CBerechneRad& rad, const Blatt& blatt, const CPen& nabenStift,
                   const CPen& umrissStift) {
    CDC& dc = *rad.m_pDC;
    auto spitze = MinusAbgeschnitten(rad.m_Radius);
    auto wurzel = MinusAbgeschnitten(rad.m_Stelle);
    auto tiefeSpitze = Abgeschnitten(rad.Fluegeltiefe(rad.m_Radius, rad.m_Projektion));
    auto tiefeWurzel = Abgeschnitten(rad.Fluegeltiefe(rad.m_Stelle, rad.m_Projektion));
    if (!spitze || !wurzel || !tiefeSpitze || !tiefeWurzel) {
        return;
    }
    rad.SetzeDrehwinkel(0);
    rad.SetzeUrsprung(blatt.mitte, blatt.achse);
    dc.SelectObject(nabenStift);
    rad.GeheZu(0, 0);
    rad.LinieZu(0, *wurzel);
    dc.SelectObject(umrissStift);
    rad.LinieZu(0, *spitze);
    rad.LinieZu(*tiefeSpitze, *spitze);
    rad.GeheZu(0, *wurzel);
    rad.LinieZu(*tiefeWurzel, *wurzel);
    rad.GeheZu(0, 0);

    const double nabe = rad.m_Daten->m_Nabe;
    const double rn = nabe * rad.m_Radius;
    rad.SetzeDrehwinkel(-90);
    dc.SelectObject(nabenStift);
    // The loops compare with the truncated tip radius, the hub zone with its share of it.
    const double spitzenRadius = std::trunc(rad.m_Radius);
    ZeichnePlanform(rad, 0.01, nabe * rad.m_Radius / 10, spitzenRadius * nabe);
    dc.SelectObject(umrissStift);
    ZeichnePlanform(rad, rn, (rad.m_Radius - rn) / 50, spitzenRadius);
}

} // namespace

void CBerechneRad::ZeichneFluegel() {
    // Without a sized rotor there is no blade to draw.
    if (m_Gueltig == 0) {
        return;
    }
    const Blatt blatt = BlattVon(*this);
    const CPen rasterStift(PS_DOT, 3, RGB(192, 192, 192));
    const CPen markenStift(PS_DASHDOT, 3, RGB(255, 0, 0));
    const CPen nabenStift(PS_DOT, 3, RGB(0, 255, 0));
    // The printer draws finer than the screen, whose thin lines would vanish.
    const CPen umrissStift(PS_SOLID, m_Technologie == DT_RASPRINTER ? 3 : 5, RGB(0, 0, 0));
    const CFont schrift = Zeilendruckerschrift(50);
    m_pDC->SelectObject(schrift);

    ZeichneKopf(*this, blatt);
    m_Stelle = m_Daten->m_Nabe * m_Radius;
    SetzeDrehwinkel(0);
    SetzeUrsprung(blatt.mitte, blatt.achse);
    m_pDC->SelectObject(rasterStift);
    ZeichneRaster(*m_pDC, blatt);
    m_pDC->SelectStockObject(BLACK_PEN);
    m_pDC->MoveTo(blatt.links, blatt.kopf);
    m_pDC->LineTo(blatt.rechts, blatt.kopf);

    const std::vector<double> radien = Schnittradien(*this);
    m_pDC->SelectObject(markenStift);
    for (double w : radien) {
        ZeichneMarke(*this, blatt, w);
    }
    for (double w : radien) {
        ZeichneSehne(*this, blatt, w);
    }
    // A pending section export takes the first of these, the hub's section.
    m_pDC->SelectObject(umrissStift);
    for (double w : radien) {
        ZeichneProfilschnitt(*this, blatt, w);
    }

    ZeichneUmriss(*this, blatt, nabenStift, umrissStift);

    m_pDC->SelectStockObject(BLACK_PEN);
    m_pDC->SelectStockObject(SYSTEM_FONT);
}
