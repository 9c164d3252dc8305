// The progress dialog's logic over the scripted hooks: the bar and its percent text, the main
// window's state, cancel requests from the pump, and the headless default.

#include "charts/ProgressDlg.h"
#include "platform/Fortschritt.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Fortschrittsdialog, LaufVon51SchrittenZeigtProzentUndEndetBeiHundert) {
    CSkriptFortschritt hooks;
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Erzeuge());
    EXPECT_EQ(hooks.Titel(), std::vector<std::string>{"Kennlinien-Berechnung"});
    dlg.SetzeBereich(1, 50);
    dlg.SetzeSchritt(1);
    std::vector<std::string> texte;
    for (int k = 0; k < 51; ++k) {
        dlg.Schritt();
        texte.push_back(dlg.Prozenttext());
    }
    // (pos - 1) * 100 / 49 after the step: 2% after the first, 100% after the 49th; past the end
    // of the range bar and text stay full.
    EXPECT_EQ(texte[0], "2%");
    EXPECT_EQ(texte[23], "48%"); // position 25: 24 * 100 / 49 = 48.97
    EXPECT_EQ(texte[48], "100%");
    EXPECT_EQ(texte[49], "100%");
    EXPECT_EQ(texte[50], "100%");
    EXPECT_EQ(dlg.Position(), 50);
    // The text control is written only when the text changes.
    EXPECT_EQ(hooks.Texte().size(), 49u);
}

TEST(Fortschrittsdialog, ZeigeProzentFolgtDerFormelImBereich) {
    CSkriptFortschritt hooks;
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Erzeuge());
    dlg.SetzeBereich(1, 250);
    dlg.ZeigeProzent(105); // 104 * 100 / 249 = 41.77
    EXPECT_EQ(dlg.Prozenttext(), "41%");
    dlg.ZeigeProzent(-5);
    EXPECT_EQ(dlg.Prozenttext(), "0%");
    dlg.SetzeBereich(7, 7); // no span: full
    dlg.ZeigeProzent(7);
    EXPECT_EQ(dlg.Prozenttext(), "100%");
}

TEST(Fortschrittsdialog, SperrtDasHauptfensterNurSolangeOffenUndNurWennEsFreiWar) {
    CSkriptFortschritt hooks;
    {
        CProgressDlg dlg;
        ASSERT_TRUE(dlg.Erzeuge());
        EXPECT_TRUE(dlg.m_ElternGesperrt);
        EXPECT_TRUE(hooks.HauptfensterGesperrt());
        {
            // A second dialog finds the main window disabled and must not enable it.
            CProgressDlg innen;
            ASSERT_TRUE(innen.Erzeuge());
            EXPECT_FALSE(innen.m_ElternGesperrt);
        }
        EXPECT_TRUE(hooks.HauptfensterGesperrt());
        EXPECT_EQ(hooks.Geschlossen(), 1);
    }
    EXPECT_FALSE(hooks.HauptfensterGesperrt());
    EXPECT_EQ(hooks.Geschlossen(), 2);
    EXPECT_FALSE(hooks.FensterOffen());
}

TEST(Fortschrittsdialog, ScheiterndesErzeugenGibtDasHauptfensterFreiUndZeigtNichts) {
    CSkriptFortschritt hooks;
    hooks.FensterScheitert(true);
    CProgressDlg dlg;
    EXPECT_FALSE(dlg.Erzeuge());
    EXPECT_FALSE(hooks.HauptfensterGesperrt());
    EXPECT_FALSE(dlg.m_ElternGesperrt);
    dlg.SetzeBereich(1, 50);
    dlg.SetzeSchritt(1);
    dlg.Schritt();
    EXPECT_TRUE(hooks.Texte().empty());
    EXPECT_EQ(hooks.Pumpaufrufe(), 1); // the messages are still pumped
}

TEST(Fortschrittsdialog, AbbruchAusDerPumpeWirdEinmalGemeldetUndOkBewirktNichts) {
    CSkriptFortschritt hooks;
    hooks.BrichAbBeiAufruf({2});
    CProgressDlg dlg;
    ASSERT_TRUE(dlg.Erzeuge());
    EXPECT_FALSE(dlg.Abgebrochen()); // pump call 1
    dlg.Schritt();                   // pump call 2 delivers the click
    dlg.OnOK();
    EXPECT_TRUE(dlg.HatFenster());
    EXPECT_TRUE(dlg.Abgebrochen());  // reported ...
    EXPECT_FALSE(dlg.Abgebrochen()); // ... and cleared
    dlg.OnCancel();
    EXPECT_TRUE(dlg.HatFenster()); // Cancel keeps the dialog open
    EXPECT_TRUE(dlg.Abgebrochen());
}

TEST(Fortschrittsdialog, VorgabeOhneOberflaecheLaeuftOhneFenstersystem) {
    CProgressDlg dlg(0);
    EXPECT_EQ(dlg.m_TitelId, 103u);
    EXPECT_TRUE(dlg.Erzeuge());
    EXPECT_FALSE(dlg.m_ElternGesperrt); // no main window to disable
    dlg.SetzeBereich(1, 50);
    dlg.SetzeSchritt(1);
    dlg.Schritt();
    EXPECT_FALSE(dlg.Abgebrochen());
    EXPECT_EQ(dlg.Prozenttext(), "2%");
}

} // namespace
