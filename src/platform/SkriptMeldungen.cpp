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
    m_Arten.push_back(knoepfe);
    if (knoepfe == Knoepfe::OK) {
        return Antwort::OK;
    }
    Antwort a = m_FrageAntwort;
    if (!m_Skript.empty()) {
        a = m_Skript.front();
        m_Skript.pop_front();
    }
    return BietetAntwort(knoepfe, a) ? a : Antwort::Nein;
}
