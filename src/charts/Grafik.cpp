// The chart frame: ranges, mapping, frame, grid, labels, header block and the stored curve.

#include "charts/Grafik.h"

#include "charts/Blattsummen.h"
#include "charts/Diagrammbericht.h"
#include "charts/Kurvenbereich.h"
#include "doc/RadDaten.h"
#include "engine/Abschneiden.h"
#include "engine/BerechneRad.h"
#include "engine/Fluegelmethode.h"
#include "engine/Seite.h"
#include "platform/CDC.h"
#include "platform/Feldtext.h"
#include "platform/Meldung.h"
#include "platform/Text.h"

#include <cmath>
#include <cstring>

namespace {

// A sum of device coordinates, refused when it leaves the integer plane.
std::optional<int> Plus(std::optional<int> a, std::int64_t b) {
    if (!a) {
        return std::nullopt;
    }
    const std::int64_t s = std::int64_t{*a} + b;
    if (s < INT32_MIN || s > INT32_MAX) {
        return std::nullopt;
    }
    return static_cast<int>(s);
}

TEXTMETRIC Waehle(CDC& dc, int hoehe) {
    dc.SelectObject(Zeilendruckerschrift(hoehe));
    TEXTMETRIC tm;
    dc.GetTextMetrics(&tm);
    return tm;
}

void Schreibe(CDC& dc, std::optional<int> x, std::optional<int> y, const std::string& text) {
    if (x && y) {
        dc.TextOut(*x, *y, text, static_cast<int>(Utf8Laenge(text)));
    }
}

// Step of an axis with n divisions; nullopt when it does not advance (a count of 0 or less, or
// not a number): then only the first label is written and no grid line drawn.
std::optional<double> Teilschritt(double min, double max, double n) {
    const double d = (max - min) / n;
    if (!(d > 0) || !std::isfinite(d)) {
        return std::nullopt;
    }
    return d;
}

} // namespace

bool KurveLeer(const Kurvenpunkt* kurve) {
    return kurve[1].x == Kurvenende || kurve[1].y == Kurvenende;
}

void LeereKurve(Kurvenpunkt* kurve) {
    kurve[1] = Kurvenpunkt{Kurvenende, Kurvenende};
}

CGrafik::CGrafik(std::int32_t rechts, std::int32_t unten, std::int32_t links, std::int32_t oben,
                 CBerechneRad* rad)
    : m_pRad(rad), m_pDaten(rad->m_Daten), m_pDC(rad->m_pDC), m_Rechts(rechts), m_Unten(unten),
      m_Links(links), m_Oben(oben) {
    const RadDaten& d = *m_pDaten;
    m_Intervalle = 50;
    m_YMax = -1e38;
    m_YMin = 1e38;
    const Kurvenbereich bereich = KurvenbereichFuer(d);
    m_XMin = bereich.m_Von;
    m_XMax = bereich.m_Bis;
    m_SchrittX = bereich.m_Schritt;
    m_TeilX = 5;
    m_TeilY = 5;
    m_Streifen = 50;
    m_AchseX = "Schnellaufzahl";
    m_AchseY = "Cp";
    m_Ueberschrift = "Leistungsbeiwert=f(Schnellaufzahl)";
    if (MethodeAus(d.m_Methode) == Fluegelmethode::Optimal) {
        SetzeZeile(m_ZeileFluegel, Formatiere("%s", "Flügel:                         optimal"));
    } else {
        // The lowest method a file can hold has no predecessor in the integer range.
        const int nummer = d.m_Methode > INT32_MIN ? d.m_Methode - 1 : INT32_MIN;
        SetzeZeile(
            m_ZeileFluegel,
            Formatiere("%s%2i%s", "Flügel:                         vereinfacht(", nummer, ")"));
    }
    SetzeZeile(m_ZeileBezug,
               Formatiere("%s%7.2f%s", "Bezugsleistung:              ",
                          rad->Staudruckflaeche() * d.m_Windgeschwindigkeit, " (Watt)"));
    SetzeZeile(m_ZeileSchnellaufzahl, Formatiere("%s%7.2f%s", "Auslegeschnellaufzahl:       ",
                                                 d.m_Schnellaufzahl, " (-)"));
    SetzeZeile(m_ZeileWindgeschwindigkeit, Formatiere("%s%7.2f%s", "Auslegewindgeschwindigkeit:  ",
                                                      d.m_Windgeschwindigkeit, " (m/sec)"));
}

void CGrafik::SetzeZeile(char (&zeile)[80], const std::string& text) {
    // A number too large for its field would not fit the line; the line is cut at a
    // character boundary.
    std::size_t n = std::min(text.size(), sizeof zeile - 1);
    while (n > 0 && n < text.size() && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) {
        --n;
    }
    std::memcpy(zeile, text.data(), n);
    zeile[n] = '\0';
}

int CGrafik::Zeichne() {
    if (Berechne() == kKurveFehlt || KurveLeer(m_pRad->m_Kurve1)) {
        ZeigeMeldung(kNichtBerechenbar, Knoepfe::OK);
        return kDiagrammNichtGezeichnet;
    }
    return ZeichneMitBereichen();
}

int CGrafik::ZeichneVorhandene() {
    if (KurveLeer(m_pRad->m_Kurve1)) {
        ZeigeMeldung(kNichtBerechenbar, Knoepfe::OK);
        return kDiagrammNichtGezeichnet;
    }
    return ZeichneMitBereichen();
}

int CGrafik::ZeichneMitBereichen() {
    if (m_pDaten->m_Automatik != 0) {
        AutomatischeGrenzen();
    } else {
        UebernimmGrenzen();
    }
    Abbildung();
    if (!Zeichenbar()) {
        return kDiagrammNichtGezeichnet;
    }
    ZeichneGeruest();
    ZeichneKurve();
    ZeichneVergleich();
    Berichte();
    return kDiagrammGezeichnet;
}

void CGrafik::UebernimmGrenzen() {
    const RadDaten& d = *m_pDaten;
    m_XMin = d.m_MinX;
    m_XMax = d.m_MaxX;
    m_YMin = d.m_MinY;
    m_YMax = d.m_MaxY;
    m_TeilX = d.m_TeilungX;
    m_TeilY = d.m_TeilungY;
}

void CGrafik::AutomatischeGrenzen() {
    BereichY();
    Skaliere(m_XMin, m_XMax, m_TeilX);
    Skaliere(m_YMin, m_YMax, m_TeilY);
}

bool CGrafik::Zeichenbar() {
    // Opening a design turns the automatic limits on, and whatever stores manual ones (the
    // interval dialog, kennlinie --intervall) stores single precision: a limit beyond it is a
    // damaged record, as unusable as an infinite one (its tick labels would outgrow the chart).
    const bool ok = ImEinfacherGenauigkeit(m_XMin) && ImEinfacherGenauigkeit(m_XMax) &&
                    ImEinfacherGenauigkeit(m_YMin) && ImEinfacherGenauigkeit(m_YMax) &&
                    m_XMin < m_XMax && m_YMin < m_YMax && m_AbbildungGueltig;
    if (!ok) {
        ZeigeMeldung(kGrenzenUnbrauchbar, Knoepfe::OK);
    }
    return ok;
}

void CGrafik::ZeichneGeruest() {
    ZeichneRahmen();
    ZeichneGitter();
    BeschrifteX();
    BeschrifteY();
}

void CGrafik::Berichte() {
    if (m_pBericht == nullptr) {
        return;
    }
    m_pBericht->m_Gezeichnet = true;
    m_pBericht->m_Links = m_Links;
    m_pBericht->m_Oben = m_Oben;
    m_pBericht->m_Rechts = m_Rechts;
    m_pBericht->m_Unten = m_Unten;
    m_pBericht->m_XMin = m_XMin;
    m_pBericht->m_XMax = m_XMax;
    m_pBericht->m_TeilX = m_TeilX;
    m_pBericht->m_YMin = m_YMin;
    m_pBericht->m_YMax = m_YMax;
    m_pBericht->m_TeilY = m_TeilY;
}

double CGrafik::Wert(double x) {
    const Summenwert s = Blattsummen::Leistungsbeiwert(*m_pRad, x);
    m_Berechenbar = s.berechenbar;
    return s.wert;
}

double CGrafik::WertFuerLauf(double x, bool& berechenbar) {
    m_Berechenbar = true;
    const double y = Wert(x);
    berechenbar =
        m_Berechenbar && m_pRad->m_AuftriebAusserhalb == 0 && m_pRad->m_WiderstandAusserhalb == 0;
    return y;
}

void CGrafik::BereichY() {
    auto umfasse = [this](const Kurvenpunkt* k, int n) {
        for (int i = 1; i < n && k[i].y != Kurvenende; ++i) {
            if (k[i].y < m_YMin) {
                m_YMin = k[i].y;
            }
            if (k[i].y > m_YMax) {
                m_YMax = k[i].y;
            }
        }
    };
    umfasse(m_pRad->m_Kurve1, kKurvenpunkte);
    // The cross-check curve is seen whole, its maximum included.
    if (VergleichGezeigt()) {
        const Kurvenhalter& k = m_pRad->Kurven();
        umfasse(k.m_Vergleich.data(), static_cast<int>(k.m_Vergleich.size()));
    }
}

bool CGrafik::VergleichGezeigt() const {
    const Kurvenhalter& k = m_pRad->Kurven();
    return k.m_VergleichZeigen && Vergleich() != kKeinVergleich &&
           k.m_VergleichGroesse == Vergleich() && !KurveLeer(k.m_Vergleich.data());
}

void CGrafik::Abbildung() {
    const double spanneX = m_XMax - m_XMin;
    const double spanneY = m_YMax - m_YMin;
    m_MassstabX = (static_cast<double>(m_Rechts) - m_Links) / spanneX;
    m_MassstabY = (static_cast<double>(m_Oben) - m_Unten) / spanneY;
    const std::optional<int> vx = Abgeschnitten((m_Links * m_XMax - m_Rechts * m_XMin) / spanneX);
    const std::optional<int> vy = Abgeschnitten((m_Unten * m_YMax - m_Oben * m_YMin) / spanneY);
    m_VersatzX = vx.value_or(0);
    m_VersatzY = vy.value_or(0);
    m_AbbildungGueltig = vx && vy && std::isfinite(m_MassstabX) && std::isfinite(m_MassstabY) &&
                         m_MassstabX != 0 && m_MassstabY != 0;
}

std::optional<int> CGrafik::X(double x) const {
    return Plus(Abgeschnitten(x * m_MassstabX), m_VersatzX);
}

std::optional<int> CGrafik::Y(double y) const {
    return Plus(Abgeschnitten(y * m_MassstabY), m_VersatzY);
}

void CGrafik::Gehe(double x, double y) {
    const std::optional<int> px = X(x);
    const std::optional<int> py = Y(y);
    m_StiftDa = px && py;
    if (m_StiftDa) {
        m_pDC->MoveTo(*px, *py);
    }
}

void CGrafik::Linie(double x, double y) {
    const std::optional<int> px = X(x);
    const std::optional<int> py = Y(y);
    if (!px || !py) {
        m_StiftDa = false;
        return;
    }
    if (m_StiftDa) {
        m_pDC->LineTo(*px, *py);
    } else {
        m_pDC->MoveTo(*px, *py);
    }
    m_StiftDa = true;
}

void CGrafik::ZeichneRahmen() {
    ::ZeichneRahmen(*m_pDC, RahmenDerSeite(m_pRad->m_SeitenBreite, m_pRad->m_SeitenHoehe));
    m_pDC->Rectangle(m_Links, m_Oben, m_Rechts, m_Unten);
}

void CGrafik::ZeichneGitter() {
    m_pDC->SelectObject(CPen(PS_DOT, 1, RGB(0, 0, 0)));
    if (const std::optional<double> d = Teilschritt(m_XMin, m_XMax, m_TeilX)) {
        double x = m_XMin + *d;
        for (int n = 0; x < m_XMax - 1e-10 && n < kHoechsteTeilung; ++n, x += *d) {
            Gehe(x, m_YMin);
            Linie(x, m_YMax);
        }
    }
    if (const std::optional<double> d = Teilschritt(m_YMin, m_YMax, m_TeilY)) {
        double y = m_YMin + *d;
        for (int n = 0; y < m_YMax - 1e-10 && n < kHoechsteTeilung; ++n, y += *d) {
            Gehe(m_XMin, y);
            Linie(m_XMax, y);
        }
    }
    m_pDC->SelectStockObject(BLACK_PEN);
}

void CGrafik::BeschrifteX() {
    CDC& dc = *m_pDC;
    const TEXTMETRIC t40 = Waehle(dc, 40);
    const std::optional<double> d = Teilschritt(m_XMin, m_XMax, m_TeilX);
    const std::optional<int> yLabel = Plus(Y(m_YMin), -(t40.tmHeight / 2));
    double x = m_XMin;
    for (int n = 0; x <= m_XMax + 1e-10 && n <= kHoechsteTeilung; ++n) {
        Schreibe(dc, Plus(X(x), -t40.tmHeight), yLabel, Formatiere("%2.2f", x));
        if (!d) {
            break;
        }
        x += *d;
    }
    Schreibe(dc, X(m_XMin + (m_XMax - m_XMin) / 3),
             Plus(Y(m_YMin), -2 * std::int64_t{t40.tmHeight}), m_AchseX);
    dc.SelectStockObject(SYSTEM_FONT);

    const TEXTMETRIC t45 = Waehle(dc, 45);
    Schreibe(dc, X(m_XMin + 0.25 * (m_XMax - m_XMin)), Plus(m_Oben, 3 * std::int64_t{t45.tmHeight}),
             m_Ueberschrift);
    const std::optional<int> datumY = AnteilGeprueft(1.3, m_Unten);
    Schreibe(dc, AnteilGeprueft(0.8, m_Rechts), datumY, m_pRad->m_Datum);
    // Measured once for the whole program run, whatever surface the first chart had.
    std::int32_t& kopfabstand = m_pRad->Lauf().m_Kopfabstand;
    if (kopfabstand == 0) {
        kopfabstand = (-3 * t45.tmHeight) / 2;
    }
    const std::string zeilen[6] = {
        Formatiere("%s%s", "Dateiname:                      ", m_pRad->m_Titel.c_str()),
        Formatiere("%s%s", "Profildaten:                    ", ProfilDateiName(*m_pDaten).c_str()),
        m_ZeileWindgeschwindigkeit,
        m_ZeileFluegel,
        m_ZeileSchnellaufzahl,
        m_ZeileBezug,
    };
    const std::optional<int> kopfX = AnteilGeprueft(0.1, m_Rechts);
    for (int k = 1; k <= 6; ++k) {
        const std::string& zeile = zeilen[k - 1];
        Schreibe(dc, kopfX, Plus(datumY, std::int64_t{k} * kopfabstand), zeile);
        if (m_pBericht != nullptr) {
            m_pBericht->m_Kopfzeilen[static_cast<std::size_t>(k - 1)] = zeile;
        }
    }
    dc.SelectStockObject(SYSTEM_FONT);
}

void CGrafik::BeschrifteY() {
    CDC& dc = *m_pDC;
    const TEXTMETRIC t40 = Waehle(dc, 40);
    const std::optional<double> d = Teilschritt(m_YMin, m_YMax, m_TeilY);
    const std::optional<int> xLabel = Plus(X(m_XMin), -6 * std::int64_t{t40.tmMaxCharWidth});
    double y = m_YMin;
    for (int n = 0; y <= m_YMax + 1e-10 && n <= kHoechsteTeilung; ++n) {
        Schreibe(dc, xLabel, Plus(Y(y), t40.tmHeight / 2), Formatiere("%2.3f", y));
        if (!d) {
            break;
        }
        y += *d;
    }
    Schreibe(dc, Plus(X(m_XMin), -10 * std::int64_t{t40.tmMaxCharWidth}),
             Plus(Y(m_YMin + 0.5 * (m_YMax - m_YMin)), t40.tmHeight / 2), m_AchseY);
    dc.SelectStockObject(SYSTEM_FONT);
}

void CGrafik::ZeichneKurvenname(double x, double y, const std::string& text) {
    CDC& dc = *m_pDC;
    const TEXTMETRIC t30 = Waehle(dc, 30);
    // On a raster printer the name starts further left than on the screen.
    const int teiler = m_pRad->m_Technologie == DT_RASPRINTER ? 1 : 2;
    Schreibe(dc, Plus(X(x), -((6 * std::int64_t{t30.tmMaxCharWidth}) / teiler)),
             Plus(Y(y), t30.tmHeight), text);
    dc.SelectStockObject(SYSTEM_FONT);
}

void CGrafik::ZeichneKurve() {
    ZeichnePuffer(m_pRad->m_Kurve1);
}

int CGrafik::ZeichnePuffer(const Kurvenpunkt* kurve) {
    if (KurveLeer(kurve)) {
        return 0;
    }
    Gehe(kurve[1].x, kurve[1].y);
    int letzte = 0;
    for (int i = 1; i < kKurvenpunkte; ++i) {
        const Kurvenpunkt& p = kurve[i];
        if (p.x == Kurvenende || p.x > m_XMax) {
            break;
        }
        // A point outside the Y range lifts the pen; the line out of it is drawn in full.
        if (p.y > m_YMax || p.y < m_YMin) {
            Gehe(p.x, p.y);
        } else {
            Linie(p.x, p.y);
            letzte = i;
        }
    }
    return letzte;
}

void CGrafik::ZeichneVergleich() {
    if (!VergleichGezeigt()) {
        return;
    }
    CPen gestrichelt;
    gestrichelt.CreatePen(PS_DASH, 1, RGB(0, 0, 0));
    m_pDC->SelectObject(gestrichelt);
    ZeichnePuffer(m_pRad->Kurven().m_Vergleich.data());
    m_pDC->SelectStockObject(BLACK_PEN);
    ZeichneLegende(gestrichelt);
}

void CGrafik::ZeichneLegende(const CPen& gestrichelt) {
    // Two lines in the top right corner of the plot: a piece of each curve's line and its
    // model's name, clear of the frame.
    CDC& dc = *m_pDC;
    const TEXTMETRIC t30 = Waehle(dc, 30);
    const int zeile = t30.tmHeight + 10;
    const int strich = 8 * t30.tmMaxCharWidth / 2;
    const int breite = strich + 20 + 14 * t30.tmMaxCharWidth;
    const int links = m_Rechts - breite - 20;
    struct Eintrag {
        const char* name;
        bool gestrichelt;
    };
    const Eintrag eintraege[] = {{kEigenerName, false}, {kVergleichsname, true}};
    int y = m_Oben - 20 - t30.tmHeight / 2;
    for (const Eintrag& e : eintraege) {
        if (e.gestrichelt) {
            dc.SelectObject(gestrichelt);
        }
        dc.MoveTo(links, y);
        dc.LineTo(links + strich, y);
        dc.SelectStockObject(BLACK_PEN);
        Schreibe(dc, links + strich + 20, y + t30.tmHeight / 2, e.name);
        y -= zeile;
    }
    dc.SelectStockObject(SYSTEM_FONT);
}

void CGrafik::RundeGanzzahlig(double& min, double& max, double& spanne) {
    if (!std::isfinite(spanne) || spanne == std::floor(spanne) || std::floor(spanne) == 0) {
        return;
    }
    const double hi = std::floor(max) + 1;
    const double lo = min >= 0 ? std::floor(min) : std::floor(min) - 1;
    const double s = std::fabs(hi - lo);
    if (s > 0 && spanne / s > 0.7) {
        min = lo;
        max = hi;
        spanne = s;
    }
}

void CGrafik::Skaliere(double& min, double& max, double& teilung) {
    // A range without a span has no division step: a flat or one-point curve gets an axis
    // that starts at its value, and a range that is missing or not a number gets 0 to 1.
    if (!std::isfinite(min) || !std::isfinite(max) || min > max || !std::isfinite(max - min)) {
        min = 0;
        max = 1;
    } else if (min == max) {
        max = min + std::max(1.0, std::fabs(min) / 2);
    }
    double spanne = std::fabs(max - min);
    RundeGanzzahlig(min, max, spanne);
    // Two decades always hold a step with 3 to 6 divisions; the bound only guards the search.
    double e = std::floor(std::log10(spanne));
    double d = 0;
    for (int n = 0; n < 8 && d == 0; ++n, e -= 1) {
        const double p = std::pow(10.0, e);
        for (const double faktor : {1.0, 2.0, 4.0, 5.0}) {
            const double q = spanne / (faktor * p);
            if (q >= 3 && q <= 6) {
                d = faktor * p;
                break;
            }
        }
    }
    if (d == 0) {
        d = spanne / 5;
    }
    const double q = spanne / d;
    if (q == std::floor(q)) {
        teilung = q;
    } else {
        const double n = std::floor(q) + 1;
        teilung = n;
        max = max + n * d - spanne;
    }
}
