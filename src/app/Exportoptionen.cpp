/*
 * Shows one modal dialog whose fields depend on the export format and puts the answers into the
 * caller's order. The constructor fills the fields from the settings; after OK, Uebernimm reads
 * them back into the order and stores them for the next time. A widget pointer left null marks an
 * option the format does not have, so building and reading the dialog agree without asking for the
 * format twice. Cancelling changes neither the order nor the settings.
 */
#include "app/Exportoptionen.h"

#include "fertigung/Fertigungsdatei.h"

#include <QCheckBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QSettings>
#include <QVBoxLayout>

namespace {

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

// Reading and storing both open this group; the two must use the same key names, or a choice is
// stored but never found again.
const char* const kGruppe = "Export";

bool HatSchablonen(Fertigungsformat f) {
    return f == Fertigungsformat::Dxf || f == Fertigungsformat::Svg;
}

bool HatWurzel(Fertigungsformat f) {
    return f == Fertigungsformat::Step || f == Fertigungsformat::Stl;
}

// The range has to be set before the value: a spin box clamps what it is given, and Qt's default
// maximum of 99.99 would cut a stored 250 down. The number of decimals comes first too, so a
// stored 12.34 becomes 12.3. The field has no parent until a layout row takes it.
QDoubleSpinBox* Massfeld(const char* name, double von, double wert) {
    auto* feld = new QDoubleSpinBox;
    feld->setObjectName(QString::fromUtf8(name));
    feld->setRange(von, 100000);
    feld->setDecimals(1);
    feld->setValue(wert);
    return feld;
}

class CExportoptionen : public QDialog {
public:
    CExportoptionen(QWidget* eltern, Fertigungsformat format) : QDialog(eltern) {
        setObjectName(QStringLiteral("CExportoptionen"));
        setWindowTitle(Q("Exportieren"));
        QSettings einstellungen;
        einstellungen.beginGroup(Q(kGruppe));
        auto* layout = new QVBoxLayout(this);
        if (HatSchablonen(format)) {
            m_Schablonen = new QCheckBox(Q("&Negativschablone zu jedem Schnitt"));
            m_Schablonen->setObjectName(QStringLiteral("Schablonen"));
            m_Schablonen->setToolTip(Q("Der Schnitt aus einem Rechteck geschnitten, 20 mm länger "
                                       "als die Sehne, zum Anlegen an den fertigen Flügel"));
            // Without a stored value this yields false, so the box starts unchecked.
            m_Schablonen->setChecked(einstellungen.value(QStringLiteral("Schablonen")).toBool());
            layout->addWidget(m_Schablonen);
        }
        if (HatWurzel(format)) {
            m_Wurzel = new QGroupBox(Q("&Wurzelzapfen zum Einspannen"));
            m_Wurzel->setObjectName(QStringLiteral("Wurzel"));
            // Unchecking the group disables the fields inside but keeps their numbers.
            m_Wurzel->setCheckable(true);
            m_Wurzel->setChecked(einstellungen.value(QStringLiteral("Wurzel")).toBool());
            auto* form = new QFormLayout(m_Wurzel);
            m_Durchmesser =
                Massfeld("Durchmesser", 0.1,
                         einstellungen.value(QStringLiteral("Durchmesser"), 40).toDouble());
            m_Laenge = Massfeld("Laenge", 0.1,
                                einstellungen.value(QStringLiteral("Laenge"), 60).toDouble());
            m_Uebergang = Massfeld("Uebergang", 0,
                                   einstellungen.value(QStringLiteral("Uebergang"), 0).toDouble());
            // The text replaces the number at the field's minimum. That is why this field starts
            // at 0 while the other two start at 0.1: here 0 means that no length was given.
            m_Uebergang->setSpecialValueText(Q("10 % der Flügellänge"));
            // Wide enough for its words and the arrows.
            m_Uebergang->setMinimumWidth(
                m_Uebergang->fontMetrics().horizontalAdvance(m_Uebergang->specialValueText()) + 48);
            form->addRow(Q("&Durchmesser (mm):"), m_Durchmesser);
            form->addRow(Q("&Länge ab der Nabe nach innen (mm):"), m_Laenge);
            form->addRow(Q("Ü&bergang in den Flügel (mm):"), m_Uebergang);
            layout->addWidget(m_Wurzel);
        }
        einstellungen.endGroup();
        auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        connect(knoepfe, &QDialogButtonBox::accepted, this, &QDialog::accept);
        connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
        layout->addWidget(knoepfe);
    }

    // The options chosen, into auftrag, and kept for the next export.
    void Uebernimm(Fertigungsauftrag& auftrag) const {
        QSettings einstellungen;
        einstellungen.beginGroup(Q(kGruppe));
        if (m_Schablonen != nullptr) {
            auftrag.m_Schablonen = m_Schablonen->isChecked();
            einstellungen.setValue(QStringLiteral("Schablonen"), auftrag.m_Schablonen);
        }
        if (m_Wurzel != nullptr) {
            // The measures are stored even when the group is unchecked, so they are back when the
            // stub is wanted again.
            einstellungen.setValue(QStringLiteral("Wurzel"), m_Wurzel->isChecked());
            einstellungen.setValue(QStringLiteral("Durchmesser"), m_Durchmesser->value());
            einstellungen.setValue(QStringLiteral("Laenge"), m_Laenge->value());
            einstellungen.setValue(QStringLiteral("Uebergang"), m_Uebergang->value());
            // When unchecked, the order's root stays as the caller set it; it is not reset here.
            if (m_Wurzel->isChecked()) {
                Wurzelmass w{m_Durchmesser->value(), m_Laenge->value(), std::nullopt};
                // A 0 leaves the transition empty instead of passing on a length of zero; 25 is
                // passed on as 25 mm.
                if (m_Uebergang->value() > 0) {
                    w.m_UebergangMm = m_Uebergang->value();
                }
                auftrag.m_Wurzel = w;
            }
        }
        einstellungen.endGroup();
    }

private:
    // Null unless the constructor made the widget for this format. The three measure fields exist
    // exactly when m_Wurzel does, so testing that one is enough.
    QCheckBox* m_Schablonen = nullptr;
    QGroupBox* m_Wurzel = nullptr;
    QDoubleSpinBox* m_Durchmesser = nullptr;
    QDoubleSpinBox* m_Laenge = nullptr;
    QDoubleSpinBox* m_Uebergang = nullptr;
};

} // namespace

bool FuehreExportoptionen(QWidget* eltern, Fertigungsauftrag& auftrag) {
    // The same two tests decide what the constructor builds, so a dialog without any option is
    // never shown. A format added to neither test is exported without a question.
    if (!HatSchablonen(auftrag.m_Format) && !HatWurzel(auftrag.m_Format)) {
        return true;
    }
    CExportoptionen dialog(eltern, auftrag.m_Format);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    // The dialog object outlives exec(), so its fields can still be read here.
    dialog.Uebernimm(auftrag);
    return true;
}
