#pragma once

// The progress of a curve run as a line on a terminal's stderr; nothing when stderr is not a
// terminal. There is no cancel button, so a run is never cancelled from here.

#include "platform/Fortschritt.h"

#include <string>

class CTerminalfortschritt : public Fortschrittsanzeige {
public:
    // Installs itself for its lifetime when stderr is a terminal.
    CTerminalfortschritt();
    ~CTerminalfortschritt() override;
    CTerminalfortschritt(const CTerminalfortschritt&) = delete;
    CTerminalfortschritt& operator=(const CTerminalfortschritt&) = delete;

    bool ErzeugeFenster(const std::string& titel) override;
    void ZeigeBalken(int untergrenze, int obergrenze, int position) override;
    void ZeigeText(const std::string& text) override;
    void SchliesseFenster() override;

private:
    void Zeige();

    bool m_Aktiv = false;
    bool m_Offen = false;
    Fortschrittsanzeige* m_Vorher = nullptr;
    std::string m_Titel;
    std::string m_Text;
    int m_Unten = 0;
    int m_Oben = 0;
    int m_Position = 0;
};
