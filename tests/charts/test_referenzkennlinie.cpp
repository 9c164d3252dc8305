// The power coefficient of the example design's Cp curve pinned to an independent reference:
// tools/referenz_streifen computes the curve sum (the stations from the hub to the tip of
// windrad500.rvk on naca4412.pro) from the model's formulas with a root finder of its own for
// the operating angle of each strip.
//
// Tolerance: the search of every strip stops as soon as its residual lies within 0.01, short
// of its zero, while the reference finds the zero itself. The script carries the bound of
// each strip's angle (0.01 / |slope of the residual|) through to its term of the sum and adds
// them up; the table takes that bound with half again, because it is linearised at the zeros.
// Agreement is to the search's resolution, not bit for bit.

#include "Kennlinienhilfen.h"
#include "charts/Blattsummen.h"

#include <gtest/gtest.h>

namespace {

struct ReferenzCp {
    double lambda;
    double cp;
    double toleranz;
};

const ReferenzCp kCp[] = {
    {4, 0.3797412812, 5.1e-05},
    {6, 0.4853981091, 7.5e-04},
    {8, 0.4287221415, 2.0e-03},
};

TEST(ReferenzCp, StimmtMitDerUnabhaengigenRechnungUeberein) {
    kennlinien::Werkbank bank;
    auto rad = bank.Baue();
    ASSERT_NE(rad, nullptr);
    ASSERT_EQ(rad->IstGueltig(), 1) << rad->m_Ungueltig;
    for (const ReferenzCp& c : kCp) {
        SCOPED_TRACE(c.lambda);
        const Summenwert w = Blattsummen::Leistungsbeiwert(*rad, c.lambda);
        ASSERT_TRUE(w.berechenbar);
        EXPECT_NEAR(w.wert, c.cp, c.toleranz);
    }
}

} // namespace
