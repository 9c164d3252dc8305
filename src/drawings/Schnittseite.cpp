#include "drawings/Schnittseite.h"

#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"
#include "engine/Radfabrik.h"
#include "platform/Text.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace {

// 100 units = 10 mm.
constexpr std::int64_t kMasche = 100;

void Linie(CDC& dc, std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1) {
    dc.MoveTo(static_cast<int>(x0), static_cast<int>(y0));
    dc.LineTo(static_cast<int>(x1), static_cast<int>(y1));
}

// The loop variables are 64 bits wide: one step past a frame edge near the end of the int32
// range must not overflow. The number of lines is bounded by the page size.
void Senkrechte(CDC& dc, const Seitenrahmen& r, int linkeGrenze, int ab) {
    for (std::int64_t x = r.m_MitteX; x < r.m_Rechts; x += kMasche) {
        Linie(dc, x, ab, x, r.m_Unten);
    }
    for (std::int64_t x = r.m_MitteX; x > linkeGrenze; x -= kMasche) {
        Linie(dc, x, r.m_Oben, x, r.m_Unten);
    }
}

// A number in its field of the text block, as "%6.3f" prints it for breite 6 and 3 stellen. A
// value that is not finite or would not fit prints as dashes across the field, so neither
// "nan" nor a number of hundreds of digits reaches a page.
std::string Zahlfeld(int breite, int stellen, double wert) {
    const std::string text = Formatiere("%*.*f", breite, stellen, wert);
    const auto platz = static_cast<std::size_t>(breite);
    if (std::isfinite(wert) && text.size() <= platz) {
        return text;
    }
    return std::string(platz - 3, ' ') + "---";
}

void WaagerechteNachUnten(CDC& dc, const Seitenrahmen& r) {
    for (std::int64_t y = r.m_MitteY; y > r.m_Unten; y -= kMasche) {
        Linie(dc, r.m_Links, y, r.m_Rechts, y);
    }
}

} // namespace

Schnittwerkzeug ErzeugeSchnittwerkzeug(const CBerechneRad& rad) {
    Schnittwerkzeug w;
    w.m_Gitter = CPen(PS_DOT, 3, RGB(192, 192, 192));
    w.m_Sehne = CPen(PS_SOLID, 3, RGB(255, 0, 0));
    w.m_Umriss = CPen(PS_SOLID, rad.m_Technologie == DT_RASPRINTER ? 3 : 5, RGB(0, 0, 0));
    w.m_Text = Zeilendruckerschrift(50);
    return w;
}

Seitenrahmen RahmenDerSeite(const CBerechneRad& rad) {
    return RahmenDerSeite(rad.m_SeitenBreite, rad.m_SeitenHoehe);
}

void ZeichneGitterMitTextfeld(CDC& dc, const Seitenrahmen& r, int seitenHoehe) {
    // Right of the centre the verticals start just below the text box.
    Senkrechte(dc, r, r.m_Links, Anteil(0.197, seitenHoehe));
    const int textfeldUnten = Anteil(0.2, seitenHoehe);
    std::int64_t y = r.m_MitteY;
    for (; y < textfeldUnten; y += kMasche) {
        Linie(dc, r.m_Links, y, r.m_Rechts, y);
    }
    // Beside the text box the horizontals reach the middle only.
    for (; y < r.m_Oben; y += kMasche) {
        Linie(dc, r.m_Links, y, r.m_MitteX, y);
    }
    WaagerechteNachUnten(dc, r);
}

void ZeichneVollesGitter(CDC& dc, const Seitenrahmen& r) {
    Senkrechte(dc, r, 10, r.m_Oben);
    for (std::int64_t y = r.m_MitteY; y < r.m_Oben; y += kMasche) {
        Linie(dc, r.m_Links, y, r.m_Rechts, y);
    }
    WaagerechteNachUnten(dc, r);
}

void ZeichneTextblock(CBerechneRad& rad, const Schnittwerkzeug& werkzeug, double r,
                      Schnittmangel mangel) {
    CDC& dc = *rad.m_pDC;
    const RadDaten& d = *rad.m_Daten;
    const int w = rad.m_SeitenBreite;
    const int h = rad.m_SeitenHoehe;
    const Seitenrahmen rahmen = RahmenDerSeite(rad);

    dc.Rectangle(w / 2, -5, rahmen.m_Rechts, Anteil(0.2, h));
    dc.SelectObject(werkzeug.m_Text);

    // The date ends where the box's right margin begins.
    const int datumEnde = w - Anteil(0.041, w);
    dc.TextOut(datumEnde - dc.GetTextExtent(rad.m_Datum).cx, Anteil(0.02, h), rad.m_Datum);

    const int xt = w / 2 - Anteil(-0.012, w);
    dc.TextOut(xt, -110, "Datei: " + rad.m_Titel);
    dc.TextOut(xt, -160, "Profil: " + ProfilDateiName(d));
    dc.TextOut(xt, -210, "Flügel: " + Fluegeltext(d.m_Methode));
    dc.TextOut(xt, -260, "Flügelschnitt (r/R) : " + Zahlfeld(6, 3, d.m_SchnittPosition));
    dc.TextOut(xt, -310,
               "Schnittabstand (m)  : " +
                   Zahlfeld(6, 3, d.m_SchnittPosition * rad.m_Durchmesser * 0.5));
    dc.TextOut(xt, -360, "Einbauwinkel (Grad) : " + Zahlfeld(5, 2, rad.Einbauwinkel(r)));
    dc.TextOut(xt, -410, "Maßstab: 1 :" + Zahlfeld(5, 2, d.m_Massstab));
    ZeichneVermerk(rad, werkzeug, mangel);
}

void ZeichneVermerk(CBerechneRad& rad, const Schnittwerkzeug& werkzeug, Schnittmangel mangel) {
    if (mangel == Schnittmangel::Keiner) {
        return;
    }
    CDC& dc = *rad.m_pDC;
    const int xt = rad.m_SeitenBreite / 2 - Anteil(-0.012, rad.m_SeitenBreite);
    const Schnittvermerk vermerk = VermerkFuer(mangel);
    dc.SelectObject(werkzeug.m_Text);
    dc.TextOut(xt, -460, vermerk.m_Zeile1);
    dc.TextOut(xt, -510, vermerk.m_Zeile2);
}
