/*
 * Asks for a generator and keeps the choice in the program's settings. The dialog's fields start
 * from an earlier choice, and OK passes what they hold to GeneratorAus before closing, so the
 * caller gets an empty entry or one that function took. Loading and saving share one settings
 * group and three keys; an empty entry loads as no choice at all. Neither the dialog nor its
 * caller function saves, so storing the result is a separate step.
 */
#include "app/Generatordialog.h"

#include "platform/Meldung.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>

namespace {

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

const char* const kGruppe = "Generator";

class CGeneratorDlg : public QDialog {
public:
    CGeneratorDlg(QWidget* eltern, const Generatorwahl& wahl) : QDialog(eltern) {
        setObjectName(QStringLiteral("CGeneratorDlg"));
        setWindowTitle(Q("Generatorbetrieb"));
        auto* form = new QFormLayout;
        m_Angabe = new QLineEdit(QString::fromStdString(wahl.m_Angabe));
        m_Angabe->setObjectName(QStringLiteral("Angabe"));
        m_Angabe->setPlaceholderText(Q("Datei.csv oder batterie:U=24,k=0.12,R=0.6,eta=0.85"));
        m_Angabe->setMinimumWidth(360);
        m_Angabe->setToolTip(Q("Leer lassen, um ohne Generator zu rechnen"));
        auto* wahlknopf = new QPushButton(Q("…"));
        connect(wahlknopf, &QPushButton::clicked, this, [this] { WaehleDatei(); });
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(m_Angabe);
        zeile->addWidget(wahlknopf);
        form->addRow(Q("&Generator:"), zeile);
        m_Wirkungsgrad = new QDoubleSpinBox;
        m_Wirkungsgrad->setObjectName(QStringLiteral("Wirkungsgrad"));
        m_Wirkungsgrad->setRange(0.01, 1.0);
        // Three decimals have to be set before the value: with the spin box's default of two,
        // 0.873 would be rounded to 0.87.
        m_Wirkungsgrad->setDecimals(3);
        m_Wirkungsgrad->setSingleStep(0.01);
        m_Wirkungsgrad->setValue(wahl.m_Wirkungsgrad);
        form->addRow(Q("&Wirkungsgrad ohne eigene Spalte:"), m_Wirkungsgrad);
        m_Modell = new QComboBox;
        m_Modell->setObjectName(QStringLiteral("Modell"));
        m_Modell->addItem(Q("Blattmodell des Programms"));
        m_Modell->addItem(Q("BEM-Vergleich"));
        // The row number is the code for the model: row 1 is Bem, row 0 Eigen. Wahl() reads it
        // back the same way, so a reordered list must change both places.
        m_Modell->setCurrentIndex(wahl.m_Modell == Rotormodell::Bem ? 1 : 0);
        form->addRow(Q("&Rotormodell:"), m_Modell);
        auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(knoepfe, &QDialogButtonBox::accepted, this, [this] { Pruefe(); });
        connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
        // The widgets above were created without a parent; this layout gives them to the dialog,
        // which then frees them.
        auto* aussen = new QVBoxLayout(this);
        aussen->addLayout(form);
        aussen->addWidget(knoepfe);
        m_Angabe->setFocus();
    }

    // Reads the fields as they stand, so it serves the check on OK as well as the result after
    // exec(). An entry of blanks counts as empty because it is trimmed.
    Generatorwahl Wahl() const {
        Generatorwahl w;
        w.m_Angabe = m_Angabe->text().trimmed().toStdString();
        w.m_Wirkungsgrad = m_Wirkungsgrad->value();
        w.m_Modell = m_Modell->currentIndex() == 1 ? Rotormodell::Bem : Rotormodell::Eigen;
        return w;
    }

private:
    void WaehleDatei() {
        const QString pfad =
            QFileDialog::getOpenFileName(this, Q("Generatorkennlinie wählen"), QString(),
                                         Q("Generatorkennlinie (*.csv);;Alle Dateien (*)"));
        // Cancelling the file dialog gives an empty path; the typed entry then stays.
        if (!pfad.isEmpty()) {
            m_Angabe->setText(pfad);
        }
    }

    void Pruefe() {
        std::string grund;
        // An empty entry skips the check. Otherwise GeneratorAus tries the same values the caller
        // would get, and its reason is shown on refusal.
        if (!Wahl().m_Angabe.empty() && !GeneratorAus(Wahl(), grund)) {
            ZeigeMeldung(grund, Knoepfe::OK);
            m_Angabe->setFocus();
            m_Angabe->selectAll();
            return;
        }
        accept();
    }

    QLineEdit* m_Angabe;
    QDoubleSpinBox* m_Wirkungsgrad;
    QComboBox* m_Modell;
};

} // namespace

std::optional<Generatorwahl> FuehreGeneratorDialog(QWidget* eltern,
                                                   const std::optional<Generatorwahl>& vorher) {
    CGeneratorDlg dialog(eltern, vorher.value_or(Generatorwahl{}));
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    // exec() has only hidden the dialog; its fields can still be read.
    return dialog.Wahl();
}

std::optional<Generatorwahl> LadeGeneratorwahl() {
    QSettings einstellungen;
    einstellungen.beginGroup(Q(kGruppe));
    Generatorwahl w;
    w.m_Angabe = einstellungen.value(QStringLiteral("Angabe")).toString().toStdString();
    bool zahl = false;
    const double eta = einstellungen.value(QStringLiteral("Wirkungsgrad")).toDouble(&zahl);
    // A missing or unreadable number, or one outside the spin box's range such as 0 or 1.2, leaves
    // the default of Generatorwahl.
    if (zahl && eta >= 0.01 && eta <= 1) {
        w.m_Wirkungsgrad = eta;
    }
    // Any text but "bem", a missing one too, gives Eigen; keeping Bem over a restart depends on
    // Rotormodellname writing exactly that word.
    w.m_Modell = einstellungen.value(QStringLiteral("Modell")).toString() == QStringLiteral("bem")
                     ? Rotormodell::Bem
                     : Rotormodell::Eigen;
    einstellungen.endGroup();
    if (w.m_Angabe.empty()) {
        return std::nullopt;
    }
    return w;
}

// Saving an empty m_Angabe makes the next LadeGeneratorwahl return nullopt, whatever the other two
// values are.
void SpeichereGeneratorwahl(const Generatorwahl& wahl) {
    QSettings einstellungen;
    einstellungen.beginGroup(Q(kGruppe));
    einstellungen.setValue(QStringLiteral("Angabe"), QString::fromStdString(wahl.m_Angabe));
    einstellungen.setValue(QStringLiteral("Wirkungsgrad"), wahl.m_Wirkungsgrad);
    einstellungen.setValue(QStringLiteral("Modell"), Q(Rotormodellname(wahl.m_Modell)));
    einstellungen.endGroup();
}
