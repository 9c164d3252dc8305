/*
 * Keeps one process-wide pointer to the installed progress hooks and supplies two implementations
 * of them. The base class is the silent default, used while the pointer is null.
 * CSkriptFortschritt installs itself, records the calls it receives and answers from values a test
 * has set.
 */
#include "platform/Fortschritt.h"

#include <utility>

bool Fortschrittsanzeige::ErzeugeFenster(const std::string& /*titel*/) {
    return true;
}
void Fortschrittsanzeige::ZeigeBalken(int /*untergrenze*/, int /*obergrenze*/, int /*position*/) {}
void Fortschrittsanzeige::ZeigeText(const std::string& /*text*/) {}
void Fortschrittsanzeige::SchliesseFenster() {}
bool Fortschrittsanzeige::HauptfensterFreigegeben() {
    return false; // headless: there is no main window to disable
}
void Fortschrittsanzeige::SperreHauptfenster(bool /*sperren*/) {}
// No cancel request can arrive here, so a run under the default goes to its end.
bool Fortschrittsanzeige::VerarbeiteNachrichten() {
    return false;
}

namespace {
// Returns the pointer by reference so that it can be exchanged in place; it does not own the
// object.
Fortschrittsanzeige*& Installiert() {
    static Fortschrittsanzeige* anzeige = nullptr;
    return anzeige;
}
} // namespace

Fortschrittsanzeige& AktuelleFortschrittsanzeige() {
    static Fortschrittsanzeige standard;
    Fortschrittsanzeige* anzeige = Installiert();
    return anzeige != nullptr ? *anzeige : standard;
}

Fortschrittsanzeige* SetzeFortschrittsanzeige(Fortschrittsanzeige* anzeige) {
    return std::exchange(Installiert(), anzeige);
}

// m_Vorher is declared last, so the other members are already initialised when this object becomes
// reachable through the pointer.
CSkriptFortschritt::CSkriptFortschritt() : m_Vorher(SetzeFortschrittsanzeige(this)) {}

// Puts back what was installed at construction, whatever is installed now. Nested objects must
// therefore end in reverse order.
CSkriptFortschritt::~CSkriptFortschritt() {
    SetzeFortschrittsanzeige(m_Vorher);
}

bool CSkriptFortschritt::ErzeugeFenster(const std::string& titel) {
    // A refused window leaves the count and the list of titles unchanged.
    if (m_FensterScheitert) {
        return false;
    }
    ++m_Fenster;
    m_FensterOffen = true;
    m_Titel.push_back(titel);
    return true;
}

void CSkriptFortschritt::ZeigeBalken(int /*untergrenze*/, int /*obergrenze*/, int position) {
    m_Position = position;
}

void CSkriptFortschritt::ZeigeText(const std::string& text) {
    m_Texte.push_back(text);
}

void CSkriptFortschritt::SchliesseFenster() {
    ++m_Geschlossen;
    m_FensterOffen = false;
}

bool CSkriptFortschritt::HauptfensterFreigegeben() {
    return m_HauptfensterDa && !m_Gesperrt;
}

void CSkriptFortschritt::SperreHauptfenster(bool sperren) {
    m_Gesperrt = sperren;
}

bool CSkriptFortschritt::VerarbeiteNachrichten() {
    ++m_Pumpaufrufe;
    // The number is kept before the action runs, since the action may pump again. If call 3
    // triggers call 4 inside it, the outer call still looks up 3.
    const int aufruf = m_Pumpaufrufe;
    if (m_BeimPumpen) {
        m_BeimPumpen();
    }
    return m_Abbrueche.contains(aufruf);
}
