#pragma once

// What the program has just done for the user, said in passing: a file written, fields filled.
// Unlike a message (platform/Meldung.h) nothing waits for an answer; the desktop program shows
// the text in the status bar, ruvek-cli and the tests install their own handler or none.

#include <functional>
#include <string>

using RueckmeldungsHandler = std::function<void(const std::string& text)>;

// Hands text (UTF-8, one line) to the handler; without one it goes nowhere.
void ZeigeRueckmeldung(const std::string& text);

// Installs a handler and returns the previous one (empty for none).
RueckmeldungsHandler SetzeRueckmeldungsHandler(RueckmeldungsHandler handler);

// The full path of a file just written, as the user is told it: absolute, without "." and ".."
// steps; the name itself when it cannot be made absolute.
std::string VollerPfad(const std::string& pfad);
