#include "app/ProgressFenster.h"

#include "app/Dialogeinheiten.h"
#include "charts/ProgressDlg.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>

#include <utility>

CProgressFenster::CProgressFenster(QWidget* eltern)
    : QDialog(eltern), m_Balken(new QProgressBar(this)),
      m_Prozent(new QLabel(QString::fromUtf8(CProgressDlg::kAnfangstext), this)),
      m_Hinweis(new QLabel(QString::fromUtf8(CProgressDlg::kHinweis), this)),
      m_Abbrechen(new QPushButton(tr("Cancel"), this)) {
    SetzeDialogschrift(*this);
    setModal(false);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    const CDialogeinheiten du(*this);
    setFixedSize(du.Groesse(186, 79));
    m_Abbrechen->setObjectName("2");
    m_Balken->setObjectName("1003");
    m_Prozent->setObjectName("1004");
    m_Hinweis->setObjectName("1005");
    du.Setze(*m_Abbrechen, 67, 58, 50, 14);
    du.Setze(*m_Balken, 15, 34, 154, 13);
    // The percent text grows to "100%"; its resource box is just wide enough for " 0 %".
    du.Setze(*m_Prozent, 85, 23, 24, 8);
    du.Setze(*m_Hinweis, 52, 8, 110, 8);
    m_Balken->setTextVisible(false);
    m_Abbrechen->setDefault(true);
    connect(m_Abbrechen, &QPushButton::clicked, this, [this] { m_Abbruch = true; });
}

void CProgressFenster::ZeigeBalken(int untergrenze, int obergrenze, int position) {
    m_Balken->setRange(untergrenze, obergrenze);
    m_Balken->setValue(position);
}

void CProgressFenster::ZeigeText(const QString& text) {
    m_Prozent->setText(text);
}

bool CProgressFenster::NimmAbbruch() {
    return std::exchange(m_Abbruch, false);
}

void CProgressFenster::reject() {
    m_Abbruch = true; // Esc only asks; the run decides and closes the window
}

void CProgressFenster::closeEvent(QCloseEvent* ereignis) {
    m_Abbruch = true;
    ereignis->ignore();
}

CQtFortschritt::CQtFortschritt(QWidget* hauptfenster)
    : m_Hauptfenster(hauptfenster), m_Vorher(SetzeFortschrittsanzeige(this)) {}

CQtFortschritt::~CQtFortschritt() {
    SetzeFortschrittsanzeige(m_Vorher);
    delete m_Fenster;
}

bool CQtFortschritt::ErzeugeFenster(const std::string& titel) {
    delete m_Fenster;
    // A window of its own: a child window would be disabled with the main window.
    m_Fenster = new CProgressFenster(nullptr);
    m_Fenster->setWindowTitle(QString::fromStdString(titel));
    if (m_Hauptfenster) {
        const QRect mitte = m_Fenster->rect();
        m_Fenster->move(m_Hauptfenster->geometry().center() - mitte.center());
    }
    m_Fenster->show();
    m_Fenster->raise();
    return true;
}

void CQtFortschritt::ZeigeBalken(int untergrenze, int obergrenze, int position) {
    if (m_Fenster) {
        m_Fenster->ZeigeBalken(untergrenze, obergrenze, position);
    }
}

void CQtFortschritt::ZeigeText(const std::string& text) {
    if (m_Fenster) {
        m_Fenster->ZeigeText(QString::fromStdString(text));
    }
}

void CQtFortschritt::SchliesseFenster() {
    if (m_Fenster) {
        m_Fenster->hide();
        m_Fenster->deleteLater();
        m_Fenster = nullptr;
    }
}

bool CQtFortschritt::HauptfensterFreigegeben() {
    return m_Hauptfenster && m_Hauptfenster->isEnabled();
}

void CQtFortschritt::SperreHauptfenster(bool sperren) {
    if (m_Hauptfenster) {
        m_Hauptfenster->setEnabled(!sperren);
    }
}

bool CQtFortschritt::VerarbeiteNachrichten() {
    QApplication::processEvents(QEventLoop::AllEvents);
    return m_Fenster && m_Fenster->NimmAbbruch();
}
