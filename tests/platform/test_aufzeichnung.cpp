/*
 * Checks the recording device context and the scripted message handler by what a caller can read
 * back from them. The drawing tests issue calls and compare the protocol text, the current
 * position or the text metrics, so the order of calls within a test is part of what is expected.
 * The message test depends on object lifetime: a CSkriptMeldungen takes over ZeigeMeldung while it
 * exists, and its end hands the handler back.
 */
#include "platform/AufzeichnungsDC.h"
#include "platform/Meldung.h"
#include "platform/SkriptMeldungen.h"

#include <gtest/gtest.h>

namespace {

TEST(Aufzeichnung, GeraeteWerteVonBildschirmUndDrucker) {
    auto bild = CAufzeichnungsDC::Bildschirm();
    EXPECT_EQ(bild.GetDeviceCaps(TECHNOLOGY), DT_RASDISPLAY);
    auto drucker = CAufzeichnungsDC::Drucker(202, 289);
    EXPECT_EQ(drucker.GetDeviceCaps(TECHNOLOGY), DT_RASPRINTER);
    EXPECT_EQ(drucker.GetDeviceCaps(HORZSIZE), 202);
    EXPECT_EQ(drucker.GetDeviceCaps(VERTSIZE), 289);
}

TEST(Aufzeichnung, ProtokollZeilenInAufrufreihenfolge) {
    auto dc = CAufzeichnungsDC::Bildschirm();
    dc.Rectangle(12, -6, 1940, -2940);
    dc.SelectObject(CPen(PS_DOT, 3, RGB(255, 0, 0)));
    dc.MoveTo(100, -500);
    dc.LineTo(1900, -500);
    dc.TextOut(60, -69, "Flügel \"A\"");
    // The limit of 3 counts characters. "Flü" takes four bytes in UTF-8, so a cut after three
    // bytes would split the ü.
    dc.TextOut(60, -69, "Flügel", 3);
    // The corners come in reverse order on purpose: the protocol must show them as passed, not
    // sorted.
    dc.Ellipse(1040, -1960, 960, -2040);
    EXPECT_EQ(dc.Protokoll(), "Rectangle 12 -6 1940 -2940\n"
                              "SelectObject Pen 2 3 255 0 0\n"
                              "MoveTo 100 -500\n"
                              "LineTo 1900 -500\n"
                              "TextOut 60 -69 \"Flügel \\\"A\\\"\"\n"
                              "TextOut 60 -69 \"Flü\"\n"
                              "Ellipse 1040 -1960 960 -2040\n");
    // The texts and the ellipse after LineTo leave the current position where the line ended.
    EXPECT_EQ(dc.GetCurrentPosition(), (CPoint{1900, -500}));
}

TEST(Aufzeichnung, SchriftmetrikFolgtDerGewaehltenSchrift) {
    auto dc = CAufzeichnungsDC::Bildschirm();
    TEXTMETRIC tm;
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, CAufzeichnungsDC::kSystemschriftHoehe);

    CFont schrift;
    schrift.CreateFont(50, 0, 0, 0, FW_NORMAL, false, false, false, ANSI_CHARSET, FF_MODERN,
                       "LinePrinter");
    dc.SelectObject(schrift);
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, 50);
    EXPECT_EQ(tm.tmMaxCharWidth, 30);
    // The extent counts characters, not UTF-8 bytes.
    EXPECT_EQ(dc.GetTextExtent("Flügel").cx, 6 * tm.tmAveCharWidth);

    dc.SelectStockObject(SYSTEM_FONT);
    ASSERT_TRUE(dc.GetTextMetrics(&tm));
    EXPECT_EQ(tm.tmHeight, CAufzeichnungsDC::kSystemschriftHoehe);
}

TEST(Meldungen, SkriptZeichnetAufUndBeantwortetFragen) {
    {
        CSkriptMeldungen skript(Antwort::Nein);
        skript.Antworte({Antwort::Ja});
        // A plain notice returns OK without using up the queued Ja. The first question takes that
        // Ja; the second finds the queue empty and gets the constructor's Nein.
        EXPECT_EQ(ZeigeMeldung("Hinweis"), Antwort::OK);
        EXPECT_EQ(ZeigeMeldung("Frage 1 ?", Knoepfe::JaNein), Antwort::Ja);
        EXPECT_EQ(ZeigeMeldung("Frage 2 ?", Knoepfe::JaNein), Antwort::Nein);
        EXPECT_EQ(skript.Texte(), (std::vector<std::string>{"Hinweis", "Frage 1 ?", "Frage 2 ?"}));
    }
    // After the script is gone the previous (default) handler is back.
    CSkriptMeldungen zweites;
    ZeigeMeldung("neu");
    EXPECT_EQ(zweites.Texte().size(), 1u);
}

} // namespace
