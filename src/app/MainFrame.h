#pragma once

// The main window: the designs' windows inside it, the menu bar (one without and one with a
// design open), the tool bar, the status bar with its prompts and lock-key panes. Every command
// is one action here; a command of a design goes to the active window's view, and what needs a
// design is disabled while none is open.

#include "platform/Rueckmeldung.h"

#include <QMainWindow>

#include <map>
#include <memory>
#include <string>
#include <vector>

class CChildFrame;
class CDokumentvorlage;
class CRuvekView;
class CZuletztliste;
class QLabel;
class QMdiArea;
class QMenu;
class QToolBar;
struct Anwendungslauf;

class CMainFrame : public QMainWindow {
    Q_OBJECT
public:
    CMainFrame(Anwendungslauf& lauf, CZuletztliste& zuletzt, QWidget* eltern = nullptr);
    ~CMainFrame() override;

    CDokumentvorlage& Vorlage() { return *m_Vorlage; }
    QMdiArea& Flaeche() { return *m_Flaeche; }
    QToolBar& Symbolleiste() { return *m_Symbolleiste; }

    // The action of a command id (menus, tool bar and keys share it).
    QAction* Befehl(int id) const;
    // The active document window and its view; nullptr without one.
    CChildFrame* AktivesFenster() const;
    CRuvekView* AktiveAnsicht() const;
    // Whether the menu bar is the one for an open design.
    bool ZeigtDokumentmenue() const { return m_Dokumentmenue; }

    // Opens files (a drop, a second start, the command line); a file that cannot be opened has
    // had the document's message. Returns how many opened.
    int OeffneDateien(const QStringList& dateien);
    // The size, place and tool-bar position of the last run: stored as the window closes,
    // restored before it is shown; false when there is none.
    void SpeichereLayout() const;
    bool StelleLayoutWieder();
    // The "Fenster" menu's list of the open windows as it is now (also before each showing).
    QMenu* Fenstermenue() const { return m_Fenstermenue; }
    void AktualisiereFensterliste();
    // Sets enabled and ticked states from the active window.
    void AktualisiereBefehle();
    // Shows the recent-file list as it is now (after it changed).
    void AktualisiereZuletzt();

    // The status bar's lock-key panes ("UF", "NUM", "RF").
    QLabel* Sperrfeld(int nummer) const { return m_Sperrfelder.at(nummer); }

signals:
    // The recent-file list changed and should be stored.
    void ZuletztGeaendert();

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void dragEnterEvent(QDragEnterEvent* ereignis) override;
    void dropEvent(QDropEvent* ereignis) override;
    bool event(QEvent* ereignis) override;

private:
    // After a profile import: says where the file went and offers it to the active design.
    void BieteImportAn(const std::string& pfad, CChildFrame* aktiv);
    // How long a notice of what was done stays in the status bar, in ms.
    static constexpr int kRueckmeldungsdauer = 15000;
    RueckmeldungsHandler m_VorigeRueckmeldung;
    void ErzeugeBefehle();
    void ErzeugeSymbolleiste();
    void ErzeugeStatusleiste();
    void ErzeugeMenues();
    void Ausfuehren(int id);
    bool Fensterbefehl(int id);
    void OeffneZuletzt(int nummer);
    void OnOeffnen();
    void OrdneSymboleAn();
    void Ueberlappend();
    static bool WaehltFenster(int id);
    void AktualisiereTitel();
    void AktualisiereSperrtasten();

    Anwendungslauf& m_Lauf;
    CZuletztliste& m_Zuletzt;
    QMdiArea* m_Flaeche;
    std::unique_ptr<CDokumentvorlage> m_Vorlage;
    std::map<int, QAction*> m_Befehle;
    QToolBar* m_Symbolleiste = nullptr;
    std::vector<QLabel*> m_Sperrfelder;
    bool m_Dokumentmenue = false;
    QMenu* m_Fenstermenue = nullptr;
    std::vector<QAction*> m_Fensterliste;
};
