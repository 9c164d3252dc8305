#pragma once

// The progress dialog of the curve runs: a bar, a percent text and a Cancel button, modeless,
// disabling the main window while it is open. Its logic lives here; the window, the main
// window's state and the message pump are the hooks of platform/Fortschritt.h.

#include <cstdint>
#include <string>

class CProgressDlg {
public:
    // titelId: string resource of the caption; 0 means the default, 103.
    explicit CProgressDlg(unsigned titelId = 0);
    ~CProgressDlg();
    CProgressDlg(const CProgressDlg&) = delete;
    CProgressDlg& operator=(const CProgressDlg&) = delete;

    // Disables the main window (when it exists and is enabled) and opens the window. False when
    // the window could not be created; the main window is then enabled again.
    bool Erzeuge();
    void SetzeBereich(std::int32_t untergrenze, std::int32_t obergrenze);
    void SetzeSchritt(std::int32_t schrittweite);
    // Pumps the messages, advances the bar by one step and shows the percentage of the new
    // position; returns the position before the step.
    std::int32_t Schritt();
    void ZeigeProzent(std::int32_t position);
    // Pumps the messages; whether Cancel was pressed since the last call.
    bool Abgebrochen();
    void VerarbeiteNachrichten();
    // Cancel, Esc and the close box only note the request; the run decides.
    void OnCancel() { m_Abbruch = true; }
    // An OK command neither closes the dialog nor stops the run.
    void OnOK() {}
    void GibElternFrei();
    // Closes the window and enables the main window again.
    void DestroyWindow();

    bool HatFenster() const { return m_Fenster; }
    const std::string& Prozenttext() const { return m_Prozenttext; }
    std::int32_t Position() const { return m_Position; }

    // The caption of resource 103.
    static constexpr const char* kTitel = "Kennlinien-Berechnung";
    // The dialog's texts for the front end's window: the line above the bar and the percent
    // text before the first step.
    static constexpr const char* kHinweis = "Kennlinie wird berechnet........";
    static constexpr const char* kAnfangstext = " 0 %";

    unsigned m_TitelId;
    std::int32_t m_Untergrenze = 0;
    std::int32_t m_Obergrenze = 100;
    std::int32_t m_Schrittweite = 10;
    bool m_Abbruch = false;
    bool m_ElternGesperrt = false;

private:
    void OnInitDialog();
    void ZeigeBalken() const;

    // The bar's own state, as the control keeps it.
    bool m_Fenster = false;
    std::int32_t m_BalkenUnten = 0;
    std::int32_t m_BalkenOben = 100;
    std::int32_t m_BalkenSchritt = 10;
    std::int32_t m_Position = 0;
    std::string m_Prozenttext = kAnfangstext;
};
