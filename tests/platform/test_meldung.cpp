// The message hook: the headless default's answers and the scripted handler of the tests.

#include "platform/Meldung.h"
#include "platform/SkriptMeldungen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(Meldung, StandardSchreibtNachStderrUndAntwortetSicher) {
    CMeldungsHandlerBereich ohne{MeldungsHandler{}};
    testing::internal::CaptureStderr();
    EXPECT_EQ(ZeigeMeldung("Hinweis"), Antwort::OK);
    EXPECT_EQ(ZeigeMeldung("Frage ?", Knoepfe::JaNein), Antwort::Ja);
    // The save question on close: neither save nor discard without someone to ask.
    EXPECT_EQ(ZeigeMeldung("Speichern ?", Knoepfe::JaNeinAbbrechen), Antwort::Abbrechen);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Hinweis\nFrage ?\nSpeichern ?\n");
}

TEST(Meldung, BietetNurAntwortenIhrerKnoepfe) {
    EXPECT_TRUE(BietetAntwort(Knoepfe::OK, Antwort::OK));
    EXPECT_FALSE(BietetAntwort(Knoepfe::OK, Antwort::Ja));
    EXPECT_TRUE(BietetAntwort(Knoepfe::JaNein, Antwort::Nein));
    EXPECT_FALSE(BietetAntwort(Knoepfe::JaNein, Antwort::Abbrechen));
    EXPECT_FALSE(BietetAntwort(Knoepfe::JaNein, Antwort::OK));
    EXPECT_TRUE(BietetAntwort(Knoepfe::JaNeinAbbrechen, Antwort::Abbrechen));
    EXPECT_TRUE(BietetAntwort(Knoepfe::JaNeinAbbrechen, Antwort::Ja));
    EXPECT_FALSE(BietetAntwort(Knoepfe::JaNeinAbbrechen, Antwort::OK));
}

TEST(Meldung, SkriptBeantwortetDreiKnopfFragen) {
    CSkriptMeldungen skript(Antwort::Abbrechen);
    skript.Antworte({Antwort::Ja, Antwort::Abbrechen, Antwort::OK});
    EXPECT_EQ(ZeigeMeldung("Speichern 1 ?", Knoepfe::JaNeinAbbrechen), Antwort::Ja);
    // A two-button box cannot answer Abbrechen, and no question answers OK.
    EXPECT_EQ(ZeigeMeldung("Frage ?", Knoepfe::JaNein), Antwort::Nein);
    EXPECT_EQ(ZeigeMeldung("Speichern 2 ?", Knoepfe::JaNeinAbbrechen), Antwort::Nein);
    EXPECT_EQ(ZeigeMeldung("Hinweis"), Antwort::OK);
    // The script is used up: the fixed answer, where the buttons offer it.
    EXPECT_EQ(ZeigeMeldung("Speichern 3 ?", Knoepfe::JaNeinAbbrechen), Antwort::Abbrechen);
    EXPECT_EQ(ZeigeMeldung("Frage 2 ?", Knoepfe::JaNein), Antwort::Nein);
    EXPECT_EQ(skript.Texte(), (std::vector<std::string>{"Speichern 1 ?", "Frage ?", "Speichern 2 ?",
                                                        "Hinweis", "Speichern 3 ?", "Frage 2 ?"}));
    EXPECT_EQ(skript.Arten(), (std::vector<Knoepfe>{Knoepfe::JaNeinAbbrechen, Knoepfe::JaNein,
                                                    Knoepfe::JaNeinAbbrechen, Knoepfe::OK,
                                                    Knoepfe::JaNeinAbbrechen, Knoepfe::JaNein}));
    skript.Leere();
    EXPECT_TRUE(skript.Texte().empty());
    EXPECT_TRUE(skript.Arten().empty());
}

TEST(Meldung, StandardZeigtSteuerzeichenMaskiert) {
    CMeldungsHandlerBereich ohne{MeldungsHandler{}};
    testing::internal::CaptureStderr();
    ZeigeMeldung("a\x1b]0;Titel\a nicht gefunden!\nZeile 2");
    // A name from a record must not set the terminal's title or colours; lines stay lines.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "a\\x1b]0;Titel\\x07 nicht gefunden!\nZeile 2\n");
}

} // namespace
