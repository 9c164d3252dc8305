#include "cli/Terminalfortschritt.h"

#include <algorithm>
#include <cstdio>
#include <unistd.h>

namespace {
constexpr int kBalkenbreite = 30;
}

CTerminalfortschritt::CTerminalfortschritt() : m_Aktiv(isatty(STDERR_FILENO) == 1) {
    if (m_Aktiv) {
        m_Vorher = SetzeFortschrittsanzeige(this);
    }
}

CTerminalfortschritt::~CTerminalfortschritt() {
    if (m_Aktiv) {
        CTerminalfortschritt::SchliesseFenster();
        SetzeFortschrittsanzeige(m_Vorher);
    }
}

bool CTerminalfortschritt::ErzeugeFenster(const std::string& titel) {
    m_Titel = titel;
    m_Text.clear();
    m_Offen = true;
    Zeige();
    return true;
}

void CTerminalfortschritt::ZeigeBalken(int untergrenze, int obergrenze, int position) {
    m_Unten = untergrenze;
    m_Oben = obergrenze;
    m_Position = position;
    Zeige();
}

void CTerminalfortschritt::ZeigeText(const std::string& text) {
    m_Text = text;
    Zeige();
}

void CTerminalfortschritt::SchliesseFenster() {
    if (m_Offen) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        m_Offen = false;
    }
}

void CTerminalfortschritt::Zeige() {
    if (!m_Offen) {
        return;
    }
    int spanne = std::max(1, m_Oben - m_Unten);
    int voll = std::clamp((m_Position - m_Unten) * kBalkenbreite / spanne, 0, kBalkenbreite);
    std::string balken(static_cast<std::size_t>(voll), '#');
    balken.append(static_cast<std::size_t>(kBalkenbreite - voll), '.');
    std::fprintf(stderr, "\r%s [%s] %s\033[K", m_Titel.c_str(), balken.c_str(), m_Text.c_str());
    std::fflush(stderr);
}
