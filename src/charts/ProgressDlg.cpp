#include "charts/ProgressDlg.h"

#include "platform/Fortschritt.h"
#include "platform/Text.h"

#include <algorithm>

CProgressDlg::CProgressDlg(unsigned titelId) : m_TitelId(titelId == 0 ? 103 : titelId) {}

CProgressDlg::~CProgressDlg() {
    if (m_Fenster) {
        DestroyWindow();
    }
}

bool CProgressDlg::Erzeuge() {
    Fortschrittsanzeige& hooks = AktuelleFortschrittsanzeige();
    if (hooks.HauptfensterFreigegeben()) {
        hooks.SperreHauptfenster(true);
        m_ElternGesperrt = true;
    }
    // Only the default caption exists as a resource; another id shows its number.
    const std::string titel = m_TitelId == 103 ? kTitel : Formatiere("%u", m_TitelId);
    if (!hooks.ErzeugeFenster(titel)) {
        GibElternFrei();
        return false;
    }
    m_Fenster = true;
    OnInitDialog();
    return true;
}

void CProgressDlg::OnInitDialog() {
    m_BalkenUnten = m_Untergrenze;
    m_BalkenOben = m_Obergrenze;
    m_BalkenSchritt = m_Schrittweite;
    m_Position = m_Untergrenze;
    ZeigeBalken();
}

void CProgressDlg::ZeigeBalken() const {
    if (m_Fenster) {
        AktuelleFortschrittsanzeige().ZeigeBalken(m_BalkenUnten, m_BalkenOben, m_Position);
    }
}

void CProgressDlg::SetzeBereich(std::int32_t untergrenze, std::int32_t obergrenze) {
    m_Untergrenze = untergrenze;
    m_Obergrenze = obergrenze;
    if (!m_Fenster) {
        return;
    }
    // The control keeps 16 bits of each end and its position inside the range.
    m_BalkenUnten = static_cast<std::int16_t>(untergrenze);
    m_BalkenOben = static_cast<std::int16_t>(obergrenze);
    if (m_BalkenOben <= m_BalkenUnten) {
        m_BalkenOben = m_BalkenUnten + 1;
    }
    m_Position = std::clamp(m_Position, m_BalkenUnten, m_BalkenOben);
    ZeigeBalken();
}

void CProgressDlg::SetzeSchritt(std::int32_t schrittweite) {
    m_Schrittweite = schrittweite;
    m_BalkenSchritt = schrittweite;
}

std::int32_t CProgressDlg::Schritt() {
    VerarbeiteNachrichten();
    const std::int32_t vorher = m_Position;
    if (m_Fenster) {
        // A run may take one step more than its range (51 points on 1 to 50): the bar stays
        // full then instead of starting over, and so does the text.
        const std::int64_t neu = std::int64_t{m_Position} + m_BalkenSchritt;
        m_Position =
            static_cast<std::int32_t>(std::clamp<std::int64_t>(neu, m_BalkenUnten, m_BalkenOben));
        ZeigeBalken();
    }
    ZeigeProzent(static_cast<std::int32_t>(
        std::clamp<std::int64_t>(std::int64_t{vorher} + m_Schrittweite, INT32_MIN, INT32_MAX)));
    return vorher;
}

void CProgressDlg::ZeigeProzent(std::int32_t position) {
    if (!m_Fenster) {
        return; // no window, no text control
    }
    const std::int64_t spanne = std::int64_t{m_Obergrenze} - m_Untergrenze;
    std::int64_t prozent = 100;
    if (spanne != 0) {
        prozent = (std::int64_t{position} - m_Untergrenze) * 100 / spanne;
    }
    // Past the end of the range the text stays at 100%; a position below it shows 0%.
    prozent = std::clamp<std::int64_t>(prozent, 0, 100);
    const std::string text = Formatiere("%d%c", static_cast<int>(prozent), '%');
    if (text != m_Prozenttext) {
        m_Prozenttext = text;
        AktuelleFortschrittsanzeige().ZeigeText(text);
    }
}

bool CProgressDlg::Abgebrochen() {
    VerarbeiteNachrichten();
    const bool abgebrochen = m_Abbruch;
    m_Abbruch = false;
    return abgebrochen;
}

void CProgressDlg::VerarbeiteNachrichten() {
    // Without a window there is no Cancel button whose click could arrive.
    if (AktuelleFortschrittsanzeige().VerarbeiteNachrichten() && m_Fenster) {
        OnCancel();
    }
}

void CProgressDlg::GibElternFrei() {
    if (m_ElternGesperrt) {
        AktuelleFortschrittsanzeige().SperreHauptfenster(false);
    }
    m_ElternGesperrt = false;
}

void CProgressDlg::DestroyWindow() {
    GibElternFrei();
    if (m_Fenster) {
        m_Fenster = false;
        AktuelleFortschrittsanzeige().SchliesseFenster();
    }
}
