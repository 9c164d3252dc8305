#include "platform/SkriptMeldungen.h"

CSkriptMeldungen::CSkriptMeldungen(Antwort frageAntwort) : m_FrageAntwort(frageAntwort) {
    m_Vorher = SetzeMeldungsHandler(
        [this](const std::string& text, Knoepfe knoepfe) { return Beantworte(text, knoepfe); });
}

CSkriptMeldungen::~CSkriptMeldungen() {
    SetzeMeldungsHandler(std::move(m_Vorher));
}

void CSkriptMeldungen::Antworte(std::initializer_list<Antwort> antworten) {
    m_Skript.insert(m_Skript.end(), antworten.begin(), antworten.end());
}

Antwort CSkriptMeldungen::Beantworte(const std::string& text, Knoepfe knoepfe) {
    m_Texte.push_back(text);
    if (knoepfe == Knoepfe::OK) {
        return Antwort::OK;
    }
    if (!m_Skript.empty()) {
        Antwort a = m_Skript.front();
        m_Skript.pop_front();
        return a;
    }
    return m_FrageAntwort;
}
