#pragma once

// Qt's own messages (warnings of the painter, of libpng, of the platform plugin, and whatever
// debug output its logging rules switch on) are English and meant for developers; they must
// not stand before the program's German message. From the first call of FangeQtWarnungen on,
// the process collects them instead of printing them; only a fatal message, after which Qt
// ends the process, still goes to stderr.

#include <string>
#include <vector>

void FangeQtWarnungen();

// The messages collected since the last call, oldest first; the collection starts empty again.
std::vector<std::string> NimmQtWarnungen();
