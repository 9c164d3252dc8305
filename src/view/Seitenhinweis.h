#pragma once

// A display that has nothing to draw says why on its page, where the user looks: the reason a
// design cannot be computed, or what to do with a new, empty one.

#include <string>

class CDC;

// The first line a new design without a blade shows.
inline constexpr const char* kDatenblattAusfuellen =
    "Bitte füllen Sie das Datenblatt aus: „Konstruktion“ → „Datenblatt“.";

// The page's text for a design the engine refuses, with the engine's reason.
std::string NichtBerechenbar(const std::string& grund);

// Writes text (lines split at '\n') at the top left of the page in the system font.
void ZeichneSeitenhinweis(CDC& dc, const std::string& text);
