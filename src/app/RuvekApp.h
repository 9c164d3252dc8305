#pragma once

// The application: its start-up in order (the command line, the settings with the recent
// files, the main window with its splash, the desktop registration, the first designs or the
// print of the command line), the program's settings, and the hand-over of files between two
// starts. It runs on the program's QApplication.

#include "app/Anwendung.h"
#include "platform/Zuletztliste.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class CEinzelinstanz;
class CMainFrame;
class CQtFortschritt;
class CQtMeldungen;

struct Startauftrag;

// What a start may do besides opening windows; tests switch off what reaches outside.
struct Startumgebung {
    // Registers the program and its file type with the desktop for the user when the system
    // does not know them.
    bool m_Registrieren = true;
    // Hands files to a running program and receives those of later starts.
    bool m_Einzelinstanz = true;
    // The name of the hand-over channel (empty: the program's own, per user).
    QString m_Instanzname;
    // Messages in message boxes (else through the handler installed before, as tests script it).
    bool m_Meldungsfenster = true;
};

class CRuvekApp : public QObject {
    Q_OBJECT
public:
    explicit CRuvekApp(Startumgebung umgebung = {});
    ~CRuvekApp() override;

    // The start-up. Returns the exit code when the program ends at once (help, version, a
    // wrong option, a print from the command line, files handed to the running program);
    // nothing when the event loop is to run.
    std::optional<int> InitInstance(const QStringList& argumente);

    CMainFrame* Hauptfenster() const { return m_Rahmen.get(); }
    CZuletztliste& Zuletzt() { return m_Zuletzt; }
    Anwendungslauf& Lauf() { return m_Lauf; }
    int Vorschauseiten() const { return m_Vorschauseiten; }

    // The settings in the program's default place (the user's config folder): the recent
    // files ("Recent File List", "File1" to "File4") and "Settings/PreviewPages".
    void LadeEinstellungen();
    void SpeichereEinstellungen() const;

private:
    int Drucke(const Startauftrag& auftrag);
    bool UebergibDateien(const Startauftrag& auftrag);
    void ErhalteDateien(const QStringList& dateien);
    // Opens the names handed over, once no modal dialog is open: opening them inside one
    // would stack a dialog of each into the last.
    void OeffneWartende();
    void MesseErsteAnzeige();

    Startumgebung m_Umgebung;
    Anwendungslauf m_Lauf;
    CZuletztliste m_Zuletzt;
    int m_Vorschauseiten = 0;
    std::unique_ptr<CQtMeldungen> m_Meldungen;
    std::unique_ptr<CMainFrame> m_Rahmen;
    std::unique_ptr<CQtFortschritt> m_Fortschritt;
    std::unique_ptr<CEinzelinstanz> m_Instanz;
    QStringList m_Wartende; // handed over while a modal dialog was open
    QObject* m_SplashFilter = nullptr;
};
