#pragma once

// The window of the curve runs' progress: modeless, caption "Kennlinien-Berechnung", a bar, the
// percent text and Cancel, with the main window disabled while it is open. The run's logic
// drives it through the progress hooks; the pump dispatches pending events between points, so
// the window repaints and Cancel reacts.

#include "platform/Fortschritt.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;

class CProgressFenster : public QDialog {
    Q_OBJECT
public:
    explicit CProgressFenster(QWidget* eltern);
    void ZeigeBalken(int untergrenze, int obergrenze, int position);
    void ZeigeText(const QString& text);
    // Whether Cancel, Esc or the close box asked to stop since the last call.
    bool NimmAbbruch();

    QProgressBar* Balken() const { return m_Balken; }
    QLabel* Prozent() const { return m_Prozent; }
    QPushButton* Abbrechen() const { return m_Abbrechen; }

protected:
    void reject() override;
    void closeEvent(QCloseEvent* ereignis) override;

private:
    QProgressBar* m_Balken;
    QLabel* m_Prozent;
    QLabel* m_Hinweis;
    QPushButton* m_Abbrechen;
    bool m_Abbruch = false;
};

// The hooks of the desktop program, installed for their lifetime.
class CQtFortschritt : public Fortschrittsanzeige {
public:
    // hauptfenster: the window a run disables (the main window).
    explicit CQtFortschritt(QWidget* hauptfenster);
    ~CQtFortschritt() override;

    bool ErzeugeFenster(const std::string& titel) override;
    void ZeigeBalken(int untergrenze, int obergrenze, int position) override;
    void ZeigeText(const std::string& text) override;
    void SchliesseFenster() override;
    bool HauptfensterFreigegeben() override;
    void SperreHauptfenster(bool sperren) override;
    bool VerarbeiteNachrichten() override;

    CProgressFenster* Fenster() const { return m_Fenster; }

private:
    QPointer<QWidget> m_Hauptfenster;
    QPointer<CProgressFenster> m_Fenster;
    Fortschrittsanzeige* m_Vorher;
};
