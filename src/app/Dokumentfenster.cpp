#include "app/Dokumentfenster.h"

#include "app/Befehlsnummern.h"
#include "app/RuvekView.h"
#include "doc/RuvekDoc.h"
#include "platform/Meldung.h"

#include <QAction>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>

namespace {

const char* const kFilter = "Ruvek-Entwürfe (*.rvk)";

} // namespace

CDokumentfenster::CDokumentfenster(Programmlauf& lauf, CDruckerwahl& drucker, QWidget* eltern)
    : QMainWindow(eltern), m_Dokument(std::make_unique<CRuvekDoc>()) {
    m_Dokument->DateiNeu();
    m_Ansicht = new CRuvekView(*m_Dokument, lauf, drucker, this);
    setCentralWidget(m_Ansicht);
    m_Verbindung = m_Dokument->Verbinde([this](Datenaenderung) { Aktualisiere(); });
    ErzeugeMenues();
    Aktualisiere();
    resize(900, 1000);
}

CDokumentfenster::~CDokumentfenster() {
    m_Dokument->Trenne(m_Verbindung);
    delete m_Ansicht; // before the document it borrows
    m_Ansicht = nullptr;
}

void CDokumentfenster::ErzeugeMenues() {
    using namespace befehl;
    CRuvekView& v = *m_Ansicht;
    QMenu* datei = menuBar()->addMenu(QString::fromUtf8("&Datei"));
    datei->addAction(QString::fromUtf8("Ö&ffnen..."), QKeySequence::Open, this,
                     &CDokumentfenster::OnOeffnen);
    datei->addAction(QString::fromUtf8("S&peichern"), QKeySequence::Save, this,
                     &CDokumentfenster::OnSpeichern);
    datei->addAction(QString::fromUtf8("Speichern &unter..."), this,
                     &CDokumentfenster::OnSpeichernUnter);
    datei->addSeparator();
    for (int id : {kDrucken, kDruckenKomplett, kProfilGrossdruck, kSeitenansicht}) {
        datei->addAction(v.Befehl(id));
    }
    datei->addSeparator();
    datei->addAction(QString::fromUtf8("&Beenden"), this, &QWidget::close);
    QMenu* konstruktion = menuBar()->addMenu(QString::fromUtf8("&Konstruktion"));
    for (int id : {kDatenblatt, kRad, kFluegel, kFluegelschnitt, kProjektion}) {
        konstruktion->addAction(v.Befehl(id));
    }
    connect(konstruktion, &QMenu::aboutToShow, this, [this] { m_Ansicht->AktualisiereBefehle(); });
    QMenu* kennlinien = menuBar()->addMenu(QString::fromUtf8("K&ennlinien"));
    for (int id :
         {kCpKennlinie, kCmKennlinie, kCsKennlinie, kBetriebskennlinien, kAuftrieb, kWiderstand}) {
        kennlinien->addAction(v.Befehl(id));
    }
}

void CDokumentfenster::Aktualisiere() {
    setWindowTitle(QString::fromStdString(m_Dokument->GetTitle()) + "[*] - Ruvek");
    setWindowModified(m_Dokument->IsModified());
}

bool CDokumentfenster::Oeffne(const QString& pfad) {
    const bool gut = m_Dokument->DateiOeffnen(pfad.toStdString());
    m_Dokument->m_Daten.m_NeuBerechnen = 1;
    m_Ansicht->Logik().OnRad();
    Aktualisiere();
    return gut;
}

void CDokumentfenster::OnOeffnen() {
    if (!DarfSchliessen()) {
        return;
    }
    const QString pfad = QFileDialog::getOpenFileName(this, QString::fromUtf8("Öffnen"), {},
                                                      QString::fromUtf8(kFilter));
    if (!pfad.isEmpty()) {
        Oeffne(pfad);
    }
}

bool CDokumentfenster::OnSpeichern() {
    if (m_Dokument->GetPathName().empty()) {
        return OnSpeichernUnter();
    }
    const bool gut = m_Dokument->DateiSpeichern(m_Dokument->GetPathName());
    Aktualisiere();
    return gut;
}

bool CDokumentfenster::OnSpeichernUnter() {
    const QString pfad = QFileDialog::getSaveFileName(
        this, QString::fromUtf8("Speichern unter"),
        QString::fromStdString(m_Dokument->GetTitle()) + ".rvk", QString::fromUtf8(kFilter));
    if (pfad.isEmpty()) {
        return false;
    }
    const bool gut = m_Dokument->DateiSpeichern(pfad.toStdString());
    Aktualisiere();
    return gut;
}

bool CDokumentfenster::DarfSchliessen() {
    if (!m_Dokument->IsModified()) {
        return true;
    }
    const std::string frage = "Änderungen in " + m_Dokument->GetTitle() + " speichern?";
    switch (ZeigeMeldung(frage, Knoepfe::JaNeinAbbrechen)) {
    case Antwort::Ja:
        return OnSpeichern();
    case Antwort::Nein:
        return true;
    default:
        return false;
    }
}

void CDokumentfenster::closeEvent(QCloseEvent* ereignis) {
    if (DarfSchliessen()) {
        ereignis->accept();
    } else {
        ereignis->ignore();
    }
}
