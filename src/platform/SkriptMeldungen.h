#pragma once

// A message handler for tests and headless runs: records every text and its buttons in order
// and answers questions from a script (then with a fixed answer).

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

    // The next questions (Yes/No or Yes/No/Cancel) are answered with these, in order. An
    // answer that the question's buttons do not offer (Abbrechen to a Yes/No question, OK to
    // any question) is given as Nein, as a box could not return it.
    void Antworte(std::initializer_list<Antwort> antworten);

    const std::vector<std::string>& Texte() const { return m_Texte; }
    // The buttons of each recorded text, in the same order.
    const std::vector<Knoepfe>& Arten() const { return m_Arten; }
    void Leere() {
        m_Texte.clear();
        m_Arten.clear();
    }

private:
    Antwort Beantworte(const std::string& text, Knoepfe knoepfe);

    std::vector<std::string> m_Texte;
    std::vector<Knoepfe> m_Arten;
    std::deque<Antwort> m_Skript;
    Antwort m_FrageAntwort;
    MeldungsHandler m_Vorher;
};
