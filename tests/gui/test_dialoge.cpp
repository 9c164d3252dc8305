// The data sheet and the three small dialogs on the offscreen platform: their layout and
// enabling rules, what they show of the record, what they refuse (staying open on the field),
// and what their commands store. The data sheet's cases are the table that ruvek-cli's tests use.

#include "Datenblattfaelle.h"
#include "Fenster.h"
#include "Modal.h"
#include "Testhilfen.h"

#include "app/Anwendung.h"
#include "app/Datenblattdialog.h"
#include "app/Dialoge.h"
#include "app/Kennliniendialog.h"
#include "app/QtMeldungen.h"
#include "app/RuvekView.h"
#include "app/Schnittanzahldialog.h"
#include "app/Schnittdialog.h"
#include "doc/RuvekDoc.h"
#include "platform/SkriptMeldungen.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

namespace fs = std::filesystem;

namespace {

using datenblattfaelle::Basis;
using datenblattfaelle::Fall;
using gui_test::BeiModal;

// Closes whatever modal window is still open after a while, so that a dialog that comes up
// more often than a test expects fails the test instead of hanging it.
class Wachhund {
public:
    // The timer fires inside whichever nested event loop is running, because modal dialogs keep
    // processing events on this thread. It runs once, 10 seconds after construction, and dies with
    // the object. A test therefore declares its Wachhund before it starts a dialog and keeps it
    // until the last one has closed.
    Wachhund() {
        m_Zeitgeber.setSingleShot(true);
        QObject::connect(&m_Zeitgeber, &QTimer::timeout, [] {
            // Modal windows stack, so closing one can uncover another, such as the data sheet
            // under a message box. Each close takes the topmost window off the stack and the next
            // pass finds the one below. The limit of 20 ends the loop even if a window refuses to
            // close.
            for (int n = 0; n < 20; ++n) {
                if (QWidget* w = QApplication::activeModalWidget()) {
                    w->close();
                }
            }
        });
        m_Zeitgeber.start(10000);
    }

private:
    QTimer m_Zeitgeber;
};

// Controls carry their decimal control number as object name, so id 1002 is looked up as "1002".
// The lookup yields null if no edit has that name, and callers use the result unchecked. The word
// template is required because the type of d depends on the template parameter.
template <class Dialog> QLineEdit* Edit(Dialog& d, int id) {
    return d.template findChild<QLineEdit*>(QString::number(id));
}

// The same lookup for other control types. The type is part of the search: a number that belongs
// to a check box gives null when asked for as a push button.
template <class T> T* Control(QWidget& d, int id) {
    return d.findChild<T*>(QString::number(id));
}

// Replaces the text of an edit by typing, as a user does.
void Type(QLineEdit* feld, const std::string& text) {
    // Deleting the selection by key clears the old text through the edit's own input handling, and
    // an empty text then simply leaves the field empty. A disabled edit ignores key events, so the
    // field must be enabled before this is called.
    feld->setFocus();
    feld->selectAll();
    QTest::keyClick(feld, Qt::Key_Delete);
    // QTest's key names are ASCII only; other characters come as the text of a key event, as
    // from a keyboard layout that has them.
    for (const QChar c : QString::fromStdString(text)) {
        // Below 0x80 the conversion to one byte loses nothing. An "ü" is 0xFC, so it takes the
        // other branch and travels as event text.
        if (c.unicode() < 0x80) {
            QTest::keyClick(feld, c.toLatin1());
        } else {
            QTest::sendKeyEvent(QTest::Click, feld, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

// The button's handler runs inside this call, so a caller can check right afterwards whether the
// dialog is still visible. For the same reason, the reaction to a window that the click brings up
// has to be registered before the click.
void ClickOK(QWidget& d) {
    QTest::mouseClick(Control<QPushButton>(d, 1), Qt::LeftButton);
}

void ClickCancel(QWidget& d) {
    QTest::mouseClick(Control<QPushButton>(d, 2), Qt::LeftButton);
}

// A control at its resource rectangle: the same left edge, and the rectangle covered (a control
// whose text needs more room grows around it, by at most a line's height).
testing::AssertionResult AtResource(const QWidget* w, const QRect& r) {
    // The left edge must match exactly, while the width may grow to the right and the height in
    // both directions. With a resource height of 20 pixels, a control 39 pixels high still passes
    // and one of 40 fails.
    const QRect g = w->geometry();
    if (g.left() == r.left() && g.contains(r) && g.height() - r.height() < r.height()) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure()
           << w->objectName().toStdString() << " at " << g.x() << "," << g.y() << " " << g.width()
           << "x" << g.height() << ", resource " << r.x() << "," << r.y() << " " << r.width() << "x"
           << r.height();
}

// The focus chain of a dialog from its first control, one entry per control that takes the
// focus by Tab (object names).
QStringList TabOrder(QWidget& d) {
    // The focus chain is a ring, so the walk ends when it comes back to the dialog itself, and the
    // limit of 100 ends it if that does not happen. Only the focus policy is tested, not whether a
    // control is enabled, so disabled edits are listed too.
    QStringList namen;
    QWidget* w = d.nextInFocusChain();
    for (int n = 0; n < 100 && w != &d; ++n, w = w->nextInFocusChain()) {
        if ((w->focusPolicy() & Qt::TabFocus) != 0) {
            namen << w->objectName();
        }
    }
    return namen;
}

// The table's entries typed into the data sheet. A variation field takes text only with
// method 3 chosen, so a user chooses it first; the method of the case comes last.
void Enter(CDatenblatt& d, const Fall& f) {
    // The method entry is left out of this pass, since clicking its button could disable a
    // variation field before its text is typed. The second loop applies it once all texts are in.
    for (const auto& e : f.eingaben) {
        if (std::string(e.feld) == kDatenblattMethode) {
            continue;
        }
        QLineEdit* feld = d.Feld(DatenblattFeldNummer(e.feld));
        // A field that is still disabled here is a variation field. Button 1027 selects method 3
        // and enables it; without that click the typed keys would be lost and the case would test
        // the old text.
        if (!feld->isEnabled()) {
            QTest::mouseClick(Control<QRadioButton>(d, 1027), Qt::LeftButton);
        }
        Type(feld, e.text);
    }
    for (const auto& e : f.eingaben) {
        if (std::string(e.feld) == kDatenblattMethode) {
            // The entry's text is the method's number, counted from the first method button.
            // std::stoi throws on text that is not a number, so a method entry in the table has to
            // be numeric.
            const int knopf = kErsterMethodenknopf + std::stoi(e.text);
            QTest::mouseClick(Control<QRadioButton>(d, knopf), Qt::LeftButton);
        }
    }
}

// What a test saw of the data sheet while it ran.
struct Observed {
    // Stays false when OK closes the sheet, which is what both a stored case and a violated rule
    // expect. The handlers fill this structure while the dialog exists, and the expectations read
    // it after the dialog is gone.
    bool openAfterOK = false;
    QString focus;
    QString selected;
    QString text;
    int runs = 0;
    // Keyed by control number. Entries whose field number is 0 have no edit to read and are left
    // out here as well as in the comparison.
    std::map<int, QString> textsOfSecondRun;
};

class Datenblattdialogfall : public testing::TestWithParam<Fall> {};

// A case ends in one of three ways. With verweigerung set, a single field is refused and the sheet
// stays open. With regel not 0, the sheet closes, the rule's message appears and the sheet comes
// again. Otherwise the values are stored. The first two share the check that nothing changed.
TEST_P(Datenblattdialogfall, WieDieKommandozeile) {
    const Fall& f = GetParam();
    Wachhund wachhund;
    CSkriptMeldungen meldungen;
    CRuvekDoc dokument;
    if (f.basis == Basis::Beispiel500) {
        ASSERT_TRUE(dokument.DateiOeffnen(
            (fs::path(RUVEK_BEISPIELE) / datenblattfaelle::kBeispiel).string()));
    }
    // Both the copy and the subscription come after the file is loaded, so the test measures only
    // what the data sheet does and not the changes made by opening the example.
    const RadDaten vorher = dokument.m_Daten;
    std::vector<Datenaenderung> gemeldet;
    dokument.Verbinde([&](Datenaenderung a) { gemeldet.push_back(a); });

    Observed o;
    // FuehreDatenblatt blocks until the sheet is closed, so the whole user session has to be
    // registered beforehand. It runs once the sheet is up, from within that call.
    BeiModal<CDatenblatt>([&](CDatenblatt& d) {
        ++o.runs;
        Enter(d, f);
        ClickOK(d);
        o.openAfterOK = d.isVisible();
        if (o.openAfterOK) {
            QWidget* fokus = QApplication::focusWidget();
            o.focus = fokus != nullptr ? fokus->objectName() : QString();
            // The cast gives null both for a missing focus and for a focus on something other than
            // an edit. The text then stays empty, and the expectation that it is not empty reports
            // the failure.
            if (auto* feld = qobject_cast<QLineEdit*>(fokus)) {
                o.selected = feld->selectedText();
                o.text = feld->text();
            }
            // The refused sheet is still running its modal loop. Without this Cancel,
            // FuehreDatenblatt would return only after the Wachhund had closed the window.
            ClickCancel(d);
        } else if (f.regel != 0) {
            // After the rule's message the same dialog comes again with the entries made.
            BeiModal<CDatenblatt>([&](CDatenblatt& wieder) {
                ++o.runs;
                for (const auto& e : f.eingaben) {
                    if (int id = DatenblattFeldNummer(e.feld)) {
                        o.textsOfSecondRun[id] = wieder.Feld(id)->text();
                    }
                }
                // Cancelling the repeated sheet ends the command without storing, which is why a
                // violated rule is also expected to return false.
                ClickCancel(wieder);
            });
        }
    });
    const bool gespeichert = FuehreDatenblatt(nullptr, dokument);

    if (f.verweigerung != nullptr || f.regel != 0) {
        EXPECT_FALSE(gespeichert);
        // The record is compared byte for byte, so a change to a field that the case does not
        // mention is noticed too.
        EXPECT_EQ(std::memcmp(&dokument.m_Daten, &vorher, sizeof vorher), 0);
        EXPECT_FALSE(dokument.IsModified());
        EXPECT_TRUE(gemeldet.empty());
    }
    if (f.verweigerung != nullptr) {
        EXPECT_TRUE(o.openAfterOK);
        EXPECT_EQ(o.runs, 1);
        // The field's label first, so that the message says which field it means.
        ASSERT_EQ(meldungen.Texte().size(), 1U);
        const std::string& text = meldungen.Texte()[0];
        // The message has two parts, as in "Anzahl der Flügel (-):" followed by a line break and
        // "Geben Sie eine ganze Zahl ein.". The character before the break must be the colon of
        // the label, and everything after it must equal the expected refusal.
        const std::size_t umbruch = text.find('\n');
        ASSERT_NE(umbruch, std::string::npos) << text;
        EXPECT_EQ(text.substr(umbruch + 1), f.verweigerung);
        EXPECT_EQ(text[umbruch - 1], ':') << text;
        EXPECT_EQ(o.focus, QString::number(DatenblattFeldNummer(f.verweigertesFeld)));
        EXPECT_FALSE(o.text.isEmpty());
        EXPECT_EQ(o.selected, o.text); // the refused text is selected, ready to be retyped
        return;
    }
    EXPECT_FALSE(o.openAfterOK);
    if (f.regel != 0) {
        // A rule may concern several fields, so its message is compared whole, without a label in
        // front. Two runs are expected: the one that broke the rule and the one that was shown
        // again.
        EXPECT_EQ(meldungen.Texte(), std::vector<std::string>{DatenblattFehlertext(f.regel)});
        EXPECT_EQ(o.runs, 2);
        for (const auto& e : f.eingaben) {
            if (int id = DatenblattFeldNummer(e.feld)) {
                // The comparison is with the text exactly as typed. If the sheet were refilled
                // from converted numbers, an entry spelled differently from the formatted value
                // would fail here.
                EXPECT_EQ(o.textsOfSecondRun[id].toStdString(), e.text) << e.feld;
            }
        }
        return;
    }
    ASSERT_TRUE(gespeichert);
    EXPECT_TRUE(meldungen.Texte().empty());
    EXPECT_EQ(o.runs, 1);
    for (const auto& wert : f.gespeichert) {
        EXPECT_EQ(datenblattfaelle::Feldwert(dokument.m_Daten, wert.feld), wert.wert) << wert.feld;
    }
    if (f.profilDatei != nullptr) {
        EXPECT_EQ(ProfilDateiName(dokument.m_Daten), f.profilDatei);
    }
    // Storing also marks the design for recalculation. The vector comparison below demands exactly
    // one notification of the kind Datenblatt, so a missing, doubled or additional one fails.
    EXPECT_EQ(dokument.m_Daten.m_NeuBerechnen, 1);
    EXPECT_TRUE(dokument.IsModified());
    EXPECT_EQ(gemeldet, std::vector<Datenaenderung>{Datenaenderung::Datenblatt});
}

// The generator turns the case's name into the test's name. GoogleTest requires these to be unique
// and to consist of letters, digits and underscores, which binds the names in the table.
INSTANTIATE_TEST_SUITE_P(Faelle, Datenblattdialogfall,
                         testing::ValuesIn(datenblattfaelle::Faelle()),
                         [](const auto& info) { return std::string(info.param.name); });

// A data sheet over the example design, not run.
struct ExampleSheet {
    ExampleSheet() {
        // An ASSERT cannot be used in a constructor because it returns from the function with a
        // value-less return. A failed opening is therefore recorded, and the test that owns the
        // sheet still runs on.
        EXPECT_TRUE(dokument.DateiOeffnen(
            (fs::path(RUVEK_BEISPIELE) / datenblattfaelle::kBeispiel).string()));
    }
    CRuvekDoc dokument;
};

TEST(Datenblattdialog, AufbauWieDieRessource) {
    ExampleSheet b;
    CDatenblatt d(DatenblattAusRadDaten(b.dokument.m_Daten), "/tmp");
    // The expected rectangles are given in the resource's own figures and converted by e, which is
    // built from this dialog. No pixel counts have to be kept in the test.
    const CDialogeinheiten e(d);
    EXPECT_EQ(d.windowTitle(), "Datenblatt");
    EXPECT_EQ(d.size(), e.Groesse(337, 167));
    // Equal minimum and maximum sizes mean that the user cannot resize the dialog.
    EXPECT_EQ(d.minimumSize(), d.maximumSize());
    EXPECT_EQ(Control<QPushButton>(d, 1)->text(), "OK");
    EXPECT_TRUE(Control<QPushButton>(d, 1)->isDefault());
    EXPECT_EQ(Control<QPushButton>(d, 2)->text(), "Cancel");
    EXPECT_EQ(Control<QPushButton>(d, 1)->geometry(), e.Rechteck(185, 139, 50, 14));
    EXPECT_TRUE(AtResource(Edit(d, kFeldLeistung), e.Rechteck(125, 5, 40, 12)));
    EXPECT_TRUE(AtResource(Edit(d, kFeldProfilDatei), e.Rechteck(125, 139, 40, 12)));
    EXPECT_TRUE(AtResource(Edit(d, kFeldFluegelbreiteLin), e.Rechteck(250, 111, 40, 12)));
    EXPECT_EQ(Control<QRadioButton>(d, 1029)->text(), "Flügel vereinfachen nach Methode 5");
    EXPECT_TRUE(AtResource(Control<QRadioButton>(d, 1029), e.Rechteck(185, 71, 132, 10)));

    // The tab order of the resource, with the file chooser beside the file name and the
    // design point from the polar below it.
    EXPECT_EQ(
        TabOrder(d),
        QStringList({"1",    "2",    "1001", "1002", "1003", "1005", "1006",       "1007",
                     "1008", "1009", "1010", "1012", "1013", "1011", "Profilwahl", "AusPolare",
                     "1024", "1025", "1026", "1027", "1028", "1029", "1020",       "1022"}));

    // Every text fits its control, and every label ends before its edit begins.
    for (auto* text : d.findChildren<QLabel*>()) {
        EXPECT_GE(text->width(), text->sizeHint().width()) << text->text().toStdString();
        EXPECT_LE(text->geometry().bottom(), d.height());
    }
    for (auto* knopf : d.findChildren<QAbstractButton*>()) {
        // A push button's size hint includes the style's padding and may exceed the resource's
        // width although the caption fits, so only the text is measured. For a radio button the
        // hint is needed because it also covers the indicator beside the text.
        const int noetig = qobject_cast<QPushButton*>(knopf) != nullptr
                               ? knopf->fontMetrics().horizontalAdvance(knopf->text())
                               : knopf->sizeHint().width();
        EXPECT_GE(knopf->width(), noetig) << knopf->text().toStdString();
        EXPECT_LE(knopf->geometry().right(), d.width());
    }
    for (QLabel* text : d.findChildren<QLabel*>()) {
        for (QLineEdit* feld : d.findChildren<QLineEdit*>()) {
            EXPECT_FALSE(text->geometry().intersects(feld->geometry()))
                << text->text().toStdString() << " / " << feld->objectName().toStdString();
        }
    }
    // Shown as filled: the record's values with six digits, the method's button.
    EXPECT_EQ(Edit(d, kFeldGleitzahl)->text(), "74.1");
    EXPECT_EQ(Edit(d, kFeldProfilDatei)->text(), "naca4412.pro");
    EXPECT_TRUE(Control<QRadioButton>(d, 1024)->isChecked());
}

TEST(Datenblattdialog, VariationsfelderNurFuerMethode3) {
    ExampleSheet b;
    DatenblattWerte w = DatenblattAusRadDaten(b.dokument.m_Daten);
    CDatenblatt optimal(w, "/tmp");
    EXPECT_FALSE(optimal.Feld(kFeldVariationM3a)->isEnabled());
    EXPECT_FALSE(optimal.Feld(kFeldVariationM3b)->isEnabled());
    w.m_Vereinfachung = 3;
    CDatenblatt methode3(w, "/tmp");
    EXPECT_TRUE(methode3.Feld(kFeldVariationM3a)->isEnabled());
    EXPECT_TRUE(methode3.Feld(kFeldVariationM3b)->isEnabled());
    // With -1 no method is chosen: none of the radio buttons is checked, and the variation fields
    // stay disabled as for the other methods.
    w.m_Vereinfachung = -1;
    CDatenblatt ohne(w, "/tmp");
    EXPECT_FALSE(ohne.Feld(kFeldVariationM3a)->isEnabled());
    for (QAbstractButton* knopf : ohne.findChildren<QRadioButton*>()) {
        EXPECT_FALSE(knopf->isChecked()) << knopf->objectName().toStdString();
    }

    ohne.show();
    // Each of the other five buttons is clicked directly after 1027, so each must switch the two
    // fields off from the enabled state. An order without these returns would check most of them
    // on fields that were already disabled.
    for (int knopf : {1027, 1028, 1027, 1024, 1027, 1025, 1027, 1026, 1027, 1029}) {
        QTest::mouseClick(Control<QRadioButton>(ohne, knopf), Qt::LeftButton);
        EXPECT_EQ(ohne.Feld(kFeldVariationM3a)->isEnabled(), knopf == 1027) << knopf;
        EXPECT_EQ(ohne.Feld(kFeldVariationM3b)->isEnabled(), knopf == 1027) << knopf;
    }
}

TEST(Datenblattdialog, VerweigerungInEchterMeldungHaeltDenDialogAufDemFeld) {
    Wachhund wachhund;
    CQtMeldungen meldungen;
    ExampleSheet b;
    const RadDaten vorher = b.dokument.m_Daten;
    QString text;
    QString fokus;
    QString ausgewaehlt;
    bool offen = false;
    BeiModal<CDatenblatt>([&](CDatenblatt& d) {
        Type(d.Feld(kFeldAnzahlFluegel), "drei");
        // The box opens during ClickOK and blocks it, so its handler must be in place first. When
        // the click returns, the box has been accepted and the sheet's state can be read.
        BeiModal<QMessageBox>([&](QMessageBox& box) {
            text = box.text();
            box.accept();
        });
        ClickOK(d);
        offen = d.isVisible();
        // Offscreen does not activate the dialog again after the box: ask for its focus child.
        fokus = d.focusWidget() != nullptr ? d.focusWidget()->objectName() : QString();
        ausgewaehlt = d.Feld(kFeldAnzahlFluegel)->selectedText();
        ClickCancel(d);
    });
    EXPECT_FALSE(FuehreDatenblatt(nullptr, b.dokument));
    EXPECT_EQ(text, "Anzahl der Flügel (-):\nGeben Sie eine ganze Zahl ein.");
    EXPECT_TRUE(offen);
    EXPECT_EQ(fokus, "1002");
    EXPECT_EQ(ausgewaehlt, "drei");
    EXPECT_EQ(std::memcmp(&b.dokument.m_Daten, &vorher, sizeof vorher), 0);
}

TEST(Datenblattdialog, VerletzteRegelInEchterMeldungDannKorrigiert) {
    Wachhund wachhund;
    CQtMeldungen meldungen;
    ExampleSheet b;
    QString text;
    QString wiedergezeigt;
    BeiModal<CDatenblatt>([&](CDatenblatt& d) {
        Type(d.Feld(kFeldNabe), "1");
        // The handlers are nested in the order the windows appear: sheet, message box, sheet
        // again. Each is registered while the window before it is still open, because
        // FuehreDatenblatt goes from one to the next without returning to the test.
        BeiModal<QMessageBox>([&](QMessageBox& box) {
            text = box.text();
            BeiModal<CDatenblatt>([&](CDatenblatt& wieder) {
                wiedergezeigt = wieder.Feld(kFeldNabe)->text();
                Type(wieder.Feld(kFeldNabe), "0,15");
                ClickOK(wieder);
            });
            box.accept();
        });
        ClickOK(d);
    });
    EXPECT_TRUE(FuehreDatenblatt(nullptr, b.dokument));
    EXPECT_EQ(text.toStdString(), DatenblattFehlertext(6));
    EXPECT_EQ(wiedergezeigt, "1");
    // The entry passes through a float before it is stored as a double. 0.15f becomes about
    // 0.15000000596, so a comparison with the double 0.15 would fail.
    EXPECT_EQ(b.dokument.m_Daten.m_Nabe, static_cast<double>(0.15f));
}

TEST(Datenblattdialog, AbbrechenLaesstDenDatensatzUnberuehrt) {
    Wachhund wachhund;
    CSkriptMeldungen meldungen;
    ExampleSheet b;
    // Storing sets this field to 1. Starting from 0 makes such a write visible in the byte
    // comparison, where a record that already held 1 would hide it.
    b.dokument.m_Daten.m_NeuBerechnen = 0;
    const RadDaten vorher = b.dokument.m_Daten;
    int gemeldet = 0;
    b.dokument.Verbinde([&](Datenaenderung) { ++gemeldet; });
    BeiModal<CDatenblatt>([&](CDatenblatt& d) {
        Type(d.Feld(kFeldLeistung), "900");
        QTest::mouseClick(Control<QRadioButton>(d, 1026), Qt::LeftButton);
        // QDialog treats Escape as a rejection, so this takes the same way out as the Cancel
        // button, with changed entries in the sheet.
        QTest::keyClick(&d, Qt::Key_Escape);
    });
    EXPECT_FALSE(FuehreDatenblatt(nullptr, b.dokument));
    EXPECT_EQ(std::memcmp(&b.dokument.m_Daten, &vorher, sizeof vorher), 0);
    EXPECT_FALSE(b.dokument.IsModified());
    EXPECT_EQ(gemeldet, 0);
    EXPECT_TRUE(meldungen.Texte().empty());
}

TEST(Datenblattdialog, EingabetasteBestaetigtUndDieAnsichtBehaeltIhreAnzeige) {
    Wachhund wachhund;
    CSkriptMeldungen meldungen;
    Anwendungslauf lauf;
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    gui_test::Rahmen fenster(lauf);
    ASSERT_TRUE(fenster.Oeffne(QString::fromUtf8(datenblattfaelle::kBeispiel)));
    // The design opens with the display kAnzeigeRad. Switching to another one first means that a
    // command which reset the display would be caught by the last expectation.
    fenster.Ansicht().Logik().Stelle(kAnzeigeFluegel, fenster.Ansicht().Logik().Massstabsart());
    BeiModal<CDatenblatt>([&](CDatenblatt& d) {
        Type(d.Feld(kFeldSchnellaufzahl), "7");
        // The edit leaves Return to the dialog, which then presses its default button. The test
        // depends on OK being that button.
        QTest::keyClick(d.Feld(kFeldSchnellaufzahl), Qt::Key_Return);
    });
    fenster.Ansicht().OnDatenblatt();
    EXPECT_EQ(fenster.Dokument().m_Daten.m_Schnellaufzahl, 7.0);
    EXPECT_TRUE(fenster.Dokument().IsModified());
    EXPECT_EQ(fenster.Ansicht().Logik().Anzeige(), kAnzeigeFluegel);
}

// The profile file chooser: a file in the design's folder, below it or beside it is named
// relative to it (farther files are offered for copying, which the core's tests cover).
TEST(Datenblattdialog, GewaehltesProfilHeisstRelativZumEntwurf) {
    Wachhund wachhund;
    CSkriptMeldungen meldungen;
    testhilfen::Temporaerordner ordner("ruvek-profilwahl");
    const fs::path entwurf = ordner.Pfad() / "entwurf";
    fs::create_directories(entwurf / "profile");
    fs::create_directories(ordner.Pfad() / "anderswo");
    std::ofstream(entwurf / "profile" / "n2415.pro") << "a=0 b=0\n";
    std::ofstream(ordner.Pfad() / "anderswo" / "n2415.pro") << "a=0 b=0\n";

    for (const bool darunter : {true, false}) {
        ExampleSheet b;
        // Only the path is set; rad.rvk itself is not created. Its folder, entwurf, is the base
        // for the chosen name: a file in its subfolder becomes "profile/n2415.pro", and one in the
        // neighbouring folder becomes "../anderswo/n2415.pro".
        b.dokument.SetPathName((entwurf / "rad.rvk").string(), false);
        const fs::path gewaehlt =
            darunter ? entwurf / "profile" / "n2415.pro" : ordner.Pfad() / "anderswo" / "n2415.pro";
        QString name;
        QString filter;
        bool offen = false;
        // The message recorder serves both passes, so it is emptied to keep the first pass out of
        // the second one's check.
        meldungen.Leere();
        BeiModal<CDatenblatt>([&](CDatenblatt& d) {
            BeiModal<QFileDialog>([&](QFileDialog& wahl) {
                filter = wahl.nameFilters().join(";");
                // Typed into its name field, as a user would (selectFile leaves a focused field
                // alone).
                wahl.findChild<QLineEdit*>("fileNameEdit")
                    ->setText(QString::fromStdString(gewaehlt.string()));
                // QFileDialog declares accept as protected, whereas QDialog has it public. Because
                // it is virtual, the call through the base class still runs the file dialog's own
                // version.
                static_cast<QDialog&>(wahl).accept(); // with its check of the chosen file
            });
            QTest::mouseClick(d.findChild<QPushButton*>("Profilwahl"), Qt::LeftButton);
            name = d.Feld(kFeldProfilDatei)->text();
            ClickOK(d);
            offen = d.isVisible();
            // A sheet that refused the name would still be open, and the command could not return.
            // Cancelling it lets the pass end and report the failure through its expectations.
            if (offen) {
                ClickCancel(d);
            }
        });
        const bool gespeichert = FuehreDatenblatt(nullptr, b.dokument);
        EXPECT_EQ(filter, "Profildaten (*.pro)");
        if (darunter) {
            EXPECT_EQ(name, "profile/n2415.pro");
            EXPECT_TRUE(gespeichert);
            EXPECT_EQ(ProfilDateiName(b.dokument.m_Daten), "profile/n2415.pro");
        } else {
            // Beside the design's folder: named from it, short enough for the field.
            EXPECT_EQ(name, "../anderswo/n2415.pro");
            EXPECT_TRUE(gespeichert);
            EXPECT_FALSE(offen);
            EXPECT_TRUE(meldungen.Texte().empty());
        }
    }
}

TEST(Kennlinienintervalldialog, AufbauFuellenUndSpeichern) {
    Wachhund wachhund;
    CSkriptMeldungen meldungen;
    RadDaten daten = StandardRadDaten();
    daten.m_Automatik = 0;
    // The lower limit of 2 lies above the upper limit of 0.1. The expectations further down show
    // that the dialog hands such a pair back without a message when the automatic tick is set.
    daten.m_MinX = 2;
    daten.m_MaxX = 0.1;
    daten.m_TeilungY = 7;
    {
        CKennlneDlg d(KennlinienWerteAusRadDaten(daten));
        const CDialogeinheiten e(d);
        EXPECT_EQ(d.windowTitle(), "Kennlinien-Intervalle");
        EXPECT_EQ(d.size(), e.Groesse(202, 82));
        EXPECT_TRUE(Control<QPushButton>(d, 1)->isDefault());
        EXPECT_EQ(Control<QPushButton>(d, 2)->text(), "Cancel");
        EXPECT_TRUE(AtResource(Edit(d, kFeldMaxX), e.Rechteck(44, 23, 40, 12)));
        EXPECT_TRUE(AtResource(Edit(d, kFeldTeilungY), e.Rechteck(138, 38, 40, 12)));
        EXPECT_EQ(TabOrder(d),
                  QStringList({"1", "2", "1032", "1033", "1034", "1035", "1036", "1037", "1038"}));
        EXPECT_EQ(Edit(d, kFeldMinX)->text(), "2");
        EXPECT_EQ(Edit(d, kFeldMaxX)->text(), "0.1");
        EXPECT_EQ(Edit(d, kFeldTeilungY)->text(), "7");
        EXPECT_FALSE(Control<QCheckBox>(d, kFeldAutomatik)->isChecked());
        // The tick leaves the limits editable.
        Control<QCheckBox>(d, kFeldAutomatik)->setChecked(true);
        EXPECT_TRUE(Edit(d, kFeldMinX)->isEnabled());
    }

    KennlinienWerte k;
    BeiModal<CKennlneDlg>([&](CKennlneDlg& d) {
        Type(Edit(d, kFeldMaxY), "0,6");
        Type(Edit(d, kFeldTeilungX), "4");
        QTest::mouseClick(Control<QCheckBox>(d, kFeldAutomatik), Qt::LeftButton);
        ClickOK(d);
    });
    ASSERT_TRUE(FuehreKennlinienDialog(nullptr, daten, k));
    EXPECT_EQ(k.m_Automatik, 1);
    EXPECT_EQ(k.m_MinX, 2.0);
    // This field was not typed in, yet it differs from the record's 0.1: every value returns by
    // way of its text and a float, giving about 0.10000000149. The literal for the next field is
    // 0.6f written out as a double.
    EXPECT_EQ(k.m_MaxX, static_cast<double>(0.1f));
    EXPECT_EQ(k.m_MaxY, 0.60000002384185791);
    EXPECT_EQ(k.m_TeilungX, 4);
    EXPECT_EQ(k.m_TeilungY, 7);

    // A refused division keeps the dialog open on it; Cancel then hands back nothing.
    bool offen = false;
    QString fokus;
    BeiModal<CKennlneDlg>([&](CKennlneDlg& d) {
        Type(Edit(d, kFeldTeilungY), "2.5");
        ClickOK(d);
        offen = d.isVisible();
        fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
        ClickCancel(d);
    });
    EXPECT_FALSE(FuehreKennlinienDialog(nullptr, daten, k));
    EXPECT_TRUE(offen);
    EXPECT_EQ(fokus, "1037");
    // Unlike the data sheet, this dialog puts no field label in front of the reason. The focus
    // alone tells the user which entry is meant.
    EXPECT_EQ(meldungen.Texte(), std::vector<std::string>{"Geben Sie eine ganze Zahl ein."});
}

TEST(Schnittanzahldialog, AufbauFuellenSpeichernUndVerweigerung) {
    Wachhund wachhund;
    CSkriptMeldungen meldungen;
    RadDaten daten = StandardRadDaten();
    {
        CSchnittDlg d(SchnittAnzahlAusRadDaten(daten));
        const CDialogeinheiten e(d);
        EXPECT_EQ(d.windowTitle(), "Flügelschnitte");
        EXPECT_EQ(d.size(), e.Groesse(152, 66));
        EXPECT_EQ(Edit(d, kFeldAnzahlSchnitte)->text(), "3");
        EXPECT_TRUE(AtResource(Edit(d, kFeldAnzahlSchnitte), e.Rechteck(97, 19, 40, 14)));
        EXPECT_EQ(Control<QPushButton>(d, 2)->text(), "Cancel");
        EXPECT_TRUE(Control<QPushButton>(d, 1)->isDefault());
        EXPECT_EQ(d.findChild<QLabel*>()->text(), "Anzahl der Flügelschnitte:");
    }
    SchnittAnzahlWerte anzahl;
    bool offen = false;
    QString fokus;
    BeiModal<CSchnittDlg>([&](CSchnittDlg& d) {
        Type(Edit(d, kFeldAnzahlSchnitte), "0");
        ClickOK(d);
        offen = d.isVisible();
        fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
        // The refusal left the same dialog open, so the handler corrects the entry and confirms
        // again. The message list checked later must hold only the one text from the first
        // attempt.
        Type(Edit(d, kFeldAnzahlSchnitte), "7");
        ClickOK(d);
    });
    ASSERT_TRUE(FuehreSchnittanzahlDialog(nullptr, daten, anzahl));
    EXPECT_TRUE(offen);
    EXPECT_EQ(fokus, "1039");
    EXPECT_EQ(meldungen.Texte(),
              std::vector<std::string>{"Geben Sie eine ganze Zahl zwischen 1 und 100 ein."});
    EXPECT_EQ(anzahl.m_AnzahlSchnitte, 7);

    BeiModal<CSchnittDlg>([&](CSchnittDlg& d) { ClickCancel(d); });
    // Clears the 7 from the run before. The final check for 0 can then tell whether a cancelled
    // dialog wrote to the result.
    anzahl = SchnittAnzahlWerte{};
    EXPECT_FALSE(FuehreSchnittanzahlDialog(nullptr, daten, anzahl));
    EXPECT_EQ(anzahl.m_AnzahlSchnitte, 0);
}

TEST(Schnittdialog, OeffnetOhneExportUndDerHakenGibtDenNamenFrei) {
    RadDaten daten = StandardRadDaten();
    daten.m_SchnittPosition = 0.7;
    daten.m_Massstab = 2;
    // The record has the export switched on with a file name, but the dialog is expected to open
    // unticked and with an empty name. An earlier export is thus not repeated unless the user asks
    // for it again.
    daten.m_SchnittSpeichern = 1;
    ASSERT_TRUE(SetzeSchnittDatei(daten, "alt.txt"));
    CFluegelElement d(SchnittWerteAusRadDaten(daten));
    const CDialogeinheiten e(d);
    EXPECT_EQ(d.windowTitle(), "Fluegelschnitt");
    EXPECT_EQ(d.size(), e.Groesse(169, 133));
    EXPECT_EQ(Control<QPushButton>(d, 2)->text(), "Abbrechen");
    EXPECT_TRUE(Control<QPushButton>(d, 1)->isDefault());
    EXPECT_TRUE(AtResource(Edit(d, kFeldSchnittDatei), e.Rechteck(89, 78, 48, 14)));
    EXPECT_EQ(Edit(d, kFeldSchnittPosition)->text(), "0.7");
    EXPECT_EQ(Edit(d, kFeldMassstab)->text(), "2");
    EXPECT_FALSE(d.Speichern()->isChecked());
    EXPECT_EQ(d.Speichern()->text(), "Daten in Datei speichern");
    EXPECT_EQ(Edit(d, kFeldSchnittDatei)->text(), "");
    EXPECT_FALSE(Edit(d, kFeldSchnittDatei)->isEnabled());
    d.show();
    QTest::mouseClick(d.Speichern(), Qt::LeftButton);
    EXPECT_TRUE(Edit(d, kFeldSchnittDatei)->isEnabled());
    QTest::keyClick(d.Speichern(), Qt::Key_Space);
    EXPECT_FALSE(Edit(d, kFeldSchnittDatei)->isEnabled());
}

TEST(Schnittdialog, SpeichertDenExportUndVerweigertLangenNamen) {
    Wachhund wachhund;
    CSkriptMeldungen meldungen;
    RadDaten daten = StandardRadDaten();
    SchnittWerte s;
    bool offen = false;
    QString fokus;
    BeiModal<CFluegelElement>([&](CFluegelElement& d) {
        Type(Edit(d, kFeldSchnittPosition), "0,35");
        Type(Edit(d, kFeldMassstab), "4");
        // The tick has to come before the name, since the name field is disabled until then and
        // would ignore the keys.
        QTest::mouseClick(d.Speichern(), Qt::LeftButton);
        // One character more than the 79 allowed. The field itself accepts all 80, and the length
        // is refused only on OK.
        Type(Edit(d, kFeldSchnittDatei), std::string(80, 'n'));
        ClickOK(d);
        offen = d.isVisible();
        fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
        Type(Edit(d, kFeldSchnittDatei), "schnitt.txt");
        ClickOK(d);
    });
    ASSERT_TRUE(FuehreSchnittDialog(nullptr, daten, s));
    EXPECT_TRUE(offen);
    EXPECT_EQ(fokus, "1049");
    EXPECT_EQ(meldungen.Texte(),
              std::vector<std::string>{"Geben Sie nicht mehr als 79 Zeichen ein."});
    EXPECT_EQ(s.m_SchnittPosition, static_cast<double>(0.35f));
    EXPECT_EQ(s.m_Massstab, 4.0);
    EXPECT_TRUE(s.m_SchnittSpeichern);
    EXPECT_EQ(s.m_SchnittDatei, "schnitt.txt");

    BeiModal<CFluegelElement>([&](CFluegelElement& d) { ClickCancel(d); });
    EXPECT_FALSE(FuehreSchnittDialog(nullptr, daten, s));
}

// The section command: a ticked export without a file name is refused with its message, and
// the record and the display stay as they were.
TEST(Schnittdialog, HakenOhneNamenVerweigertDerBefehl) {
    Wachhund wachhund;
    CSkriptMeldungen meldungen;
    Anwendungslauf lauf;
    testhilfen::Arbeitsverzeichnis hier(RUVEK_BEISPIELE);
    gui_test::Rahmen fenster(lauf);
    ASSERT_TRUE(fenster.Oeffne(QString::fromUtf8(datenblattfaelle::kBeispiel)));
    const RadDaten vorher = fenster.Dokument().m_Daten;
    bool wieder = false;
    BeiModal<CFluegelElement>([&](CFluegelElement& d) {
        Type(Edit(d, kFeldSchnittPosition), "0.4");
        QTest::mouseClick(d.Speichern(), Qt::LeftButton);
        // After the message the dialog comes again with the entries; Cancel keeps the record.
        BeiModal<CFluegelElement>([&](CFluegelElement& d2) {
            wieder = true;
            ClickCancel(d2);
        });
        ClickOK(d);
    });
    fenster.Ansicht().OnFluegelschnitt();
    EXPECT_TRUE(wieder);
    EXPECT_EQ(meldungen.Texte(),
              std::vector<std::string>{"Bitte Dateiname für Profildaten angeben!"});
    EXPECT_EQ(std::memcmp(&fenster.Dokument().m_Daten, &vorher, sizeof vorher), 0);
    EXPECT_EQ(fenster.Ansicht().Logik().Anzeige(), kAnzeigeRad);

    // The counterpart without the tick: no file name is needed, so the same position is accepted,
    // stored as a float widened to double, and the display changes to the section.
    meldungen.Leere();
    BeiModal<CFluegelElement>([&](CFluegelElement& d) {
        Type(Edit(d, kFeldSchnittPosition), "0.4");
        ClickOK(d);
    });
    fenster.Ansicht().OnFluegelschnitt();
    EXPECT_TRUE(meldungen.Texte().empty());
    EXPECT_EQ(fenster.Dokument().m_Daten.m_SchnittPosition, static_cast<double>(0.4f));
    EXPECT_EQ(fenster.Ansicht().Logik().Anzeige(), kAnzeigeSchnitt);
    EXPECT_TRUE(fenster.Dokument().IsModified()); // the new position is saved with the design
}

} // namespace
