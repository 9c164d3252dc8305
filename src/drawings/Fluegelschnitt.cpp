// The section page: the airfoil at m_SchnittPosition to the scale 1:m_Massstab, centred on the
// page and turned by its installation angle against the rotor plane, on a 10-mm grid, with the
// text block. It is the drawing that writes a requested section export. A section that cannot
// be shown (drawings/Schnittwerte.h) leaves the page with its frame, grid, rotor plane and a
// text block that says why.

#include "doc/RadDaten.h"
#include "drawings/Schnittexport.h"
#include "drawings/Schnittseite.h"
#include "drawings/Schnittwerte.h"
#include "engine/Abschneiden.h"
#include "engine/BerechneRad.h"

#include <cmath>

namespace {

// The chord line through the page centre, reaching 6 % of the page width beyond the leading
// and the trailing edge. Left out when the chord has no length on the page.
void ZeichneSehnenlinie(CBerechneRad& rad, double c) {
    const double ueberstand = 0.06 * rad.m_SeitenBreite;
    // trunc(-v) is -trunc(v); negated before the conversion, it cannot overflow.
    auto vorn = Abgeschnitten(-(c / 2 + ueberstand));
    auto hinten = Abgeschnitten(ueberstand + c / 2);
    if (!vorn || !hinten) {
        return;
    }
    rad.GeheZu(0, 0);
    rad.LinieZu(*vorn, 0);
    rad.GeheZu(0, 0);
    rad.LinieZu(*hinten, 0);
}

} // namespace

void CBerechneRad::ZeichneFluegelschnitt() {
    const Schnittwerkzeug werkzeug = ErzeugeSchnittwerkzeug(*this);
    const Schnittmangel mangel = PruefeSchnitt(*this);
    const double r = m_Daten->m_SchnittPosition * m_Radius;
    const double c = Fluegeltiefe(r, 0) / m_Daten->m_Massstab;
    // With the twist added to 90 degrees a blade without twist has its chord in the rotor
    // plane, vertical on the page.
    const double phi = Einbauwinkel(r) + 90;
    const Seitenrahmen rahmen = RahmenDerSeite(*this);

    ZeichneRahmen(*m_pDC, rahmen);
    m_pDC->SelectObject(werkzeug.m_Gitter);
    ZeichneGitterMitTextfeld(*m_pDC, rahmen, m_SeitenHoehe);

    // The rotor plane, drawn with the transform the engine starts with.
    m_pDC->SelectObject(werkzeug.m_Sehne);
    GeheZu(rahmen.m_MitteX, rahmen.m_Oben);
    LinieZu(rahmen.m_MitteX, rahmen.m_Unten);

    // A section that cannot be shown to scale, or whose profile is the flat substitute, is
    // left out with its chord line: the text block says why, and no line on the page can be
    // taken for the airfoil. A pending export is then left undone, with its message.
    if (mangel == Schnittmangel::Keiner) {
        SetzeUrsprung(rahmen.m_MitteX, rahmen.m_MitteY);
        SetzeDrehwinkel(phi);
        ZeichneSehnenlinie(*this, c);
        m_pDC->SelectObject(werkzeug.m_Umriss);
        ZeichneSchnitt(r, phi, rahmen.m_MitteX, rahmen.m_MitteY, 1);
    } else if (m_Daten->m_SchnittSpeichern != 0) {
        VerwerfeSchnittexport(*this, MangelText(mangel));
    }

    m_pDC->SelectStockObject(BLACK_PEN);
    ZeichneTextblock(*this, werkzeug, r, mangel);
    m_pDC->SelectStockObject(SYSTEM_FONT);
}
