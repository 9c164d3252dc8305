#pragma once

// A message handler for tests and headless runs: records every text in order and answers
// questions from a script (then with a fixed answer).

#include "platform/Meldung.h"

#include <deque>
#include <string>
#include <vector>

class CSkriptMeldungen {
public:
    // Installs itself as the handler for its lifetime.
    explicit CSkriptMeldungen(Antwort frageAntwort = Antwort::Nein);
    ~CSkriptMeldungen();
    CSkriptMeldungen(const CSkriptMeldungen&) = delete;
    CSkriptMeldungen& operator=(const CSkriptMeldungen&) = delete;

    // The next questions are answered with these, in order.
    void Antworte(std::initializer_list<Antwort> antworten);

    const std::vector<std::string>& Texte() const { return m_Texte; }
    void Leere() { m_Texte.clear(); }

private:
    Antwort Beantworte(const std::string& text, Knoepfe knoepfe);

    std::vector<std::string> m_Texte;
    std::deque<Antwort> m_Skript;
    Antwort m_FrageAntwort;
    MeldungsHandler m_Vorher;
};
