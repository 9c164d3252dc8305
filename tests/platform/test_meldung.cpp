// The message box without a front end's handler: the text goes to stderr.

#include "platform/Meldung.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Meldung, OhneHandlerAufStderrOhneSteuerzeichen) {
    CMeldungsHandlerBereich ohne(nullptr);
    testing::internal::CaptureStderr();
    const Antwort antwort =
        ZeigeMeldung("a\x1b]0;Titel\a nicht gefunden!\nZeile 2", Knoepfe::JaNein);
    const std::string stderrText = testing::internal::GetCapturedStderr();
    EXPECT_EQ(antwort, Antwort::Ja);
    // A name from a record must not set the terminal's title or colours.
    EXPECT_EQ(stderrText, "a\\x1b]0;Titel\\x07 nicht gefunden!\nZeile 2\n");
}

} // namespace
