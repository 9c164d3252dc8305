/*
 * Asks for the material and load assumptions of a strength calculation and keeps them in the
 * settings between runs. The values are held in pascals, while the fields show MPa and GPa, so
 * each crossing between the two converts. The dialog and the loader build their values the same
 * way: a preset is looked up by name, the user's own material is made from its three numbers, and
 * PruefeFestigkeitsvorgaben judges the whole. The dialog itself stores nothing; saving is a
 * separate call.
 */
#include "app/Festigkeitsdialog.h"

#include "platform/Meldung.h"

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QSettings>
#include <QVBoxLayout>

namespace {

QString Q(const char* text) {
    return QString::fromUtf8(text);
}

const char* const kGruppe = "Festigkeit";
// Pascals per unit shown: 60e6 Pa appears as 60 MPa, 11e9 Pa as 11 GPa. EigenerWerkstoff is given
// the shown units, so the fields go to it undivided but stored values must be divided first.
constexpr double kMpa = 1e6;
constexpr double kGpa = 1e9;

// The limits are in the unit the field shows. Range and decimals precede the value, which would
// otherwise be clamped or rounded by Qt's defaults.
QDoubleSpinBox* Zahlfeld(const char* name, double von, double bis, int stellen, double wert) {
    auto* feld = new QDoubleSpinBox;
    feld->setObjectName(QString::fromUtf8(name));
    feld->setRange(von, bis);
    feld->setDecimals(stellen);
    feld->setValue(wert);
    return feld;
}

class CFestigkeitDlg : public QDialog {
public:
    CFestigkeitDlg(QWidget* eltern, const Festigkeitsvorgaben& v) : QDialog(eltern) {
        setObjectName(QStringLiteral("CFestigkeitDlg"));
        setWindowTitle(Q("Festigkeit"));
        auto* form = new QFormLayout;
        m_Werkstoff = new QComboBox;
        m_Werkstoff->setObjectName(QStringLiteral("Werkstoff"));
        // Each entry shows the material's text and carries its name as data; the name is what gets
        // looked up and stored.
        for (const Werkstoff& w : Werkstoffe()) {
            m_Werkstoff->addItem(QString::fromStdString(w.m_Text),
                                 QString::fromStdString(w.m_Name));
        }
        // This key is compared literally when the dialog is read and when the settings are loaded,
        // so all three places must change together.
        m_Werkstoff->addItem(Q("eigene Werte"), QStringLiteral("eigen"));
        const int stelle = m_Werkstoff->findData(QString::fromStdString(v.m_Werkstoff.m_Name));
        // A name that is not in the list selects the last entry, the user's own values. With three
        // presets that is index 3, so the own entry has to stay last.
        m_Werkstoff->setCurrentIndex(stelle >= 0 ? stelle : m_Werkstoff->count() - 1);
        form->addRow(Q("&Werkstoff:"), m_Werkstoff);
        const Werkstoff& w = v.m_Werkstoff;
        m_Dichte = Zahlfeld("Dichte", kKleinsteDichte, kGroessteDichte, 0, w.m_Dichte);
        m_Festigkeit = Zahlfeld("Festigkeit", kKleinsteFestigkeit, kGroessteFestigkeit, 1,
                                w.m_Festigkeit / kMpa);
        m_EModul = Zahlfeld("EModul", kKleinsterEModul, kGroessterEModul, 2, w.m_EModul / kGpa);
        form->addRow(Q("&Dichte (kg/m³):"), m_Dichte);
        form->addRow(Q("Biege&festigkeit (MPa):"), m_Festigkeit);
        form->addRow(Q("&E-Modul (GPa):"), m_EModul);
        m_Sturm = Zahlfeld("Sturm", 1, kGroessterWind, 1, v.m_Sturmwind);
        form->addRow(Q("&Sturm im Stillstand (m/s):"), m_Sturm);
        m_Durchgang = Zahlfeld("Durchgang", 0, kGroessterWind, 1, v.m_Durchgangswind);
        // Shown in place of the number at the minimum, 0. The 0 itself is passed on unchanged in
        // m_Durchgangswind.
        m_Durchgang->setSpecialValueText(Q("1,5 × Auslegungswind"));
        form->addRow(Q("D&urchgehen bei (m/s):"), m_Durchgang);
        m_Lastfaktor = Zahlfeld("Lastfaktor", 1, kGroessterLastfaktor, 2, v.m_Lastfaktor);
        form->addRow(Q("&Lastfaktor:"), m_Lastfaktor);
        // Connected only after the list is filled and the index set: Uebernimm uses the three
        // material fields, which do not exist while the list is being filled. The direct call that
        // follows brings them into line with the initial entry.
        connect(m_Werkstoff, &QComboBox::currentIndexChanged, this, [this] { Uebernimm(); });
        Uebernimm();
        auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        // OK leads to the check instead of straight to accept(), so refused values leave the
        // dialog open for correction.
        connect(knoepfe, &QDialogButtonBox::accepted, this, [this] { Pruefe(); });
        connect(knoepfe, &QDialogButtonBox::rejected, this, &QDialog::reject);
        auto* aussen = new QVBoxLayout(this);
        aussen->addLayout(form);
        aussen->addWidget(knoepfe);
        m_Werkstoff->setFocus();
    }

    // Builds the values from the fields, or returns nothing with the reason in grund. Used twice:
    // by Pruefe to decide whether the dialog may close, and afterwards to fetch the result.
    std::optional<Festigkeitsvorgaben> Vorgaben(std::string& grund) const {
        Festigkeitsvorgaben v;
        const std::string name = m_Werkstoff->currentData().toString().toStdString();
        // A preset comes from its table entry and not from the fields, so the rounding of the
        // display does not reach it. An own material has just the digits shown: an E modulus of
        // 11.234 GPa becomes 11.23.
        std::optional<Werkstoff> w =
            name == "eigen" ? EigenerWerkstoff(m_Dichte->value(), m_Festigkeit->value(),
                                               m_EModul->value(), grund)
                            : WerkstoffAus(name);
        if (!w) {
            return std::nullopt;
        }
        v.m_Werkstoff = *w;
        v.m_Sturmwind = m_Sturm->value();
        v.m_Durchgangswind = m_Durchgang->value();
        v.m_Lastfaktor = m_Lastfaktor->value();
        // An empty text means accepted.
        grund = PruefeFestigkeitsvorgaben(v);
        if (!grund.empty()) {
            return std::nullopt;
        }
        return v;
    }

private:
    // A preset shows its values, which only the user's own material lets one edit.
    void Uebernimm() {
        const std::string name = m_Werkstoff->currentData().toString().toStdString();
        // No result means the user's own material: the fields are unlocked and keep their numbers,
        // so the preset selected before serves as a starting point.
        const std::optional<Werkstoff> w = WerkstoffAus(name);
        for (QDoubleSpinBox* feld : {m_Dichte, m_Festigkeit, m_EModul}) {
            feld->setEnabled(!w);
        }
        if (w) {
            m_Dichte->setValue(w->m_Dichte);
            m_Festigkeit->setValue(w->m_Festigkeit / kMpa);
            m_EModul->setValue(w->m_EModul / kGpa);
        }
    }

    void Pruefe() {
        std::string grund;
        if (!Vorgaben(grund)) {
            ZeigeMeldung(grund, Knoepfe::OK);
            return;
        }
        accept();
    }

    // These pointers have no initial value; the constructor must set them before the first call of
    // Uebernimm.
    QComboBox* m_Werkstoff;
    QDoubleSpinBox* m_Dichte;
    QDoubleSpinBox* m_Festigkeit;
    QDoubleSpinBox* m_EModul;
    QDoubleSpinBox* m_Sturm;
    QDoubleSpinBox* m_Durchgang;
    QDoubleSpinBox* m_Lastfaktor;
};

} // namespace

std::optional<Festigkeitsvorgaben> FuehreFestigkeitsDialog(QWidget* eltern,
                                                           const Festigkeitsvorgaben& vorher) {
    CFestigkeitDlg dialog(eltern, vorher);
    if (dialog.exec() != QDialog::Accepted) {
        return std::nullopt;
    }
    std::string grund;
    // The fields have not changed since Pruefe accepted them, so this builds the same values again
    // and the reason is not needed.
    return dialog.Vorgaben(grund);
}

Festigkeitsvorgaben LadeFestigkeitsvorgaben() {
    Festigkeitsvorgaben v = StandardFestigkeitsvorgaben();
    QSettings einstellungen;
    einstellungen.beginGroup(Q(kGruppe));
    const std::string name =
        einstellungen.value(QStringLiteral("Werkstoff")).toString().toStdString();
    // Falls back to vorgabe when the key is missing or its text is not a number. It reads within
    // the open group, so each call must come before endGroup.
    const auto zahl = [&einstellungen](const char* schluessel, double vorgabe) {
        bool gut = false;
        const double w = einstellungen.value(QString::fromUtf8(schluessel)).toDouble(&gut);
        return gut ? w : vorgabe;
    };
    std::string grund;
    // Only an own material needs its stored numbers, which are in pascals: 60000000 becomes 60
    // MPa. A missing number counts as 0 and is left to EigenerWerkstoff to judge.
    std::optional<Werkstoff> w =
        name == "eigen" ? EigenerWerkstoff(zahl("Dichte", 0), zahl("Festigkeit", 0) / kMpa,
                                           zahl("EModul", 0) / kGpa, grund)
                        : WerkstoffAus(name);
    Festigkeitsvorgaben gelesen = v;
    // Without a usable material the standard one stays, while the stored wind speeds and load
    // factor are still read.
    if (w) {
        gelesen.m_Werkstoff = *w;
    }
    gelesen.m_Sturmwind = zahl("Sturm", v.m_Sturmwind);
    gelesen.m_Durchgangswind = zahl("Durchgang", v.m_Durchgangswind);
    gelesen.m_Lastfaktor = zahl("Lastfaktor", v.m_Lastfaktor);
    einstellungen.endGroup();
    // Settings edited by hand into values the check refuses are not taken.
    return PruefeFestigkeitsvorgaben(gelesen).empty() ? gelesen : v;
}

// Writes the keys LadeFestigkeitsvorgaben reads, strength and E modulus in pascals and not in the
// dialog's units. The three material numbers are written for a preset too, but loading then goes
// by the name alone.
void SpeichereFestigkeitsvorgaben(const Festigkeitsvorgaben& v) {
    QSettings einstellungen;
    einstellungen.beginGroup(Q(kGruppe));
    einstellungen.setValue(QStringLiteral("Werkstoff"),
                           QString::fromStdString(v.m_Werkstoff.m_Name));
    einstellungen.setValue(QStringLiteral("Dichte"), v.m_Werkstoff.m_Dichte);
    einstellungen.setValue(QStringLiteral("Festigkeit"), v.m_Werkstoff.m_Festigkeit);
    einstellungen.setValue(QStringLiteral("EModul"), v.m_Werkstoff.m_EModul);
    einstellungen.setValue(QStringLiteral("Sturm"), v.m_Sturmwind);
    einstellungen.setValue(QStringLiteral("Durchgang"), v.m_Durchgangswind);
    einstellungen.setValue(QStringLiteral("Lastfaktor"), v.m_Lastfaktor);
    einstellungen.endGroup();
}
