// The recent-file list: newest first, each file once, four at most, and its menu texts.

#include "platform/Zuletztliste.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Liste = std::vector<std::string>;

TEST(Zuletztliste, NeuesteZuerstJedeDateiEinmalHoechstensVier) {
    CZuletztliste l(4);
    for (const char* p : {"/a.rvk", "/b.rvk", "/c.rvk", "/d.rvk", "/e.rvk"}) {
        l.Fuege(p);
    }
    EXPECT_EQ(l.Eintraege(), (Liste{"/e.rvk", "/d.rvk", "/c.rvk", "/b.rvk"}));
    l.Fuege("/c.rvk"); // moves to the top, nothing drops out
    EXPECT_EQ(l.Eintraege(), (Liste{"/c.rvk", "/e.rvk", "/d.rvk", "/b.rvk"}));
    l.Fuege("");
    l.Entferne("/e.rvk");
    EXPECT_EQ(l.Eintraege(), (Liste{"/c.rvk", "/d.rvk", "/b.rvk"}));
}

// What the settings hold may be edited by hand: gaps, repeats and extra entries are dropped.
TEST(Zuletztliste, GespeicherteEintraegeWerdenBereinigt) {
    CZuletztliste l(4);
    l.Setze({"/a.rvk", "", "/a.rvk", "/b.rvk", "/c.rvk", "/d.rvk", "/e.rvk"});
    EXPECT_EQ(l.Eintraege(), (Liste{"/a.rvk", "/b.rvk", "/c.rvk", "/d.rvk"}));
}

TEST(Zuletztliste, MenuetextMitNummerDoppeltemUndUndGekuerztemPfad) {
    EXPECT_EQ(Zuletzttext(1, "/home/a&b/windrad.rvk"), "&1 /home/a&&b/windrad.rvk");
    const std::string lang = "/home/benutzer/" + std::string(80, 'x') + "/grün.rvk";
    const std::string text = Zuletzttext(2, lang, 40);
    EXPECT_EQ(text.rfind("&2 /home/", 0), 0U);
    EXPECT_NE(text.find("..."), std::string::npos);
    const std::string name = "/grün.rvk";
    EXPECT_EQ(text.substr(text.size() - name.size()), name); // the file name stays whole
}

} // namespace
