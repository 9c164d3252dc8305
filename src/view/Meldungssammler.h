#pragma once

// Collects the messages raised during a paint instead of showing them: a modal box inside a
// paint would run the event loop with the painter active. OK boxes are answered OK, a question
// No (nothing is cancelled or replaced by a paint); the caller shows the texts afterwards.

#include "platform/Meldung.h"

#include <string>
#include <vector>

class CMeldungssammler {
public:
    CMeldungssammler()
        : m_Bereich([this](const std::string& text, Knoepfe knoepfe) {
              m_Meldungen.push_back(text);
              return knoepfe == Knoepfe::OK ? Antwort::OK : Antwort::Nein;
          }) {}

    const std::vector<std::string>& Meldungen() const { return m_Meldungen; }

private:
    std::vector<std::string> m_Meldungen;
    CMeldungsHandlerBereich m_Bereich;
};
