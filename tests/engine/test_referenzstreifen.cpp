// Strips of the example design pinned to an independent reference: tools/referenz_streifen
// reads windrad500.rvk and naca4412.pro and computes the operating angle and the normalised
// lift and drag from the model's formulas with a root finder of its own, so a fault that the
// plain operations and the fast solver share shows here.
//
// Tolerances: the search stops as soon as the residual lies within 0.01, short of its zero,
// while the reference finds the zero itself. The angle therefore agrees to 0.01 / |slope of
// the residual| and the strip parts to what that angle moves them by; the script computes
// these bounds for each row and the table takes them with half again, because they are
// linearised at the zero. Agreement is to the search's resolution, not bit for bit.

#include "charts/Kennlinienhilfen.h"
#include "engine/Elementmodell.h"
#include "engine/Streifenloeser.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

struct Referenzstreifen {
    double lambda;
    double x;
    double phi; // degrees
    double toleranzPhi;
    double auftrieb;
    double toleranzAuftrieb; // relative
    double widerstand;
    double toleranzWiderstand; // relative
};

// tools/referenz_streifen, windrad500.rvk: D = 2.012827870 m, R = 559.118852730 units on the
// screen page's rotor view, strip width of the curve sums 9.057725384 units.
const Referenzstreifen kStreifen[] = {
    {6, 0.1, 39.4717567134, 1.1e-03, 1.1846517044e-03, 1.2e-04, 1.6031845824e-05, 8.6e-05},
    {6, 0.3, 19.3857368812, 1.2e-03, 3.0433449512e-03, 1.3e-04, 4.1183270411e-05, 9.2e-05},
    {6, 0.7, 8.9091319798, 1.8e-03, 6.8643733911e-03, 1.9e-04, 9.2840174424e-05, 1.3e-04},
    {6, 1.0, 6.2859903488, 2.1e-03, 9.7728209234e-03, 2.2e-04, 1.3213452787e-04, 1.5e-04},
    {4, 0.5, 21.6259851448, 1.2e-03, 3.4360936101e-03, 2.1e-05, 1.4476653637e-04, 1.8e-04},
    {8, 0.9, 4.0074479819, 2.4e-03, 1.0636653594e-02, 3.7e-04, 1.6862570481e-04, 1.5e-04},
    {2, 0.6, 38.2619481535, 5.2e-04, 1.0553077511e-03, 6.5e-06, 3.6710294794e-04, 3.0e-05},
};

TEST(Referenzstreifen, StimmenMitDerUnabhaengigenRechnungUeberein) {
    kennlinien::Werkbank bank;
    auto rad = bank.Baue();
    ASSERT_NE(rad, nullptr);
    ASSERT_EQ(rad->IstGueltig(), 1) << rad->m_Ungueltig;
    EXPECT_NEAR(rad->m_Radius, 559.118852730, 1e-8);
    const double b = Elementmodell::Streifenbreite(bank.Daten().m_Nabe, rad->m_Radius);
    CStreifenloeser loeser(*rad);
    for (const Referenzstreifen& s : kStreifen) {
        SCOPED_TRACE(testing::Message() << "lambda " << s.lambda << ", x " << s.x);
        const double r = s.x * rad->m_Radius;
        double phiAuftrieb = 0;
        double phiWiderstand = 0;
        const double auftrieb = rad->Auftriebsanteil(&phiAuftrieb, s.lambda, r, b);
        const double widerstand = rad->Widerstandsanteil(&phiWiderstand, s.lambda, r, b);
        ASSERT_EQ(rad->m_AuftriebAusserhalb, 0);
        ASSERT_EQ(rad->m_WiderstandAusserhalb, 0);
        ASSERT_EQ(rad->m_NichtKonvergiert, 0);
        EXPECT_NEAR(phiAuftrieb, s.phi, s.toleranzPhi);
        EXPECT_NEAR(phiWiderstand, s.phi, s.toleranzPhi);
        EXPECT_NEAR(auftrieb, s.auftrieb, s.toleranzAuftrieb * s.auftrieb);
        EXPECT_NEAR(widerstand, s.widerstand, s.toleranzWiderstand * s.widerstand);
        // The curves take the fast solver; it must meet the same reference.
        const Streifenergebnis e = loeser.Streifen(s.lambda, r, b);
        EXPECT_NEAR(e.m_Winkel, s.phi, s.toleranzPhi);
        EXPECT_NEAR(e.m_Auftrieb, s.auftrieb, s.toleranzAuftrieb * s.auftrieb);
        EXPECT_NEAR(e.m_Widerstand, s.widerstand, s.toleranzWiderstand * s.widerstand);
    }
}

} // namespace
