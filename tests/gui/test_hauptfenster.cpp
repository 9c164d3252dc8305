// The main window as a user meets it: the menu bars without and with a design, every command
// reaching what it does, the save question, recent files over a restart, dropped files, the
// second start, the Tools programs and the print switches.

#include "Fenster.h"
#include "Modal.h"
#include "Testhilfen.h"

#include "app/ChildFrame.h"
#include "app/Dokumentvorlage.h"
#include "app/Hilfefenster.h"
#include "app/MainFrame.h"
#include "app/RuvekApp.h"
#include "app/RuvekView.h"
#include "doc/RuvekDoc.h"
#include "platform/SkriptMeldungen.h"
#include "view/Befehlstabelle.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QUrl>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace {

using namespace befehl;
using gui_test::BeiModal;

const QString kBeispiel = QString(RUVEK_BEISPIELE) + "/windrad500.rvk";

// A program started as the desktop starts it, with what reaches outside the process off.
struct Programm {
    explicit Programm(QStringList argumente = {}) : app(Startumgebung{false, false, {}, false}) {
        argumente.prepend("ruvek");
        argumente.insert(1, "--kein-startbild");
        EXPECT_FALSE(app.InitInstance(argumente).has_value());
    }
    CMainFrame& Rahmen() { return *app.Hauptfenster(); }
    int Dokumente() { return Rahmen().Vorlage().Dokumentanzahl(); }
    int Fenster() { return static_cast<int>(Rahmen().Flaeche().subWindowList().size()); }
    QStringList Menues() {
        QStringList titel;
        for (QAction* a : Rahmen().menuBar()->actions()) {
            titel.append(a->text());
        }
        return titel;
    }
    void Befehl(int id) {
        QAction* a = Rahmen().Befehl(id);
        ASSERT_NE(a, nullptr) << id;
        a->trigger();
        QApplication::processEvents();
    }

    CRuvekApp app;
};

// Closes every modal window that comes up and records its class, so that a command's dialog
// is seen without a script for each.
struct Dialogfaenger {
    Dialogfaenger() {
        QObject::connect(&uhr, &QTimer::timeout, [this] {
            if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                gesehen.emplace_back(w->metaObject()->className());
                w->reject();
            }
        });
        uhr.start(10);
    }
    QTimer uhr;
    std::vector<std::string> gesehen;
};

TEST(Hauptfenster, MenueleisteWechseltMitDemErstenUndLetztenEntwurf) {
    CSkriptMeldungen meldungen;
    Programm p;
    EXPECT_EQ(p.Dokumente(), 1); // the start without a file makes a new design
    EXPECT_EQ(p.Menues(), (QStringList{"&Datei", "&Konstruktion", "K&ennlinien", "&Tools",
                                       "&Ansicht", "&Fenster", "&Hilfe"}));
    EXPECT_TRUE(p.Rahmen().AktivesFenster()->isMaximized());
    auto titel = [&p] {
        return QString::fromStdString("Norvalt - [" +
                                      p.Rahmen().AktivesFenster()->Dokument().GetTitle() + "[*]]");
    };
    EXPECT_EQ(p.Rahmen().windowTitle(), titel());
    EXPECT_TRUE(p.Rahmen().AktivesFenster()->Dokument().GetTitle().rfind("Ruvek", 0) == 0);
    p.Befehl(kSchliessen);
    EXPECT_EQ(p.Dokumente(), 0);
    EXPECT_EQ(p.Menues(), (QStringList{"&Datei", "&Ansicht", "&?"}));
    EXPECT_EQ(p.Rahmen().windowTitle(), "Norvalt");
    p.Befehl(kNeu);
    EXPECT_TRUE(p.Rahmen().ZeigtDokumentmenue());
    EXPECT_EQ(p.Rahmen().windowTitle(), titel());
}

TEST(Hauptfenster, OhneEntwurfIstAllesAusWasEinenBraucht) {
    CSkriptMeldungen meldungen;
    Programm p;
    p.Befehl(kSchliessen);
    for (QAction* a : p.Rahmen().Symbolleiste().actions()) {
        if (a->isSeparator()) {
            continue;
        }
        const int id = a->data().toInt();
        EXPECT_EQ(a->isEnabled(), !BrauchtDokument(id)) << id;
    }
    // A key of a command that needs a design does nothing.
    QTest::keyClick(&p.Rahmen(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_TRUE(meldungen.Texte().empty());
}

// Every command of the design's menu bar and of the tool bar reaches its handler: the view's
// commands arrive at the active view, and each command with a dialog shows its dialog.
TEST(Hauptfenster, JederBefehlErreichtSeinenHandler) {
    CSkriptMeldungen meldungen;
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    Programm p({kBeispiel});
    CRuvekView& ansicht = *p.Rahmen().AktiveAnsicht();
    std::map<int, int> angekommen;
    QObject::connect(&ansicht, &CRuvekView::BefehlErhalten,
                     [&angekommen](int id) { ++angekommen[id]; });
    const std::map<int, std::string> dialoge{
        {kDatenblatt, "CDatenblatt"},
        {kFluegelschnitt, "CFluegelElement"},
        {kCpKennlinie, "CKennlneDlg"},
        {kCmKennlinie, "CKennlneDlg"},
        {kCsKennlinie, "CKennlneDlg"},
        {kBetriebskennlinien, "CKennlneDlg"},
        {kAuftrieb, "CKennlneDlg"},
        {kWiderstand, "CKennlneDlg"},
        {kDrucken, "QPrintDialog"},
        {kDruckenKomplett, "QPrintDialog"},
        {kProfilGrossdruck, "CFluegelElement"},
        {kSeitenansicht, "QPrintPreviewDialog"},
        {kSeitenansichtKomplett, "QPrintPreviewDialog"},
        {kSeitenansichtGrossdruck, "CFluegelElement"},
        {kOeffnen, "QFileDialog"},
        {kSpeichernUnter, "QFileDialog"},
        {kDruckereinrichtung, "QPageSetupDialog"},
        {kInfo, "CAboutDlg"},
    };
    const std::vector<int> ansichtsbefehle{
        kDatenblatt,         kRad,         kFluegel,         kFluegelschnitt,
        kProjektion,         kDrucken,     kDruckenKomplett, kProfilGrossdruck,
        kSeitenansicht,      kCpKennlinie, kCmKennlinie,     kCsKennlinie,
        kBetriebskennlinien, kAuftrieb,    kWiderstand,      kJahresertrag,
        kFluegelvergleich};
    for (const auto& [id, dialog] : dialoge) {
        Dialogfaenger faenger;
        p.Befehl(id);
        QTest::qWait(20);
        EXPECT_EQ(faenger.gesehen, std::vector<std::string>{dialog}) << id;
    }
    p.Befehl(kJahresertrag);
    p.Befehl(kFluegelvergleich);
    p.Befehl(kRad);
    p.Befehl(kFluegel);
    p.Befehl(kProjektion);
    for (int id : ansichtsbefehle) {
        EXPECT_EQ(angekommen[id], 1) << id;
    }
    // The frame's own commands.
    p.Befehl(kNeuesFenster);
    EXPECT_EQ(p.Fenster(), 2);
    EXPECT_EQ(p.Dokumente(), 1);
    EXPECT_EQ(p.Rahmen().AktivesFenster()->windowTitle(), "windrad500.rvk:2[*]");
    p.Befehl(kNebeneinander);
    EXPECT_FALSE(p.Rahmen().AktivesFenster()->isMaximized());
    p.Befehl(kUeberlappend);
    p.Rahmen().AktivesFenster()->showMinimized();
    p.Befehl(kSymboleAnordnen);
    EXPECT_EQ(p.Rahmen().AktivesFenster()->geometry().bottom(),
              p.Rahmen().Flaeche().viewport()->height() - 1);
    p.Befehl(kSymbolleiste);
    EXPECT_TRUE(p.Rahmen().Symbolleiste().isHidden());
    EXPECT_FALSE(p.Rahmen().Befehl(kSymbolleiste)->isChecked());
    p.Befehl(kStatusleiste);
    EXPECT_TRUE(p.Rahmen().statusBar()->isHidden());
    p.Befehl(kDokumentation);
    ASSERT_NE(Dokumentationsfenster(), nullptr);
    EXPECT_TRUE(Dokumentationsfenster()->isVisible());
    p.Befehl(kNeu);
    EXPECT_EQ(p.Dokumente(), 2);
    p.Befehl(kBeenden);
    EXPECT_FALSE(p.Rahmen().isVisible());
    EXPECT_EQ(p.Dokumente(), 0);
    EXPECT_TRUE(meldungen.Texte().empty());
}

TEST(Hauptfenster, StatusleisteZeigtBereitUndDieSperrtastenfelder) {
    CSkriptMeldungen meldungen;
    Programm p;
    auto* bereit = p.Rahmen().statusBar()->findChild<QLabel*>("Bereit");
    ASSERT_NE(bereit, nullptr);
    EXPECT_EQ(bereit->text(), "Bereit");
    EXPECT_EQ(p.Rahmen().Befehl(kRad)->statusTip(), "Zeichnet das Windrad");
    for (const char* name : {"UF", "NUM", "RF"}) {
        EXPECT_NE(p.Rahmen().statusBar()->findChild<QLabel*>(name), nullptr) << name;
    }
}

struct Schliessfall {
    const char* name;
    Antwort antwort;
    bool speichernAbbrechen; // the file dialog of "Speichern unter" is cancelled
    bool offen;              // the window stays
    bool gespeichert;
};

class Schliessen : public ::testing::TestWithParam<Schliessfall> {};

// Closing a modified design asks; no answer loses it: Ja saves (and a cancelled file dialog
// keeps the window), Nein closes as asked, Abbrechen keeps it.
TEST_P(Schliessen, GeaenderterEntwurfFragtUndVerliertNichts) {
    const Schliessfall& fall = GetParam();
    QTemporaryDir ordner;
    const QString ziel = ordner.filePath("neu.rvk");
    CSkriptMeldungen meldungen;
    meldungen.Antworte({fall.antwort});
    Programm p;
    CChildFrame* fenster = p.Rahmen().AktivesFenster();
    fenster->Dokument().m_Daten.m_Schnellaufzahl = 9.0;
    fenster->Dokument().MeldeAenderung(Datenaenderung::Datenblatt);
    const std::string titel = fenster->Dokument().GetTitle();
    EXPECT_EQ(p.Rahmen().windowTitle(), QString::fromStdString("Norvalt - [" + titel + "[*]]"));
    EXPECT_TRUE(p.Rahmen().isWindowModified());
    BeiModal<QFileDialog>([&](QFileDialog& d) {
        if (fall.speichernAbbrechen) {
            d.reject();
        } else {
            // Typed as a user types it, without the extension.
            d.findChild<QLineEdit*>("fileNameEdit")->setText(ordner.filePath("neu"));
            QMetaObject::invokeMethod(&d, "accept");
        }
    });
    p.Befehl(kSchliessen);
    ASSERT_EQ(meldungen.Texte(),
              std::vector<std::string>{"Änderungen in " + titel + " speichern?"});
    EXPECT_EQ(p.Dokumente() == 1, fall.offen);
    EXPECT_EQ(QFile::exists(ziel), fall.gespeichert); // ".rvk" added to the typed name
    if (fall.offen) {
        EXPECT_TRUE(fenster->Dokument().IsModified());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Antworten, Schliessen,
    ::testing::Values(Schliessfall{"Ja", Antwort::Ja, false, false, true},
                      Schliessfall{"JaOhneDatei", Antwort::Ja, true, true, false},
                      Schliessfall{"Nein", Antwort::Nein, false, false, false},
                      Schliessfall{"Abbrechen", Antwort::Abbrechen, false, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Ending the program asks for each modified design; Abbrechen keeps the program and all.
TEST(Hauptfenster, BeendenFragtUndAbbrechenBehaeltAlles) {
    CSkriptMeldungen meldungen;
    Programm p;
    p.Befehl(kNeu);
    for (CRuvekDoc* d : p.Rahmen().Vorlage().Dokumente()) {
        d->SetModifiedFlag();
    }
    meldungen.Antworte({Antwort::Nein, Antwort::Abbrechen});
    p.Befehl(kBeenden);
    EXPECT_EQ(meldungen.Texte().size(), 2U);
    EXPECT_EQ(p.Dokumente(), 2);
    EXPECT_TRUE(p.Rahmen().isVisible());
}

// The recent files live in the settings and come back at the next start; a listed file that
// is gone leaves the list when chosen.
TEST(Hauptfenster, LetzteDateienUeberstehenDenNeustart) {
    CSkriptMeldungen meldungen;
    QTemporaryDir ordner;
    const QString kopie = ordner.filePath("kopie.rvk");
    ASSERT_TRUE(QFile::copy(kBeispiel, kopie));
    {
        Programm p({kBeispiel, kopie});
        EXPECT_EQ(p.Dokumente(), 2);
    }
    QSettings einstellungen;
    EXPECT_EQ(einstellungen.value("Recent File List/File1").toString(), kopie);
    EXPECT_EQ(einstellungen.value("Recent File List/File2").toString(), kBeispiel);
    ASSERT_TRUE(QFile::remove(kopie));
    Programm neu;
    QAction* erste = neu.Rahmen().Befehl(kLetzteDatei);
    EXPECT_EQ(erste->text(), "&1 " + kopie);
    EXPECT_TRUE(erste->isEnabled());
    neu.Befehl(kLetzteDatei);
    EXPECT_EQ(meldungen.Texte().size(), 1U); // the document says it cannot open the file
    EXPECT_EQ(neu.Rahmen().Befehl(kLetzteDatei)->text(), "&1 " + kBeispiel);
    EXPECT_EQ(QSettings().value("Recent File List/File2").toString(), QString());
    neu.Befehl(kLetzteDatei);
    EXPECT_EQ(neu.Dokumente(), 2);
}

// Size, place and the tool bar's side come back at the next start.
TEST(Hauptfenster, FensterlayoutUeberstehtDenNeustart) {
    QSettings().remove(QStringLiteral("Fenster"));
    {
        Programm p;
        p.Rahmen().showNormal();
        p.Rahmen().setGeometry(40, 50, 900, 700);
        p.Rahmen().addToolBar(Qt::LeftToolBarArea, &p.Rahmen().Symbolleiste());
        QTest::qWait(20);
        p.Rahmen().close();
    }
    Programm neu;
    EXPECT_EQ(neu.Rahmen().toolBarArea(&neu.Rahmen().Symbolleiste()), Qt::LeftToolBarArea);
    EXPECT_EQ(neu.Rahmen().size(), QSize(900, 700));
    QSettings().remove(QStringLiteral("Fenster"));
}

TEST(Hauptfenster, FallengelasseneDateiOeffnet) {
    CSkriptMeldungen meldungen;
    Programm p;
    QMimeData daten;
    daten.setUrls({QUrl::fromLocalFile(kBeispiel)});
    const QPoint mitte = p.Rahmen().rect().center();
    QDragEnterEvent hinein(mitte, Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&p.Rahmen(), &hinein);
    EXPECT_TRUE(hinein.isAccepted());
    QDropEvent fallen(QPointF(mitte), Qt::CopyAction, &daten, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&p.Rahmen(), &fallen);
    QTest::qWait(20);
    EXPECT_EQ(p.Dokumente(), 2);
    EXPECT_EQ(p.Rahmen().AktivesFenster()->Dokument().GetTitle(), "windrad500.rvk");
}

// Several files open in several windows; one that cannot be opened gets its message and the
// others open.
TEST(Hauptfenster, MehrereDateienUndEineDefekte) {
    CSkriptMeldungen meldungen;
    Programm p({kBeispiel, "/gibt/es/nicht.rvk", QString(RUVEK_BEISPIELE) + "/windrad3000.rvk"});
    EXPECT_EQ(p.Dokumente(), 2);
    EXPECT_EQ(meldungen.Texte().size(), 1U);
}

// The Tools commands start "Edit" and "Quorvel" from PATH, without arguments; a missing
// program does nothing and says nothing.
TEST(Hauptfenster, ToolsStartenProgrammeAusDemSuchpfad) {
    CSkriptMeldungen meldungen;
    QTemporaryDir ordner;
    const QString spur = ordner.filePath("spur.txt");
    QFile skript(ordner.filePath("Edit"));
    ASSERT_TRUE(skript.open(QIODevice::WriteOnly));
    skript.write(QString("#!/bin/sh\necho \"$#\" > '%1'\n").arg(spur).toUtf8());
    skript.close();
    skript.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QByteArray pfad = qgetenv("PATH");
    qputenv("PATH", ordner.path().toUtf8() + ":" + pfad);
    {
        Programm p;
        p.Befehl(kEdit);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(spur).size() > 0, 5000);
        QFile gelesen(spur);
        ASSERT_TRUE(gelesen.open(QIODevice::ReadOnly));
        EXPECT_EQ(gelesen.readAll().trimmed(), "0"); // no arguments
        Dialogfaenger faenger;
        p.Befehl(kQuorvel);
        QTest::qWait(30);
        EXPECT_TRUE(faenger.gesehen.empty());
    }
    qputenv("PATH", pfad);
    EXPECT_TRUE(meldungen.Texte().empty());
}

// The real program: the print switches write the PDF and end; without a printer it says so.
struct Lauf {
    int code;
    QString aus;
    QString fehler;
};

Lauf Starte(const QStringList& argumente, const QByteArray& instanz = {},
            bool ohneAnzeige = false) {
    QProcess programm;
    QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
    umgebung.insert("QT_QPA_PLATFORM", "offscreen");
    if (ohneAnzeige) {
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"}) {
            umgebung.remove(name);
        }
    }
    if (!instanz.isEmpty()) {
        umgebung.insert("RUVEK_INSTANZ", instanz);
    }
    programm.setProcessEnvironment(umgebung);
    programm.start(RUVEK_PROGRAMM, argumente);
    // The event loop keeps running: a listening program of this process must answer.
    QElapsedTimer uhr;
    uhr.start();
    while (programm.state() != QProcess::NotRunning && uhr.elapsed() < 30000) {
        QTest::qWait(10);
    }
    return {programm.exitCode(), QString::fromUtf8(programm.readAllStandardOutput()),
            QString::fromUtf8(programm.readAllStandardError())};
}

TEST(Hauptfenster, DruckschalterSchreibenDasPdfUndEnden) {
    QTemporaryDir ordner;
    const QString eins = ordner.filePath("eine Seite.pdf");
    const QString alle = ordner.filePath("komplett.pdf");
    Lauf l = Starte({"--drucken-auf", eins, kBeispiel});
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_EQ(gui_test::PdfSeiten(eins), 1);
    l = Starte({"--komplett", "--drucken-auf", alle, kBeispiel});
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_GT(gui_test::PdfSeiten(alle), 1);
    l = Starte({"--drucken-auf", "Gibt-es-nicht", kBeispiel});
    EXPECT_EQ(l.code, 2);
    EXPECT_TRUE(l.fehler.contains(QString::fromUtf8("Den Drucker „Gibt-es-nicht“ gibt es nicht.")));
    l = Starte({"--drucken-auf", ordner.filePath("nie.pdf"), "/gibt/es/nicht.rvk"});
    EXPECT_EQ(l.code, 2);
    EXPECT_FALSE(QFile::exists(ordner.filePath("nie.pdf")));
    l = Starte({"--version"});
    EXPECT_EQ(l.code, 0);
    EXPECT_EQ(l.aus, "Ruvek, Version 3.4 (August 2004)\n");
    l = Starte({"--gibt-es-nicht"});
    EXPECT_EQ(l.code, 1);
    EXPECT_TRUE(l.fehler.contains("Unbekannte Option: gibt-es-nicht"));
    // On a machine without any display: the answers and the print need none.
    l = Starte({"--version"}, {}, true);
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    // Qt's own options are Qt's, not a wrong call.
    l = Starte({"-platform", "offscreen", "--version"}, {}, true);
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    const QString ohne = ordner.filePath("ohne Anzeige.pdf");
    l = Starte({"--drucken-auf", ohne, kBeispiel}, {}, true);
    EXPECT_EQ(l.code, 0) << l.fehler.toStdString();
    EXPECT_EQ(gui_test::PdfSeiten(ohne), 1);
}

// A print into a PDF file never lands on the design it prints (whatever its name), on the
// design's profile (also through a link), in a FIFO (which must not block), nor over an
// existing file without --ueberschreiben; each refusal ends with 2 and leaves the file.
TEST(Hauptfenster, DruckInEineDateiNurWoEsDarf) {
    QTemporaryDir ordner;
    const QString entwurf = ordner.filePath("d.pdf");
    ASSERT_TRUE(QFile::copy(kBeispiel, entwurf));
    ASSERT_TRUE(
        QFile::copy(QString(RUVEK_BEISPIELE) + "/naca4412.pro", ordner.filePath("naca4412.pro")));
    ASSERT_TRUE(QFile::link(ordner.filePath("naca4412.pro"), ordner.filePath("profil.pdf")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(ordner.filePath("fifo.pdf")).constData(), 0600), 0);
    QFile e(entwurf);
    ASSERT_TRUE(e.open(QIODevice::ReadOnly));
    const QByteArray vorher = e.readAll();
    e.close();
    struct Fall {
        const char* name;
        QStringList argumente;
        const char* grund;
    };
    const Fall faelle[] = {
        {"derEntwurf",
         {"--drucken-auf", entwurf, entwurf},
         "Das ist die Datei des geöffneten Entwurfs."},
        {"seinProfil",
         {"--komplett", "--drucken-auf", ordner.filePath("profil.pdf"), entwurf},
         "Das ist die Profildatei des Entwurfs."},
        {"fifo",
         {"--drucken-auf", ordner.filePath("fifo.pdf"), entwurf},
         "Das ist keine gewöhnliche Datei."},
    };
    for (const Fall& f : faelle) {
        const Lauf l = Starte(f.argumente);
        EXPECT_EQ(l.code, 2) << f.name << l.fehler.toStdString();
        EXPECT_TRUE(l.fehler.contains(QString::fromUtf8(f.grund)))
            << f.name << l.fehler.toStdString();
    }
    ASSERT_TRUE(e.open(QIODevice::ReadOnly));
    EXPECT_EQ(e.readAll(), vorher);
    const QString pdf = ordner.filePath("seite.pdf");
    EXPECT_EQ(Starte({"--drucken-auf", pdf, entwurf}).code, 0);
    EXPECT_EQ(Starte({"--drucken-auf", pdf, entwurf}).code, 2) << "an existing file is kept";
    EXPECT_EQ(Starte({"--ueberschreiben", "--drucken-auf", pdf, entwurf}).code, 0);
    EXPECT_EQ(gui_test::PdfSeiten(pdf), 1);
    EXPECT_EQ(QDir(ordner.path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 5)
        << "no temporary file stays";
}

// A second start with a file hands it to the running program, which opens it and ends the
// second start at once.
TEST(Hauptfenster, ZweiterStartUebergibtSeineDatei) {
    CSkriptMeldungen meldungen;
    const QString name = QStringLiteral("ruvek-test-%1").arg(QCoreApplication::applicationPid());
    CRuvekApp laufend(Startumgebung{false, true, name, false});
    ASSERT_FALSE(laufend.InitInstance({"ruvek", "--kein-startbild"}).has_value());
    const Lauf zweiter = Starte({"--kein-startbild", kBeispiel}, name.toUtf8());
    EXPECT_EQ(zweiter.code, 0) << zweiter.fehler.toStdString();
    QTRY_COMPARE_WITH_TIMEOUT(laufend.Hauptfenster()->Vorlage().Dokumentanzahl(), 2, 5000);
    EXPECT_EQ(laufend.Hauptfenster()->AktivesFenster()->Dokument().GetPathName(),
              kBeispiel.toStdString());
}

// Names handed over while a modal dialog is open wait behind it: opening them inside it would
// stack a dialog of each file that cannot be opened into the one before.
TEST(Hauptfenster, UebergabeWartetHinterEinemModalenDialog) {
    CSkriptMeldungen meldungen;
    const QString name = QStringLiteral("ruvek-modal-%1").arg(QCoreApplication::applicationPid());
    CRuvekApp laufend(Startumgebung{false, true, name, false});
    ASSERT_FALSE(laufend.InitInstance({"ruvek", "--kein-startbild"}).has_value());
    const int vorher = laufend.Hauptfenster()->Vorlage().Dokumentanzahl();
    QDialog modal;
    modal.setModal(true);
    modal.show();
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activeModalWidget() != nullptr; }, 2000));
    const Lauf zweiter = Starte({"--kein-startbild", kBeispiel}, name.toUtf8());
    EXPECT_EQ(zweiter.code, 0) << zweiter.fehler.toStdString();
    QTest::qWait(600);
    EXPECT_EQ(laufend.Hauptfenster()->Vorlage().Dokumentanzahl(), vorher) << "opened inside it";
    modal.close();
    QTRY_COMPARE_WITH_TIMEOUT(laufend.Hauptfenster()->Vorlage().Dokumentanzahl(), vorher + 1, 5000);
}

} // namespace

namespace {

// "Exportieren…" writes the design as it is in the window, in the format of the file name; the
// design's profile is never a target, and a name without a known extension says so.
TEST(Hauptfenster, ExportierenSchreibtDenEntwurfDesFensters) {
    CSkriptMeldungen meldungen;
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    Programm p({kBeispiel});
    QTemporaryDir ordner;
    // optionen fills the options dialog of a format that has one (dxf, svg, step, stl).
    auto exportiere = [&p](const QString& name, std::function<void(QDialog&)> optionen = nullptr) {
        BeiModal<QFileDialog>([name, optionen](QFileDialog& d) {
            d.findChild<QLineEdit*>("fileNameEdit")->setText(name);
            if (optionen) {
                BeiModal<QDialog>([optionen](QDialog& o) {
                    EXPECT_EQ(o.objectName(), QStringLiteral("CExportoptionen"));
                    optionen(o);
                    o.accept();
                });
            }
            QMetaObject::invokeMethod(&d, "accept");
        });
        p.Befehl(kFertigungsexport);
    };
    const auto ohneOptionen = [](QDialog& /*o*/) {};
    // A change not yet saved is in the export: the section count sets the table's rows.
    CRuvekDoc& d = p.Rahmen().AktivesFenster()->Dokument();
    d.m_Daten.m_AnzahlSchnitte = 3;
    d.MeldeAenderung(Datenaenderung::Datenblatt);
    exportiere(ordner.filePath("blatt.csv"));
    QFile tabelle(ordner.filePath("blatt.csv"));
    ASSERT_TRUE(tabelle.open(QIODevice::ReadOnly)) << meldungen.Texte().size();
    const QList<QByteArray> zeilen = tabelle.readAll().trimmed().split('\n');
    EXPECT_EQ(zeilen.front(), "r_R,r_m,tiefe_m,tiefe_projiziert_m,einbauwinkel_grad,"
                              "reynoldszahl,schnelllaufzahl");
    EXPECT_EQ(zeilen.size(), 1 + 4); // the hub and three sections
    exportiere(ordner.filePath("blatt.dxf"), ohneOptionen);
    EXPECT_GT(QFileInfo(ordner.filePath("blatt.dxf")).size(), 1000);
    EXPECT_TRUE(meldungen.Texte().empty());
    // The options the command line has: templates for the sheets, a root stub for the solids.
    const auto lies = [](const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    EXPECT_FALSE(lies(ordner.filePath("blatt.dxf")).contains("Schablone_rR"));
    exportiere(ordner.filePath("schablonen.svg"),
               [](QDialog& o) { o.findChild<QCheckBox*>("Schablonen")->setChecked(true); });
    EXPECT_TRUE(lies(ordner.filePath("schablonen.svg")).contains("Schablone_rR"));
    exportiere(ordner.filePath("wurzel.step"), [](QDialog& o) {
        o.findChild<QGroupBox*>("Wurzel")->setChecked(true);
        o.findChild<QDoubleSpinBox*>("Durchmesser")->setValue(5000);
    });
    ASSERT_EQ(meldungen.Texte().size(), 1U);
    EXPECT_NE(meldungen.Texte()[0].find("Durchmesser der Wurzel"), std::string::npos)
        << meldungen.Texte()[0];
    EXPECT_FALSE(QFileInfo::exists(ordner.filePath("wurzel.step")));
    meldungen.Leere();

    const QString profil = QString(RUVEK_BEISPIELE) + "/naca4412.pro";
    const QByteArray vorher = [&] {
        QFile f(profil);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    exportiere(ordner.filePath("blatt.txt"));
    // The file dialog asks before naming an existing file; the program refuses it anyway.
    BeiModal<QMessageBox>([](QMessageBox& b) { b.button(QMessageBox::Yes)->click(); });
    exportiere(profil);
    ASSERT_EQ(meldungen.Texte().size(), 2U);
    EXPECT_NE(meldungen.Texte()[0].find("nennt kein Ausgabeformat"), std::string::npos);
    EXPECT_NE(meldungen.Texte()[1].find("Profildatei des Entwurfs"), std::string::npos)
        << meldungen.Texte()[1];
    QFile nachher(profil);
    ASSERT_TRUE(nachher.open(QIODevice::ReadOnly));
    EXPECT_EQ(nachher.readAll(), vorher);
}

} // namespace
