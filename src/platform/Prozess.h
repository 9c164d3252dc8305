#pragma once

// What every front end does before anything else.

// A file-size limit (ulimit -f) would end the process with SIGXFSZ in the middle of a write,
// leaving the temporary file of a save behind and the user without a word. With the signal
// ignored the write fails with EFBIG, and the save reports it and cleans up.
void BereiteProzessVor();

// The text for a task that ran out of memory (std::bad_alloc), in both programs.
inline constexpr const char* kSpeichermangel =
    "Für diese Aufgabe ist nicht genug Speicher frei; sie wurde abgebrochen.\n";
