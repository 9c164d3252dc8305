#include "charts/Wertebild.h"

#include "engine/Abschneiden.h"
#include "engine/Seite.h"
#include "platform/CDC.h"
#include "platform/Text.h"

#include <cmath>

namespace {

// Grid lines and labels per axis, whatever the range: the divisions are 4 to 10 by
// construction, the bound keeps a rounding slip from running on.
constexpr int kHoechsteTeile = 20;

std::optional<int> Abbilde(double wert, double min, double max, int von, int bis) {
    if (!(wert >= min - 1e-9 * (max - min) && wert <= max + 1e-9 * (max - min))) {
        return std::nullopt;
    }
    return Abgeschnitten(von + (wert - min) / (max - min) * (bis - von));
}

} // namespace

Achsenbereich BereichBis(double hoechster) {
    if (!(hoechster > 0) || !std::isfinite(hoechster)) {
        return {};
    }
    const double zehner = std::pow(10.0, std::floor(std::log10(hoechster / 4)));
    for (double faktor : {1.0, 2.0, 5.0, 10.0}) {
        const double schritt = faktor * zehner;
        if (hoechster / schritt <= 10) {
            return {0, std::ceil(hoechster / schritt - 1e-9) * schritt, schritt};
        }
    }
    return {0, hoechster, hoechster / 10};
}

CWertebild::CWertebild(CDC& dc, int links, int oben, int rechts, int unten, Achsenbereich x,
                       Achsenbereich y)
    : m_DC(dc), m_Links(links), m_Oben(oben), m_Rechts(rechts), m_Unten(unten), m_X(x), m_Y(y) {}

std::optional<int> CWertebild::X(double x) const {
    return Abbilde(x, m_X.m_Min, m_X.m_Max, m_Links, m_Rechts);
}

std::optional<int> CWertebild::Y(double y) const {
    return Abbilde(y, m_Y.m_Min, m_Y.m_Max, m_Unten, m_Oben);
}

void CWertebild::ZeichneAchsen(const std::string& achseX, const std::string& achseY,
                               const char* formatX, const char* formatY) {
    m_DC.SelectStockObject(BLACK_PEN);
    m_DC.Rectangle(m_Links, m_Oben, m_Rechts, m_Unten);
    const int zeile = 35;
    for (int n = 0; n <= kHoechsteTeile; ++n) {
        const double x = m_X.m_Min + n * m_X.m_Schritt;
        const std::optional<int> px = X(x);
        if (!px) {
            break;
        }
        if (n > 0 && *px < m_Rechts) {
            m_DC.SelectObject(CPen(PS_DOT, 1, RGB(0, 0, 0)));
            m_DC.MoveTo(*px, m_Unten);
            m_DC.LineTo(*px, m_Oben);
            m_DC.SelectStockObject(BLACK_PEN);
        }
        SchreibeText(m_DC, *px - zeile / 2, m_Unten - zeile / 2, zeile, Formatiere(formatX, x));
    }
    for (int n = 0; n <= kHoechsteTeile; ++n) {
        const double y = m_Y.m_Min + n * m_Y.m_Schritt;
        const std::optional<int> py = Y(y);
        if (!py) {
            break;
        }
        if (n > 0 && *py < m_Oben) {
            m_DC.SelectObject(CPen(PS_DOT, 1, RGB(0, 0, 0)));
            m_DC.MoveTo(m_Links, *py);
            m_DC.LineTo(m_Rechts, *py);
            m_DC.SelectStockObject(BLACK_PEN);
        }
        SchreibeText(m_DC, m_Links - 5 * zeile, *py + zeile / 2, zeile, Formatiere(formatY, y));
    }
    SchreibeText(m_DC, m_Links + (m_Rechts - m_Links) / 3, m_Unten - 2 * zeile, zeile + 5, achseX);
    SchreibeText(m_DC, m_Links - 5 * zeile, m_Oben + 2 * zeile, zeile + 5, achseY);
}

void CWertebild::ZeichneKurve(const std::vector<Bildpunkt>& punkte, const CPen& stift) {
    m_DC.SelectObject(stift);
    bool stiftDa = false;
    for (const Bildpunkt& p : punkte) {
        const std::optional<int> px = p.m_Gueltig ? X(p.x) : std::nullopt;
        const std::optional<int> py = p.m_Gueltig ? Y(p.y) : std::nullopt;
        if (!px || !py) {
            stiftDa = false;
            continue;
        }
        if (stiftDa) {
            m_DC.LineTo(*px, *py);
        } else {
            m_DC.MoveTo(*px, *py);
        }
        stiftDa = true;
    }
    m_DC.SelectStockObject(BLACK_PEN);
}

void SchreibeText(CDC& dc, int x, int y, int hoehe, const std::string& text) {
    dc.SelectObject(Zeilendruckerschrift(hoehe));
    dc.TextOut(x, y, text, static_cast<int>(Utf8Laenge(text)));
    dc.SelectStockObject(SYSTEM_FONT);
}

void ZeichneMuster(CDC& dc, int x, int y, int laenge, const CPen& stift) {
    dc.SelectObject(stift);
    dc.MoveTo(x, y);
    dc.LineTo(x + laenge, y);
    dc.SelectStockObject(BLACK_PEN);
}
