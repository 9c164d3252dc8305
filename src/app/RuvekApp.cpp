#include "app/RuvekApp.h"

#include "app/ChildFrame.h"
#include "app/Desktopintegration.h"
#include "app/Dokumentvorlage.h"
#include "app/Einzelinstanz.h"
#include "app/Kommandozeile.h"
#include "app/MainFrame.h"
#include "app/ProgressFenster.h"
#include "app/QtMeldungen.h"
#include "app/RuvekView.h"
#include "app/SplashWnd.h"
#include "doc/Datenblattwerte.h"
#include "doc/RadDaten.h"
#include "doc/RuvekDoc.h"
#include "drawings/Schnittexport.h"
#include "platform/Ausgabetor.h"
#include "view/Befehlstabelle.h"

#include <QApplication>
#include <QFileInfo>
#include <QScreen>
#include <QSettings>
#include <QTimer>

#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <utility>

namespace {

const char* const kZuletztGruppe = "Recent File List";

// The peak resident memory of the process in kB (VmHWM); -1 when it cannot be read.
long Spitzenspeicher() {
    std::ifstream status("/proc/self/status");
    std::string zeile;
    while (std::getline(status, zeile)) {
        if (zeile.rfind("VmHWM:", 0) == 0) {
            return std::strtol(zeile.c_str() + 6, nullptr, 10);
        }
    }
    return -1;
}

// Reports the first paint of a design's window, for the start-up benchmark.
class CErsteAnzeige : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* ziel, QEvent* ereignis) override {
        if (!m_Gemeldet && ereignis->type() == QEvent::Paint && ziel->parent() != nullptr &&
            qobject_cast<CRuvekView*>(ziel->parent()) != nullptr) {
            m_Gemeldet = true;
            // After this paint has ended.
            QTimer::singleShot(0, qApp, [] {
                timespec jetzt{};
                clock_gettime(CLOCK_REALTIME, &jetzt);
                const long long ns = static_cast<long long>(jetzt.tv_sec) * 1000000000LL +
                                     static_cast<long long>(jetzt.tv_nsec);
                Schreibe(stdout, QStringLiteral("erste-anzeige-ns %1\nspitzenspeicher-kb %2\n")
                                     .arg(ns)
                                     .arg(Spitzenspeicher()));
                QCoreApplication::exit(0);
            });
        }
        return false;
    }

private:
    bool m_Gemeldet = false;
};

} // namespace

CRuvekApp::CRuvekApp(Startumgebung umgebung)
    : m_Umgebung(std::move(umgebung)), m_Zuletzt(befehl::kZuletztAnzahl) {
    LadeRessourcen();
    QCoreApplication::setOrganizationName(QStringLiteral("Ruvek"));
    QCoreApplication::setApplicationName(QStringLiteral("Ruvek"));
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/symbole/programm.svg")));
}

CRuvekApp::~CRuvekApp() {
    CDocument::SetzeZuletztHandler({});
    if (m_SplashFilter != nullptr) {
        qApp->removeEventFilter(m_SplashFilter);
        delete m_SplashFilter;
    }
    CSplashWnd::SplashVerbergen();
}

std::optional<int> CRuvekApp::InitInstance(const QStringList& argumente) {
    // The command line; the splash only when the program is not started to print.
    const Startauftrag auftrag = LeseKommandozeile(argumente);
    if (const std::optional<int> ende = BeantworteOhneFenster(auftrag)) {
        return ende;
    }
    CSplashWnd::SplashErlauben(auftrag.m_Startbild && !auftrag.m_Drucken && !auftrag.m_Messen ? 1
                                                                                              : 0);
    if (!auftrag.m_Drucken && UebergibDateien(auftrag)) {
        return 0;
    }
    // The recent files and the preview setting.
    LadeEinstellungen();
    CDocument::SetzeZuletztHandler([this](const std::string& pfad) {
        m_Zuletzt.Fuege(pfad);
        SpeichereEinstellungen();
        if (m_Rahmen) {
            m_Rahmen->AktualisiereZuletzt();
        }
    });
    // The main window with the document template; it accepts dropped files and shows
    // the splash while it is made.
    m_SplashFilter = new CSplashFilter; // watches every event of the application
    m_Rahmen = std::make_unique<CMainFrame>(m_Lauf, m_Zuletzt);
    connect(m_Rahmen.get(), &CMainFrame::ZuletztGeaendert, this,
            &CRuvekApp::SpeichereEinstellungen);
    m_Fortschritt = std::make_unique<CQtFortschritt>(m_Rahmen.get());
    // A print into a PDF file never replaces an open design or its profile. The print dialog
    // asks before it names an existing file; a print from the command line replaces one only
    // with --ueberschreiben.
    const bool ersetzen = !auftrag.m_Drucken || auftrag.m_Ueberschreiben;
    SetzeDruckschutz([this, ersetzen] {
        Ausgabeschutz schutz;
        schutz.m_Ersetzen = ersetzen;
        for (const CRuvekDoc* d : m_Rahmen->Vorlage().Dokumente()) {
            const Ausgabeschutz eigen = SchutzDesEntwurfs(
                d->GetPathName(), ProfilDateiName(d->m_Daten), Entwurfsordner(*d));
            schutz.m_Geschuetzt.insert(schutz.m_Geschuetzt.end(), eigen.m_Geschuetzt.begin(),
                                       eigen.m_Geschuetzt.end());
        }
        return schutz;
    });
    // A print from the command line: messages to stderr, no window, then the end.
    if (auftrag.m_Drucken) {
        return Drucke(auftrag);
    }
    if (m_Umgebung.m_Meldungsfenster) {
        m_Meldungen = std::make_unique<CQtMeldungen>();
    }
    // The desktop registration, once the window is up.
    if (m_Umgebung.m_Registrieren) {
        QTimer::singleShot(
            0, this, [] { RegistriereFuerBenutzer(QCoreApplication::applicationFilePath()); });
    }
    if (auftrag.m_Messen) {
        qApp->installEventFilter(new CErsteAnzeige(this));
    }
    // No file: a new design; files: each in its window, those that cannot be opened after
    // their message.
    if (auftrag.m_Dateien.isEmpty()) {
        m_Rahmen->Vorlage().DateiNeu();
    } else {
        m_Rahmen->OeffneDateien(auftrag.m_Dateien);
    }
    // As the last run left it; the first time maximised (without a window manager maximising
    // does nothing, so the window is given the screen's size first).
    if (m_Rahmen->StelleLayoutWieder()) {
        if (m_Rahmen->isMaximized()) {
            m_Rahmen->showMaximized();
        } else {
            m_Rahmen->show();
        }
        return std::nullopt;
    }
    if (const QScreen* bildschirm = m_Rahmen->screen()) {
        m_Rahmen->setGeometry(bildschirm->availableGeometry());
    }
    m_Rahmen->showMaximized();
    return std::nullopt;
}

bool CRuvekApp::UebergibDateien(const Startauftrag& auftrag) {
    if (!m_Umgebung.m_Einzelinstanz) {
        return false;
    }
    m_Instanz = m_Umgebung.m_Instanzname.isEmpty()
                    ? std::make_unique<CEinzelinstanz>()
                    : std::make_unique<CEinzelinstanz>(m_Umgebung.m_Instanzname);
    if (!auftrag.m_Dateien.isEmpty()) {
        QStringList absolut;
        for (const QString& d : auftrag.m_Dateien) {
            absolut.append(QFileInfo(d).absoluteFilePath());
        }
        QString grund;
        if (m_Instanz->UebergibAnLaufendes(absolut, 1000, &grund)) {
            return true;
        }
        if (!grund.isEmpty()) {
            Schreibe(
                stderr,
                QString::fromUtf8("ruvek: %1 Dieses Programm öffnet sie selbst.\n").arg(grund));
        }
    }
    connect(m_Instanz.get(), &CEinzelinstanz::DateienErhalten, this, &CRuvekApp::ErhalteDateien);
    m_Instanz->Lausche();
    return false;
}

void CRuvekApp::ErhalteDateien(const QStringList& dateien) {
    if (!m_Rahmen) {
        return;
    }
    m_Rahmen->showNormal();
    m_Rahmen->showMaximized();
    m_Rahmen->raise();
    m_Rahmen->activateWindow();
    // Opening may ask or warn: after the hand-over's own event, and after any modal dialog.
    const bool schonWartend = !m_Wartende.isEmpty();
    m_Wartende.append(dateien);
    if (!schonWartend) {
        QTimer::singleShot(0, this, &CRuvekApp::OeffneWartende);
    }
}

void CRuvekApp::OeffneWartende() {
    if (!m_Rahmen || m_Wartende.isEmpty()) {
        return;
    }
    constexpr int kNachschauMs = 200;
    if (QApplication::activeModalWidget() != nullptr) {
        QTimer::singleShot(kNachschauMs, this, &CRuvekApp::OeffneWartende);
        return;
    }
    const QStringList dateien = std::exchange(m_Wartende, {});
    m_Rahmen->OeffneDateien(dateien);
}

int CRuvekApp::Drucke(const Startauftrag& auftrag) {
    QString grund;
    if (!m_Lauf.m_Drucker.WaehleOhneDialog(auftrag.m_Drucker, grund)) {
        Schreibe(stderr, QStringLiteral("ruvek: %1\n").arg(grund));
        return 2;
    }
    const QString datei = auftrag.m_Dateien.constFirst();
    CChildFrame* fenster = m_Rahmen->Vorlage().DateiOeffnen(datei);
    // A file that opened as a new design (wrong format) is not printed as if it were the file.
    if (fenster == nullptr || fenster->Dokument().GetPathName().empty()) {
        Schreibe(stderr, QString::fromUtf8("ruvek: %1 wurde nicht gedruckt.\n").arg(datei));
        return 2;
    }
    if (m_Lauf.m_Drucker.Drucker().outputFormat() == QPrinter::PdfFormat) {
        // Checked before the pages are made: a target that may not be written is told at once.
        const std::string ziel = m_Lauf.m_Drucker.Drucker().outputFileName().toStdString();
        if (const std::string grund = Ausgabehindernis(ziel, Druckschutz()); !grund.empty()) {
            m_Rahmen->Vorlage().SchliesseAlle();
            Schreibe(stderr, QString::fromStdString("ruvek: Die Datei " + ziel +
                                                    " wird nicht geschrieben.\n" + grund + "\n"));
            return 2;
        }
    }
    const int fehlschlaege = FehlgeschlageneDruckdateien();
    const bool gut = fenster->Ansicht().DruckeOhneDialog(auftrag.m_Komplett) &&
                     FehlgeschlageneDruckdateien() == fehlschlaege;
    m_Rahmen->Vorlage().SchliesseAlle();
    if (!gut) {
        Schreibe(stderr, QString::fromUtf8("ruvek: %1 wurde nicht gedruckt.\n").arg(datei));
        return 2;
    }
    if (m_Lauf.m_Drucker.Drucker().outputFormat() == QPrinter::PdfFormat) {
        Schreibe(
            stdout,
            QString::fromUtf8("gedruckt in %1\n").arg(m_Lauf.m_Drucker.Drucker().outputFileName()));
    }
    return 0;
}

void CRuvekApp::LadeEinstellungen() {
    QSettings einstellungen;
    std::vector<std::string> eintraege;
    einstellungen.beginGroup(QString::fromUtf8(kZuletztGruppe));
    for (int i = 1; i <= befehl::kZuletztAnzahl; ++i) {
        eintraege.push_back(
            einstellungen.value(QStringLiteral("File%1").arg(i)).toString().toStdString());
    }
    einstellungen.endGroup();
    m_Zuletzt.Setze(eintraege);
    bool zahl = false;
    const int seiten = einstellungen.value(QStringLiteral("Settings/PreviewPages"), 0).toInt(&zahl);
    m_Vorschauseiten = zahl && seiten >= 0 && seiten <= 2 ? seiten : 0;
}

void CRuvekApp::SpeichereEinstellungen() const {
    QSettings einstellungen;
    einstellungen.beginGroup(QString::fromUtf8(kZuletztGruppe));
    einstellungen.remove(QString());
    const auto& eintraege = m_Zuletzt.Eintraege();
    for (std::size_t i = 0; i < eintraege.size(); ++i) {
        einstellungen.setValue(QStringLiteral("File%1").arg(i + 1),
                               QString::fromStdString(eintraege[i]));
    }
    einstellungen.endGroup();
    if (m_Vorschauseiten != 0) {
        einstellungen.setValue(QStringLiteral("Settings/PreviewPages"), m_Vorschauseiten);
    }
}
