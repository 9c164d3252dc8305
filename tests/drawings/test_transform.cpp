// The drawing transform: turn by the program's pi, shift, then truncate toward zero.
//
// Expected points were computed with python3 (math.cos/sin of grad * 2 * 3.14159265 / 360,
// math.trunc); they are exact integers, so no tolerance. Several rows only come out as they do
// because pi is 3.14159265 and the truncation follows the turn: with the full pi, or with
// rounding, or with truncation before the turn, they differ by one unit.

#include "SchnittBeispiel.h"

#include <cmath>
#include <limits>

namespace {

using schnitt_test::Beispiel;

struct Fall {
    const char* name;
    double grad;
    int ox, oy;
    int x, y;
    int erwartetX, erwartetY;
};

const Fall kFaelle[] = {
    {"OhneDrehung", 0, 0, 0, 15, -7, 15, -7},
    // cos is 1.8e-9, not 0: the sum lies a little above -1500 and truncates to -1499.
    {"Viertel_X", 90, 1000, -1500, 100, 0, 1000, -1400},
    {"Viertel_Y", 90, 1000, -1500, 0, 100, 900, -1499},
    {"Dreiviertel_X", 270, 0, 0, 100, 0, 0, -100},
    {"Dreiviertel_Y", 270, 0, 0, 0, 100, 100, 0},
    // Toward zero, not toward minus infinity: -7.07 gives -7.
    {"AchtelPositiv", 45, 0, 0, 10, 0, 7, 7},
    {"AchtelNegativ", 45, 0, 0, -10, 0, -7, -7},
    // 370 * sin(30) is 184.9999998 with the program's pi.
    {"DreissigGrad", 30, 0, 0, 370, 0, 320, 184},
    {"DreissigGradVerschoben", 30, 0, -1000, 370, 0, 320, -815},
    {"Halb", 180, 0, 0, 100, -20, -99, 20},
};

class Transform : public ::testing::TestWithParam<Fall> {
protected:
    Beispiel m_Beispiel;
    CAufzeichnungsDC m_DC = CAufzeichnungsDC::Bildschirm();
    std::unique_ptr<CBerechneRad> m_Rad = m_Beispiel.Rad(m_DC);
};

TEST_P(Transform, GeheZuUndLinieZuTreffenDenAbgeschnittenenPunkt) {
    const Fall& f = GetParam();
    m_Rad->SetzeDrehwinkel(f.grad);
    m_Rad->SetzeUrsprung(f.ox, f.oy);
    m_DC.Leere();
    m_Rad->GeheZu(f.x, f.y);
    m_Rad->LinieZu(f.x, f.y);
    const std::string soll = std::to_string(f.erwartetX) + " " + std::to_string(f.erwartetY);
    EXPECT_EQ(m_DC.Protokoll(), "MoveTo " + soll + "\nLineTo " + soll + "\n");
}

INSTANTIATE_TEST_SUITE_P(Punkte, Transform, ::testing::ValuesIn(kFaelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Transform, WinkelMitDemPiDesProgramms) {
    m_Rad->SetzeDrehwinkel(90);
    // 90 * 2 * 3.14159265 / 360; the full pi would give 1.5707963268.
    EXPECT_DOUBLE_EQ(m_Rad->m_Drehwinkel, 1.570796325);
    EXPECT_GT(std::acos(-1.0) / 2 - m_Rad->m_Drehwinkel, 1e-9);
    m_Rad->SetzeUrsprung(-3, 4);
    EXPECT_EQ(m_Rad->m_UrsprungX, -3);
    EXPECT_EQ(m_Rad->m_UrsprungY, 4);
}

// A record can steer the origin to the end of the integer range or the angle to NaN; a point
// without a whole unit in range is left out instead of being converted with undefined result.
TEST_F(Transform, PunktAusserhalbDesZahlbereichsWirdAusgelassen) {
    m_Rad->SetzeUrsprung(std::numeric_limits<int>::max(), 0);
    m_DC.Leere();
    m_Rad->GeheZu(10, 0);
    m_Rad->LinieZu(10, 0);
    m_Rad->SetzeUrsprung(0, 0);
    m_Rad->SetzeDrehwinkel(std::numeric_limits<double>::quiet_NaN());
    m_Rad->LinieZu(1, 1);
    EXPECT_TRUE(m_DC.Aufrufe().empty()) << m_DC.Protokoll();
}

} // namespace
