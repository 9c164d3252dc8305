#include "platform/Zuletztliste.h"

#include <algorithm>

CZuletztliste::CZuletztliste(std::size_t groesse) : m_Groesse(groesse) {}

void CZuletztliste::Fuege(const std::string& pfad) {
    if (pfad.empty() || m_Groesse == 0) {
        return;
    }
    Entferne(pfad);
    m_Eintraege.insert(m_Eintraege.begin(), pfad);
    if (m_Eintraege.size() > m_Groesse) {
        m_Eintraege.resize(m_Groesse);
    }
}

void CZuletztliste::Entferne(const std::string& pfad) {
    m_Eintraege.erase(std::remove(m_Eintraege.begin(), m_Eintraege.end(), pfad), m_Eintraege.end());
}

void CZuletztliste::Setze(const std::vector<std::string>& eintraege) {
    m_Eintraege.clear();
    for (const std::string& e : eintraege) {
        if (m_Eintraege.size() == m_Groesse) {
            break;
        }
        if (!e.empty() &&
            std::find(m_Eintraege.begin(), m_Eintraege.end(), e) == m_Eintraege.end()) {
            m_Eintraege.push_back(e);
        }
    }
}

namespace {

// Cuts s to at most laenge characters (UTF-8 code points) by replacing its middle with "...",
// keeping the start (the root of the path) and the end (the file name).
std::string KuerzeMitte(const std::string& s, std::size_t laenge) {
    std::vector<std::size_t> anfaenge; // byte offset of every code point
    for (std::size_t i = 0; i < s.size(); ++i) {
        if ((static_cast<unsigned char>(s[i]) & 0xC0U) != 0x80U) {
            anfaenge.push_back(i);
        }
    }
    if (anfaenge.size() <= laenge || laenge < 7) {
        return s;
    }
    const std::size_t rest = laenge - 3;
    const std::size_t vorne = rest / 3;
    const std::size_t hinten = rest - vorne;
    return s.substr(0, anfaenge[vorne]) + "..." + s.substr(anfaenge[anfaenge.size() - hinten]);
}

} // namespace

std::string Zuletzttext(int nummer, const std::string& pfad, std::size_t laenge) {
    std::string text = "&" + std::to_string(nummer) + " ";
    for (char c : KuerzeMitte(pfad, laenge)) {
        text += c;
        if (c == '&') {
            text += '&';
        }
    }
    return text;
}
