// The run of one curve: point by point over the X range with progress display and cancel,
// skipping points the blade model has no value for at the start and ending the curve at the
// first gap after stored points.

#include "charts/Grafik.h"
#include "charts/ProgressDlg.h"

#include "doc/RadDaten.h"
#include "engine/Bemvergleich.h"
#include "engine/BerechneRad.h"
#include "platform/Meldung.h"

#include <cmath>

namespace {

constexpr const char* kAbbruchFrage = "Wollen Sie die Kennlinienberechnung abbrechen ?";

// Points 1 to 51: the end marker then sits at the last index. A step that does not advance x
// (a range of width 0 from the manual limits) stops there instead of writing past the buffer.
constexpr int kHoechstePunkte = kKurvenpunkte - 2;

} // namespace

int CGrafik::Berechne() {
    if (m_pDaten->m_NeuBerechnen == 0) {
        return kKurveVorhanden; // the stored curve is current
    }
    return Rechne();
}

int CGrafik::Rechne() {
    CProgressDlg fortschritt;
    // Cleared before the run, so that a run that fails or is cancelled is not started again by
    // the next repaint.
    m_pDaten->m_NeuBerechnen = 0;
    fortschritt.Erzeuge();
    fortschritt.SetzeBereich(1, 50);
    fortschritt.SetzeSchritt(1);
    if (LaufeKurve(m_pRad->m_Kurve1, fortschritt) != Laufergebnis::Berechnet) {
        LeereKurve(m_pRad->m_Kurve1);
        BerechneVergleich();
        return kKurveFehlt;
    }
    BerechneVergleich();
    return kKurveVorhanden;
}

void CGrafik::BerechneVergleich() {
    Kurvenhalter& k = m_pRad->Kurven();
    k.m_Vergleich.fill(Kurvenpunkt{Kurvenende, Kurvenende});
    k.m_VergleichGroesse = kKeinVergleich;
    const Vergleichsgroesse groesse = Vergleich();
    if (!k.m_VergleichZeigen || groesse == kKeinVergleich || KurveLeer(m_pRad->m_Kurve1)) {
        return;
    }
    // At the own curve's points; a point the cross-check cannot solve is left out.
    const CBemvergleich bem(*m_pRad);
    std::size_t j = 1;
    for (std::size_t i = 1; i < k.m_Vergleich.size() && m_pRad->m_Kurve1[i].x != Kurvenende; ++i) {
        const double x = m_pRad->m_Kurve1[i].x;
        const Bemwert w = bem.Kennwerte(x);
        if (!w.berechenbar) {
            continue;
        }
        const double y = groesse == kVergleichCp ? w.cp : groesse == kVergleichCm ? w.cm : w.cs;
        k.m_Vergleich[j++] = Kurvenpunkt{x, y};
    }
    k.m_VergleichGroesse = groesse;
}

int CGrafik::Vorausberechne() {
    if (Rechne() == kKurveFehlt || KurveLeer(m_pRad->m_Kurve1)) {
        ZeigeMeldung(kNichtBerechenbar, Knoepfe::OK);
        return kDiagrammNichtGezeichnet;
    }
    return kDiagrammGezeichnet;
}

Laufergebnis CGrafik::LaufeKurve(Kurvenpunkt* kurve, CProgressDlg& fortschritt,
                                 std::optional<double> drehzahlBeiWind) {
    if (!std::isfinite(m_XMin) || !std::isfinite(m_XMax) || !std::isfinite(m_SchrittX)) {
        return Laufergebnis::NichtsBerechenbar;
    }
    const Laufmarke marke(m_pRad->Lauf().m_LaufAktiv);
    double x = m_XMin;
    int i = 1;
    if (x <= m_XMax) {
        bool gespeichert = false;
        bool fertig = false;
        do {
            bool berechenbar = false;
            double y = WertFuerLauf(x, berechenbar);
            if (!berechenbar && !gespeichert) {
                // Leading points without a value take neither buffer entries nor bar steps.
                for (int n = 1; !berechenbar; ++n) {
                    x += m_SchrittX;
                    if (x >= m_XMax || n > kHoechstePunkte) {
                        return Laufergebnis::NichtsBerechenbar;
                    }
                    y = WertFuerLauf(x, berechenbar);
                }
                m_XMin = x;
            } else if (!berechenbar) {
                // The curve ends at its last computable point, stored a second time; evaluating
                // it again also leaves the engine's flags clear.
                x -= m_SchrittX;
                m_XMax = x;
                y = WertFuerLauf(x, berechenbar);
                fertig = true;
            }
            kurve[i] = Kurvenpunkt{drehzahlBeiWind ? m_pRad->Drehzahl(x, *drehzahlBeiWind) : x, y};
            ++i;
            gespeichert = true;
            x += m_SchrittX;
            if (fortschritt.Abgebrochen() &&
                ZeigeMeldung(kAbbruchFrage, Knoepfe::JaNein) == Antwort::Ja) {
                return Laufergebnis::Abgebrochen;
            }
            fortschritt.Schritt();
        } while (!fertig && x <= m_XMax && i <= kHoechstePunkte);
    }
    kurve[i] = Kurvenpunkt{Kurvenende, Kurvenende};
    return Laufergebnis::Berechnet;
}
