/*
 * Runs the main window: it builds one QAction per command, places the same actions in menus,
 * toolbar and shortcuts, and carries them out. A triggered action goes to Ausfuehren, which first
 * offers it to Fensterbefehl for files, windows and bars, and passes what that leaves to the
 * active design's view. Afterwards, and whenever the active window or the set of designs changes,
 * the actions' enabled and ticked states are read afresh. Designs are opened, saved and closed
 * through m_Vorlage, whose signals also make the menus change when the first design opens or the
 * last one closes.
 */
#include "app/MainFrame.h"

#include "app/AboutDlg.h"
#include "app/Anwendung.h"
#include "app/ChildFrame.h"
#include "app/Dateiwahl.h"
#include "app/Desktopintegration.h"
#include "app/Dokumentvorlage.h"
#include "app/Fertigungsexport.h"
#include "app/Hilfefenster.h"
#include "app/Kennlinienexport.h"
#include "app/Profilimportdialog.h"
#include "app/RuvekView.h"
#include "app/Sperrtasten.h"
#include "app/SplashWnd.h"
#include "doc/Datenblattwerte.h"
#include "doc/Profilwahl.h"
#include "doc/RuvekDoc.h"
#include "drawings/Anzeige.h"
#include "platform/Meldung.h"
#include "platform/Rueckmeldung.h"
#include "platform/Zuletztliste.h"
#include "view/Befehlstabelle.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPointer>
#include <QSettings>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>
#include <QUrl>

#include <array>

using namespace befehl;

namespace {

// The window title of the frame, before the active design's name.
const char* const kRahmentitel = "Norvalt";

} // namespace

// The order matters: the menus ask m_Vorlage for the number of designs, and toolbar, status bar
// and menus look up their actions in m_Befehle with at(), which throws for one that ErzeugeBefehle
// has not made yet.
CMainFrame::CMainFrame(Anwendungslauf& lauf, CZuletztliste& zuletzt, QWidget* eltern)
    : QMainWindow(eltern), m_Lauf(lauf), m_Zuletzt(zuletzt), m_Flaeche(new QMdiArea(this)) {
    LadeRessourcen();
    setWindowTitle(QString::fromUtf8(kRahmentitel));
    setWindowIcon(QIcon(QStringLiteral(":/symbole/programm.svg")));
    setCentralWidget(m_Flaeche);
    m_Vorlage = std::make_unique<CDokumentvorlage>(lauf.m_Lauf, lauf.m_Drucker, *m_Flaeche);
    ErzeugeBefehle();
    ErzeugeSymbolleiste();
    ErzeugeStatusleiste();
    ErzeugeMenues();
    setAcceptDrops(true);
    // The signal also comes with no window when the last one goes. Its argument is not used; both
    // calls ask the area for the current window themselves.
    connect(m_Flaeche, &QMdiArea::subWindowActivated, this, [this] {
        AktualisiereBefehle();
        AktualisiereTitel();
    });
    connect(m_Vorlage.get(), &CDokumentvorlage::DokumenteGeaendert, this, [this] {
        // The two menu sets differ by whether a design is open, so only the step between none and
        // some rebuilds them; going from two designs to three does not.
        if ((m_Vorlage->Dokumentanzahl() > 0) != m_Dokumentmenue) {
            ErzeugeMenues();
        }
        AktualisiereBefehle();
        AktualisiereTitel();
    });
    connect(m_Vorlage.get(), &CDokumentvorlage::TitelGeaendert, this,
            &CMainFrame::AktualisiereTitel);
    AktualisiereBefehle();
    CSplashWnd::SplashZeigen(this);
}

// The feedback handler holds a pointer to this window's status bar. The previous handler is put
// back first, so that no message raised while the designs close, or later, reaches a bar that is
// being destroyed.
CMainFrame::~CMainFrame() {
    // The designs' windows go while the area that holds them still exists, and without telling
    // this window, which is going too.
    SetzeRueckmeldungsHandler(std::move(m_VorigeRueckmeldung));
    m_Vorlage->disconnect(this);
    disconnect(m_Flaeche, nullptr, this, nullptr);
    m_Vorlage.reset();
}

// Reports the written profile file and, when a design was active, offers to use it there. The
// messages show the full path, while UebernimmProfil gets the path as it was passed in.
void CMainFrame::BieteImportAn(const std::string& pfad, CChildFrame* aktiv) {
    const std::string voll = VollerPfad(pfad);
    ZeigeRueckmeldung("Profildatei geschrieben: " + voll);
    if (aktiv == nullptr) {
        return;
    }
    // The window may close while the question is open.
    const QPointer<CChildFrame> fenster(aktiv);
    if (ZeigeMeldung("Soll der Entwurf „" + aktiv->Dokument().GetTitle() + "“ das Profil " + voll +
                         " verwenden?",
                     Knoepfe::JaNein) == Antwort::Ja &&
        fenster != nullptr && UebernimmProfil(fenster->Dokument(), pfad)) {
        // Reached after a yes, with the window still there and the profile taken over; each
        // condition is tested in that order, so fenster is looked at only once the question has
        // been answered.
        ZeigeRueckmeldung("Der Entwurf „" + fenster->Dokument().GetTitle() +
                          "“ verwendet jetzt das Profil " +
                          ProfilDateiName(fenster->Dokument().m_Daten) + ".");
    }
}

// Gives nullptr for an unknown number, unlike the at() calls elsewhere, which expect the command
// to exist.
QAction* CMainFrame::Befehl(int id) const {
    const auto it = m_Befehle.find(id);
    return it == m_Befehle.end() ? nullptr : it->second;
}

void CMainFrame::ErzeugeBefehle() {
    // One action per command row, and the further places of the recent-file list.
    std::vector<std::pair<int, const char*>> befehle;
    for (const Befehlszeile& z : Befehlszeilen()) {
        befehle.emplace_back(z.m_Id, z.m_Text);
    }
    // Starts at 1 because place 0 is the table's own row for kLetzteDatei. The places use
    // consecutive numbers from there, so no other command may have a number in that range.
    for (int i = 1; i < kZuletztAnzahl; ++i) {
        befehle.emplace_back(kLetzteDatei + i, "");
    }
    for (const auto& eintrag : befehle) {
        const int id = eintrag.first;
        const char* text = eintrag.second;
        auto* aktion = new QAction(QString::fromUtf8(text), this);
        aktion->setObjectName(QString::number(id));
        aktion->setData(id);
        // Hint, icon and tooltip are each optional: a null pointer leaves the action without it.
        if (const char* hinweis = Statushinweis(id)) {
            aktion->setStatusTip(QString::fromUtf8(hinweis));
        }
        if (const char* symbol = Symbolname(id)) {
            aktion->setIcon(QIcon(QStringLiteral(":/symbole/%1.svg").arg(symbol)));
        }
        if (const char* tipp = Symboltipp(id)) {
            aktion->setToolTip(QString::fromUtf8(tipp));
        }
        if (HatHandler(id)) {
            connect(aktion, &QAction::triggered, this, [this, id] { Ausfuehren(id); });
        }
        // The accelerators act anywhere in the main window; the keys of commands without a
        // handler are taken and do nothing.
        addAction(aktion);
        m_Befehle[id] = aktion;
    }
    for (const Tastenkuerzel& t : Tastenkuerzel128()) {
        QAction* a = m_Befehle.at(t.m_Id);
        // Appends to what is there, so a command listed with several key combinations keeps them
        // all; setShortcut would leave just the last.
        QList<QKeySequence> tasten = a->shortcuts();
        tasten.append(QKeySequence(QString::fromLatin1(t.m_Tasten), QKeySequence::PortableText));
        a->setShortcuts(tasten);
    }
    // Has to be done before the bars are created, since they tick their own commands and an action
    // must be checkable for that.
    for (auto& [id, aktion] : m_Befehle) {
        aktion->setCheckable(IstSchalter(id));
    }
}

void CMainFrame::ErzeugeSymbolleiste() {
    m_Symbolleiste = addToolBar(QString::fromUtf8("Symbolleiste"));
    // saveState and restoreState recognise a toolbar by its object name; renaming it would lose
    // the stored position.
    m_Symbolleiste->setObjectName(QStringLiteral("Symbolleiste"));
    m_Symbolleiste->setAllowedAreas(Qt::AllToolBarAreas);
    m_Symbolleiste->setMovable(true);
    m_Symbolleiste->setFloatable(true);
    for (int id : ::Symbolleiste()) {
        if (id == kTrenner) {
            m_Symbolleiste->addSeparator();
        } else {
            m_Symbolleiste->addAction(m_Befehle.at(id));
        }
    }
    // The tick is set by hand here, as no change of visibility has been signalled yet.
    m_Befehle.at(kSymbolleiste)->setChecked(true);
    // Closed through its own menu or floated and closed: the menu's tick follows.
    connect(m_Symbolleiste, &QToolBar::visibilityChanged, this,
            [this] { m_Befehle.at(kSymbolleiste)->setChecked(!m_Symbolleiste->isHidden()); });
}

void CMainFrame::ErzeugeStatusleiste() {
    QStatusBar* leiste = statusBar();
    auto* bereit = new QLabel(QString::fromUtf8("Bereit"), leiste);
    bereit->setObjectName(QStringLiteral("Bereit"));
    // An ordinary widget is covered by a temporary message and comes back afterwards; the lock
    // fields are permanent widgets and stay visible beside it.
    leiste->addWidget(bereit, 1);
    for (const char* name : {"UF", "NUM", "RF"}) {
        auto* feld = new QLabel(leiste);
        feld->setObjectName(QString::fromLatin1(name));
        feld->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        feld->setAlignment(Qt::AlignCenter);
        // Wide enough for "NUM" plus a margin, so a field keeps its width when its text is
        // emptied.
        feld->setMinimumWidth(feld->fontMetrics().horizontalAdvance(QStringLiteral("NUM")) + 12);
        leiste->addPermanentWidget(feld);
        // The order of creation counts: AktualisiereSperrtasten matches these labels with its own
        // list by position.
        m_Sperrfelder.push_back(feld);
    }
    m_Befehle.at(kStatusleiste)->setChecked(true);
    // What was just written or filled stands in the status bar until the next message.
    m_VorigeRueckmeldung = SetzeRueckmeldungsHandler([leiste](const std::string& text) {
        leiste->showMessage(QString::fromStdString(text), kRueckmeldungsdauer);
    });
    AktualisiereSperrtasten();
    // The keyboard's lights change without an event the window would see (another program, a
    // key pressed while the window was inactive): look again now and then.
    auto* uhr = new QTimer(this);
    connect(uhr, &QTimer::timeout, this, &CMainFrame::AktualisiereSperrtasten);
    // Twice a second; key events and activation of the window update the fields sooner.
    uhr->start(500);
}

void CMainFrame::AktualisiereSperrtasten() {
    const Sperrzustand z = LeseSperrtasten();
    const std::array<std::pair<bool, const char*>, 3> felder{
        {{z.m_Grossschreibung, "UF"}, {z.m_Zahlen, "NUM"}, {z.m_Rollen, "RF"}}};
    for (std::size_t i = 0; i < felder.size() && i < m_Sperrfelder.size(); ++i) {
        const QString text = felder[i].first ? QString::fromLatin1(felder[i].second) : QString();
        // Called by the timer all the time, so a label is touched only when its text changes.
        if (m_Sperrfelder[i]->text() != text) {
            m_Sperrfelder[i]->setText(text);
        }
    }
}

// Builds the menu bar for the present state, with or without designs. The command actions belong
// to the window, so clearing the bar does not delete them, and they carry their state and
// shortcuts into the new menus.
void CMainFrame::ErzeugeMenues() {
    m_Dokumentmenue = m_Vorlage->Dokumentanzahl() > 0;
    // Cleared before the rebuild: the menu set chosen below may have no window list, and
    // AktualisiereFensterliste must then find no menu.
    m_Fenstermenue = nullptr;
    m_Fensterliste.clear();
    menuBar()->clear();
    for (const Menue& m : m_Dokumentmenue ? MenueMitDokument() : MenueOhneDokument()) {
        QMenu* menue = menuBar()->addMenu(QString::fromUtf8(m.m_Titel));
        for (const Menueeintrag& e : m.m_Eintraege) {
            if (e.m_Id == kTrenner) {
                menue->addSeparator();
            } else if (e.m_Id == kLetzteDatei) {
                // One table entry stands for all places of the recent-file list;
                // AktualisiereZuletzt hides the unused ones.
                for (int i = 0; i < kZuletztAnzahl; ++i) {
                    menue->addAction(m_Befehle.at(kLetzteDatei + i));
                }
            } else if (e.m_Id == kFensterliste) {
                // Adds no entry itself. It marks this menu as the one whose window list is filled
                // each time it opens.
                m_Fenstermenue = menue;
                connect(menue, &QMenu::aboutToShow, this, &CMainFrame::AktualisiereFensterliste);
            } else {
                menue->addAction(m_Befehle.at(e.m_Id));
            }
        }
        // States are read again just before the menu appears, which catches changes in a design
        // that no signal reported.
        connect(menue, &QMenu::aboutToShow, this, &CMainFrame::AktualisiereBefehle);
    }
    AktualisiereZuletzt();
}

// Rebuilds the window list from nothing on each opening, so closed, renamed or modified windows
// need no bookkeeping. The separator is kept in m_Fensterliste too and goes with the old entries.
void CMainFrame::AktualisiereFensterliste() {
    if (m_Fenstermenue == nullptr) {
        return;
    }
    for (QAction* a : m_Fensterliste) {
        m_Fenstermenue->removeAction(a);
        a->deleteLater();
    }
    m_Fensterliste.clear();
    const QList<QMdiSubWindow*> fenster = m_Flaeche->subWindowList();
    if (fenster.isEmpty()) {
        return;
    }
    m_Fensterliste.push_back(m_Fenstermenue->addSeparator());
    QMdiSubWindow* aktiv = m_Flaeche->currentSubWindow();
    for (int i = 0; i < fenster.size(); ++i) {
        QMdiSubWindow* f = fenster[i];
        // "[*]" is a placeholder that window captions resolve but menus do not. A modified
        // "a&b[*]" in third place becomes "a&b*", then "a&&b*", and the entry reads "&3 a&&b*".
        QString titel = f->windowTitle();
        titel.replace(QStringLiteral("[*]"),
                      f->isWindowModified() ? QStringLiteral("*") : QString());
        // The first nine get their digit as the mnemonic; an '&' of a name is no mnemonic.
        titel.replace(QLatin1Char('&'), QStringLiteral("&&"));
        // The title goes in with the last arg(), so a "%1" within a file name is not taken for a
        // placeholder.
        const QString text = i < 9 ? QStringLiteral("&%1 %2").arg(i + 1).arg(titel)
                                   : QStringLiteral("%1 %2").arg(i + 1).arg(titel);
        QAction* a = m_Fenstermenue->addAction(text);
        a->setCheckable(true);
        a->setChecked(f == aktiv);
        // The entry outlives the menu's closing until the next rebuild, and its window may be gone
        // by then; the QPointer turns null in that case.
        const QPointer<QMdiSubWindow> ziel = f;
        connect(a, &QAction::triggered, this, [this, ziel] {
            if (ziel != nullptr) {
                m_Flaeche->setActiveSubWindow(ziel);
            }
        });
        m_Fensterliste.push_back(a);
    }
}

void CMainFrame::Ueberlappend() {
    // Cascaded windows of two thirds of the area each: large enough to work in, and each
    // caption still reachable.
    m_Flaeche->cascadeSubWindows();
    // Sized after cascading, because Qt's cascade sets sizes of its own. An area of 900 by 600
    // gives windows of 600 by 400.
    const QSize flaeche = m_Flaeche->viewport()->size();
    const QSize groesse(flaeche.width() * 2 / 3, flaeche.height() * 2 / 3);
    for (QMdiSubWindow* f : m_Flaeche->subWindowList()) {
        if (!f->isMinimized()) {
            f->resize(groesse);
        }
    }
}

// Fits the fixed set of actions to the list: with two files, places 0 and 1 show them and the rest
// are hidden.
void CMainFrame::AktualisiereZuletzt() {
    const auto& eintraege = m_Zuletzt.Eintraege();
    for (int i = 0; i < kZuletztAnzahl; ++i) {
        QAction* a = m_Befehle.at(kLetzteDatei + i);
        const bool da = static_cast<std::size_t>(i) < eintraege.size();
        if (da) {
            const QString pfad = QDir::toNativeSeparators(QString::fromStdString(eintraege[i]));
            // Places count from 0 inside the program but from 1 in the menu text.
            a->setText(QString::fromStdString(Zuletzttext(i + 1, pfad.toStdString())));
        } else {
            // Restores the table's neutral text, which an earlier file name may have replaced.
            a->setText(QString::fromUtf8(BefehlszeileFuer(kLetzteDatei)->m_Text));
        }
        // With an empty list the first entry stands greyed for the list.
        a->setVisible(da || i == 0);
        a->setEnabled(da);
    }
}

CChildFrame* CMainFrame::AktivesFenster() const {
    // The current window also while the main window itself is not active (a dialog is open);
    // not one that is going, which the area may still name while it is destroyed.
    auto* f = qobject_cast<CChildFrame*>(m_Flaeche->currentSubWindow());
    return f != nullptr && f->HatAnsicht() ? f : nullptr;
}

// Null when no usable design window is current; callers test for it.
CRuvekView* CMainFrame::AktiveAnsicht() const {
    CChildFrame* f = AktivesFenster();
    return f == nullptr ? nullptr : &f->Ansicht();
}

void CMainFrame::AktualisiereBefehle() {
    CRuvekView* ansicht = AktiveAnsicht();
    // A command of the design is as its window's logic says; the switches show its state.
    for (auto& [id, aktion] : m_Befehle) {
        // Commands that need no design are skipped and keep their state; the two bar switches
        // among them are set below the loop.
        if (!BrauchtDokument(id)) {
            continue;
        }
        // Without a view each design command is disabled and, if it is a switch, unticked.
        const Befehlszustand z =
            ansicht != nullptr ? ansicht->Logik().Zustand(id) : Befehlszustand{false, false};
        aktion->setEnabled(z.m_Aktiv);
        if (IstSchalter(id)) {
            aktion->setChecked(z.m_Markiert);
        }
    }
    // isHidden() asks whether the bar itself was hidden. isVisible() would also be false while the
    // main window is minimised or not shown yet, and the tick would vanish.
    m_Befehle.at(kSymbolleiste)->setChecked(!m_Symbolleiste->isHidden());
    m_Befehle.at(kStatusleiste)->setChecked(!statusBar()->isHidden());
    AktualisiereZuletzt();
}

void CMainFrame::AktualisiereTitel() {
    // The title stays "Norvalt": the area adds " - [name]" of the active window while that is
    // maximised, as every design's window opens; its "[*]" shows whether the design is
    // modified.
    // Without a maximised window the title has no placeholder, and Qt warns about each call.
    CChildFrame* f = AktivesFenster();
    if (windowTitle().contains(QStringLiteral("[*]"))) {
        setWindowModified(f != nullptr && f->isWindowModified());
    }
}

void CMainFrame::Ausfuehren(int id) {
    // A command's dialogs, progress and messages take the activation away; the design it acted
    // on comes back to the front unless the command itself chooses a window.
    const QPointer<QMdiSubWindow> vorher = m_Flaeche->currentSubWindow();
    // True means the command is dealt with, even if it found no window to act on; just the others
    // go on to the view.
    if (!Fensterbefehl(id)) {
        // A command of the design goes to the active window's view.
        if (CRuvekView* ansicht = AktiveAnsicht()) {
            ansicht->Ausfuehren(id);
        }
    }
    // The pointer is null if the command closed that window, and then Qt's choice of the next one
    // stands.
    if (!WaehltFenster(id) && vorher != nullptr && m_Flaeche->currentSubWindow() != vorher) {
        m_Flaeche->setActiveSubWindow(vorher);
    }
    // The command may have changed a switch or what is possible next, so the actions are read
    // again at once.
    AktualisiereBefehle();
}

// Names the commands after which another window may rightly be in front. A new command that opens
// or changes windows must be added here, or Ausfuehren would bring the earlier window back.
bool CMainFrame::WaehltFenster(int id) {
    if (id >= kLetzteDatei && id < kLetzteDatei + kZuletztAnzahl) {
        return true;
    }
    switch (id) {
    case kNeu:
    case kOeffnen:
    case kSchliessen:
    case kNeuesFenster:
    case kNaechstesFenster:
    case kVorigesFenster:
    case kBeenden:
        return true;
    default:
        return false;
    }
}

// Carries out the commands of files, windows and bars. It returns true for each number it knows,
// also when no design is active, so that such a command is not passed on to the view; false leaves
// it to Ausfuehren.
bool CMainFrame::Fensterbefehl(int id) {
    CChildFrame* aktiv = AktivesFenster();
    // The recent files are a range of numbers and are tested before the switch, which lists single
    // ones.
    if (id >= kLetzteDatei && id < kLetzteDatei + kZuletztAnzahl) {
        OeffneZuletzt(id - kLetzteDatei);
        return true;
    }
    switch (id) {
    case kNeu:
        m_Vorlage->DateiNeu();
        return true;
    case kOeffnen:
        OnOeffnen();
        return true;
    case kSchliessen:
        if (aktiv != nullptr) {
            m_Vorlage->SchliesseDokument(aktiv->Dokument());
        }
        return true;
    case kSpeichern:
        if (aktiv != nullptr) {
            m_Vorlage->Speichern(aktiv->Dokument(), this);
        }
        return true;
    case kSpeichernUnter:
        if (aktiv != nullptr) {
            m_Vorlage->SpeichernUnter(aktiv->Dokument(), this);
        }
        return true;
    case kProfilImport: {
        // The dialog starts in the active design's folder, or gets an empty string when there is
        // none.
        CProfilimport import(aktiv != nullptr ? Entwurfsordner(aktiv->Dokument()) : std::string(),
                             this);
        if (import.exec() == QDialog::Accepted) {
            BieteImportAn(import.Geschrieben(), aktiv);
        }
        return true;
    }
    case kFertigungsexport:
        // One command, two exports: a window showing a chart writes its curves as CSV, any other
        // view starts the production export of the design.
        if (aktiv != nullptr && IstDiagramm(aktiv->Ansicht().Logik().Anzeige())) {
            FuehreKennlinienexport(this, aktiv->Dokument(), aktiv->Ansicht().Logik());
        } else if (aktiv != nullptr) {
            FuehreFertigungsexport(this, aktiv->Dokument(), m_Lauf.m_Lauf,
                                   aktiv->Ansicht().Logik().Projektion() != 0);
        }
        return true;
    case kDruckereinrichtung:
        m_Lauf.m_Drucker.Einrichtung(this);
        return true;
    case kBeenden:
        // Goes through closeEvent, so quitting by command asks about modified designs just like
        // closing the window.
        close();
        return true;
    case kNeuesFenster:
        if (aktiv != nullptr) {
            m_Vorlage->NeuesFenster(*aktiv);
        }
        return true;
    case kUeberlappend:
        Ueberlappend();
        return true;
    case kNaechstesFenster:
        m_Flaeche->activateNextSubWindow();
        return true;
    case kVorigesFenster:
        m_Flaeche->activatePreviousSubWindow();
        return true;
    case kNebeneinander:
        m_Flaeche->tileSubWindows();
        return true;
    case kSymboleAnordnen:
        OrdneSymboleAn();
        return true;
    case kInfo: {
        CAboutDlg info(this);
        info.exec();
        return true;
    }
    case kDokumentation:
        ZeigeDokumentation(this, 1);
        return true;
    case kSymbolleiste:
        m_Symbolleiste->setHidden(!m_Symbolleiste->isHidden());
        // Read back from the bar instead of trusting the action, whose tick a click has already
        // flipped.
        m_Befehle.at(kSymbolleiste)->setChecked(!m_Symbolleiste->isHidden());
        return true;
    case kStatusleiste:
        statusBar()->setHidden(!statusBar()->isHidden());
        m_Befehle.at(kStatusleiste)->setChecked(!statusBar()->isHidden());
        return true;
    default:
        return false;
    }
}

void CMainFrame::OrdneSymboleAn() {
    // The minimised windows in a row along the bottom of the area, from the left.
    int x = 0;
    for (QMdiSubWindow* f : m_Flaeche->subWindowList()) {
        if (!f->isMinimized()) {
            continue;
        }
        const QSize groesse = f->size();
        // The bottom edge of each window sits on that of the area, while x grows by the widths so
        // far: three windows 160 wide start at 0, 160 and 320.
        f->move(x, m_Flaeche->viewport()->height() - groesse.height());
        x += groesse.width();
    }
}

void CMainFrame::OnOeffnen() {
    OeffneDateien(WaehleEntwurfsdateien(this));
}

// Opens each file on its own: one that fails does not stop the rest. The result is how many were
// opened, so 0 means none.
int CMainFrame::OeffneDateien(const QStringList& dateien) {
    int geoeffnet = 0;
    for (const QString& datei : dateien) {
        if (m_Vorlage->DateiOeffnen(datei) != nullptr) {
            ++geoeffnet;
        }
    }
    return geoeffnet;
}

void CMainFrame::OeffneZuletzt(int nummer) {
    const auto& eintraege = m_Zuletzt.Eintraege();
    // A place without an entry is ignored, so a number beyond the present list does nothing.
    if (nummer < 0 || static_cast<std::size_t>(nummer) >= eintraege.size()) {
        return;
    }
    // Copied, not referred to: Entferne changes the list, and a reference into it could point to a
    // removed entry during that very call.
    const std::string pfad = eintraege[static_cast<std::size_t>(nummer)];
    if (m_Vorlage->DateiOeffnen(QString::fromStdString(pfad)) == nullptr) {
        // A file that is gone or unreadable leaves the list, as it does in other programs.
        m_Zuletzt.Entferne(pfad);
        AktualisiereZuletzt();
        emit ZuletztGeaendert();
    }
}

// First the modified designs are dealt with, while everything is still open: a false there cancels
// the closing and nothing is lost. Then the designs close, and the layout is stored last, while
// the window still has its position and bars.
void CMainFrame::closeEvent(QCloseEvent* ereignis) {
    if (!m_Vorlage->SpeichereAlleGeaenderten(this)) {
        ereignis->ignore();
        return;
    }
    m_Vorlage->SchliesseAlle();
    SpeichereLayout();
    ereignis->accept();
}

void CMainFrame::SpeichereLayout() const {
    QSettings einstellungen;
    einstellungen.setValue(QStringLiteral("Fenster/Geometrie"), saveGeometry());
    einstellungen.setValue(QStringLiteral("Fenster/Leisten"), saveState());
}

// Gives back the stored window position and the toolbar layout, each on its own. The result speaks
// of the position alone, so the caller can tell whether the window still needs a size.
bool CMainFrame::StelleLayoutWieder() {
    const QSettings einstellungen;
    const QByteArray geometrie =
        einstellungen.value(QStringLiteral("Fenster/Geometrie")).toByteArray();
    const QByteArray leisten = einstellungen.value(QStringLiteral("Fenster/Leisten")).toByteArray();
    // A layout that Qt does not accept (another version, a damaged file) is as none.
    const bool da = !geometrie.isEmpty() && restoreGeometry(geometrie);
    // Needs the toolbar to exist already under its object name, which the constructor has seen to.
    if (!leisten.isEmpty()) {
        restoreState(leisten);
    }
    return da;
}

// Qt delivers no drop unless the drag was accepted on entering. Any URL will do here; dropEvent
// sorts out which are local files.
void CMainFrame::dragEnterEvent(QDragEnterEvent* ereignis) {
    if (ereignis->mimeData()->hasUrls()) {
        ereignis->acceptProposedAction();
    }
}

void CMainFrame::dropEvent(QDropEvent* ereignis) {
    QStringList dateien;
    for (const QUrl& url : ereignis->mimeData()->urls()) {
        // Web addresses are passed over; a drop with nothing but those is left unaccepted.
        if (url.isLocalFile()) {
            dateien.append(url.toLocalFile());
        }
    }
    if (dateien.isEmpty()) {
        return;
    }
    ereignis->acceptProposedAction();
    activateWindow();
    // Opening may show a message: not inside the drop's own event.
    QTimer::singleShot(0, this, [this, dateien] { OeffneDateien(dateien); });
}

// Looks at the lock keys at once when a key or an activation reaches the window, then hands the
// event to the base class in every case, so nothing is swallowed.
bool CMainFrame::event(QEvent* ereignis) {
    switch (ereignis->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::WindowActivate:
        AktualisiereSperrtasten();
        break;
    default:
        break;
    }
    return QMainWindow::event(ereignis);
}
