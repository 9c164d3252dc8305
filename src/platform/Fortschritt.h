#pragma once

// Progress display and the message pump of the curve runs. The run's logic (CProgressDlg in
// charts/) calls these hooks for everything that needs a window system: the progress window, the
// main window's enabled state and the draining of the message queue. The front end installs its
// implementation (a dialog with a bar in the desktop program, a terminal bar or nothing in
// ruvek-cli); without one, the headless default shows nothing and never cancels.

#include <functional>
#include <set>
#include <string>
#include <vector>

class Fortschrittsanzeige {
public:
    Fortschrittsanzeige() = default;
    Fortschrittsanzeige(const Fortschrittsanzeige&) = delete;
    Fortschrittsanzeige& operator=(const Fortschrittsanzeige&) = delete;
    virtual ~Fortschrittsanzeige() = default;

    // Creates the progress window with its caption, visible at once. False when it cannot be
    // created; the run then goes on without a progress display.
    virtual bool ErzeugeFenster(const std::string& titel);
    // The bar's range and position (after every change of either).
    virtual void ZeigeBalken(int untergrenze, int obergrenze, int position);
    // Replaces the percent text beside the bar.
    virtual void ZeigeText(const std::string& text);
    virtual void SchliesseFenster();

    // Whether the main window exists and is enabled (only then may a run disable it).
    virtual bool HauptfensterFreigegeben();
    virtual void SperreHauptfenster(bool sperren);

    // Dispatches every pending message of the thread; true when one of them was a cancel
    // request of the progress window (its Cancel button, Esc or close box).
    virtual bool VerarbeiteNachrichten();
};

// The installed hooks (the headless default when none is installed).
Fortschrittsanzeige& AktuelleFortschrittsanzeige();

// Installs hooks (nullptr: the default) and returns the previous ones (nullptr for the
// default). The caller keeps the object alive while it is installed.
Fortschrittsanzeige* SetzeFortschrittsanzeige(Fortschrittsanzeige* anzeige);

// Installs hooks for one scope and puts the previous ones back afterwards.
class CFortschrittsBereich {
public:
    explicit CFortschrittsBereich(Fortschrittsanzeige& anzeige)
        : m_Vorher(SetzeFortschrittsanzeige(&anzeige)) {}
    ~CFortschrittsBereich() { SetzeFortschrittsanzeige(m_Vorher); }
    CFortschrittsBereich(const CFortschrittsBereich&) = delete;
    CFortschrittsBereich& operator=(const CFortschrittsBereich&) = delete;

private:
    Fortschrittsanzeige* m_Vorher;
};

// Hooks for tests: a main window that can be disabled, a record of what the window showed,
// cancel requests delivered at chosen pump calls and an optional action run inside the pump
// (standing in for a message dispatched there, e.g. a paint). Installs itself for its lifetime.
class CSkriptFortschritt : public Fortschrittsanzeige {
public:
    CSkriptFortschritt();
    ~CSkriptFortschritt() override;

    // The pump calls (counted from 1 over the object's life) that deliver a cancel request.
    // A curve run pumps twice per stored point: when it asks whether to stop, then when it
    // advances the bar; so call 2k - 1 is seen at point k, call 2k at point k + 1.
    void BrichAbBeiAufruf(std::initializer_list<int> aufrufe) { m_Abbrueche = aufrufe; }
    // Runs inside every pump call, after the count is taken.
    void BeimPumpen(std::function<void()> aktion) { m_BeimPumpen = std::move(aktion); }
    // Whether creating the window fails.
    void FensterScheitert(bool scheitert) { m_FensterScheitert = scheitert; }
    // Whether a main window exists (enabled at first).
    void OhneHauptfenster() { m_HauptfensterDa = false; }

    bool ErzeugeFenster(const std::string& titel) override;
    void ZeigeBalken(int untergrenze, int obergrenze, int position) override;
    void ZeigeText(const std::string& text) override;
    void SchliesseFenster() override;
    bool HauptfensterFreigegeben() override;
    void SperreHauptfenster(bool sperren) override;
    bool VerarbeiteNachrichten() override;

    int Pumpaufrufe() const { return m_Pumpaufrufe; }
    int Fenster() const { return m_Fenster; }         // windows created
    int Geschlossen() const { return m_Geschlossen; } // windows closed
    bool FensterOffen() const { return m_FensterOffen; }
    bool HauptfensterGesperrt() const { return m_Gesperrt; }
    const std::vector<std::string>& Titel() const { return m_Titel; }
    const std::vector<std::string>& Texte() const { return m_Texte; }
    int LetztePosition() const { return m_Position; }

private:
    std::set<int> m_Abbrueche;
    std::function<void()> m_BeimPumpen;
    bool m_FensterScheitert = false;
    bool m_HauptfensterDa = true;
    bool m_Gesperrt = false;
    bool m_FensterOffen = false;
    int m_Pumpaufrufe = 0;
    int m_Fenster = 0;
    int m_Geschlossen = 0;
    int m_Position = 0;
    std::vector<std::string> m_Titel;
    std::vector<std::string> m_Texte;
    Fortschrittsanzeige* m_Vorher;
};
