#pragma once

// Qt's own messages (the painter's, libpng's, the platform plugin's warnings) are English and
// meant for developers; they must not stand before the program's German message. From the
// first call of FangeQtMeldungen on, the process collects them instead of printing them; only
// a fatal message, after which Qt ends the process, still goes to stderr.

#include <string>
#include <vector>

void FangeQtMeldungen();

// The messages collected since the last call, oldest first; the collection starts empty again.
std::vector<std::string> NimmQtMeldungen();
