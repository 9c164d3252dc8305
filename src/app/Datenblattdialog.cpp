#include "app/Datenblattdialog.h"

#include "doc/Profilwahl.h"
#include "engine/Auslegungspunkt.h"
#include "engine/ProfilSpeicher.h"
#include "platform/Feldtext.h"
#include "platform/Meldung.h"
#include "platform/Rueckmeldung.h"

#include <QButtonGroup>
#include <QFileDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

namespace {

struct Zeile {
    const char* text; // label at x 15
    int textY;
    int feld; // edit at x 125
    int feldY;
};

// The labels and edit fields of the left column, top to bottom, in their tab order.
constexpr Zeile kZeilen[] = {
    {"Leistung (Watt):", 8, kFeldLeistung, 5},
    {"Anzahl der Flügel (-):", 20, kFeldAnzahlFluegel, 17},
    {"Schnellaufzahl (-):", 32, kFeldSchnellaufzahl, 29},
    {"Windgeschwindigkeit (m/sec):", 44, kFeldWindgeschwindigkeit, 41},
    {"Gesamtwirkungsgrad (-):", 56, kFeldWirkungsgrad, 53},
    {"Anstellwinkel (Grad):", 68, kFeldAnstellwinkel, 65},
    {"Auftriebsbeiwert(-):", 80, kFeldAuftriebsbeiwert, 77},
    {"Gleitzahl (-):", 92, kFeldGleitzahl, 89},
    {"Durchmesser der Nabe (d/D):", 104, kFeldNabe, 101},
    {"Variation Methode3 (1) (r/R):", 116, kFeldVariationM3a, 113},
    {"Variation Methode3 (2) (r/R):", 128, kFeldVariationM3b, 126},
    {"Dateiname der Profilkoordinaten:", 140, kFeldProfilDatei, 139},
};

constexpr const char* kMethoden[kMethodenknoepfe] = {
    "Flügel nicht vereinfachen",          "Flügel vereinfachen nach Methode 1",
    "Flügel vereinfachen nach Methode 2", "Flügel vereinfachen nach Methode 3",
    "Flügel vereinfachen nach Methode 4", "Flügel vereinfachen nach Methode 5",
};

constexpr const char* kProfilfilter = "Profildaten (*.pro)";
constexpr const char* kProfilwahl = "Profildatei wählen";
constexpr const char* kAusPolareTipp =
    "Auftriebsbeiwert und Gleitzahl beim Anstellwinkel aus der Polare der Profildatei; ohne "
    "Anstellwinkel der Winkel der besten Gleitzahl";

} // namespace

CDatenblatt::CDatenblatt(DatenblattWerte werte, std::string entwurfsordner, QWidget* eltern)
    : QDialog(eltern), m_Werte(std::move(werte)), m_Entwurfsordner(std::move(entwurfsordner)) {
    Baue();
    m_Felder.Fuelle(m_Werte, TauscheDatenblatt);
    if (QAbstractButton* knopf = m_Methoden->button(m_Werte.m_Vereinfachung)) {
        knopf->setChecked(true);
    }
    ZeigeMethode(m_Werte.m_Vereinfachung);
    // The entries begin at the power, not at the OK button first in the tab order.
    ZeigeFeld(kFeldLeistung);
}

void CDatenblatt::Baue() {
    CDialogaufbau aufbau(*this, "Datenblatt", 337, 167);
    aufbau.OKUndAbbrechen("Cancel", 185, 243, 139);
    for (const Zeile& z : kZeilen) {
        aufbau.Text(z.text, 15, z.textY);
    }
    for (const Zeile& z : kZeilen) {
        m_Felder.Fuege(z.feld, aufbau.Eingabe(z.feld, 125, z.feldY, 40, 12));
        m_Felder.Benenne(z.feld, z.text);
    }
    // Beside the file name: choosing the profile file instead of typing its name.
    QPushButton* waehlen = aufbau.Knopf(0, "…", 167, 139, 14, 12);
    waehlen->setObjectName(QStringLiteral("Profilwahl"));
    waehlen->setAutoDefault(false);
    waehlen->setToolTip(Q(kProfilwahl));
    connect(waehlen, &QPushButton::clicked, this, [this] { WaehleProfil(); });
    // Below the file name: lift coefficient and glide ratio from the profile's own polar.
    QPushButton* polare = aufbau.Knopf(0, "Aus Polare", 125, 153, 40, 12);
    polare->setObjectName(QStringLiteral("AusPolare"));
    polare->setAutoDefault(false);
    polare->setToolTip(Q(kAusPolareTipp));
    connect(polare, &QPushButton::clicked, this, [this] { AusPolare(); });

    aufbau.Rahmen("Flügelvereinfachungen", 180, 5, 140, 80);
    m_Methoden = new QButtonGroup(this);
    for (int i = 0; i < kMethodenknoepfe; ++i) {
        m_Methoden->addButton(aufbau.Auswahl(kErsterMethodenknopf + i, kMethoden[i], 185,
                                             16 + 11 * i, i == 0 ? 95 : 132, 10),
                              i);
    }
    connect(m_Methoden, &QButtonGroup::idToggled, this, [this](int id, bool gewaehlt) {
        if (gewaehlt) {
            ZeigeMethode(id);
        }
    });

    aufbau.Rahmen("Linearisierungen", 180, 89, 140, 40);
    aufbau.Text("Einbauwinkel (r/R):", 183, 100);
    aufbau.Text("Flügelbreite (r/R):", 183, 113);
    m_Felder.Fuege(kFeldEinbauwinkelLin, aufbau.Eingabe(kFeldEinbauwinkelLin, 250, 98, 40, 12));
    m_Felder.Fuege(kFeldFluegelbreiteLin, aufbau.Eingabe(kFeldFluegelbreiteLin, 250, 111, 40, 12));
    m_Felder.Benenne(kFeldEinbauwinkelLin, "Einbauwinkel (r/R):");
    m_Felder.Benenne(kFeldFluegelbreiteLin, "Flügelbreite (r/R):");
}

void CDatenblatt::ZeigeFeld(int feld) {
    if (QLineEdit* f = Feld(feld)) {
        f->setFocus(Qt::OtherFocusReason);
        f->selectAll();
    }
}

void CDatenblatt::ZeigeMethode(int vereinfachung) {
    const bool aktiv = VariationAktiv(vereinfachung);
    Feld(kFeldVariationM3a)->setEnabled(aktiv);
    Feld(kFeldVariationM3b)->setEnabled(aktiv);
}

void CDatenblatt::WaehleProfil() {
    const QString pfad = QFileDialog::getOpenFileName(
        this, Q(kProfilwahl), QString::fromStdString(m_Entwurfsordner), Q(kProfilfilter));
    if (pfad.isEmpty()) {
        return;
    }
    const std::optional<std::string> profil =
        ProfilnameAusWahl(pfad.toStdString(), m_Entwurfsordner);
    if (!profil) {
        return;
    }
    QLineEdit* name = Feld(kFeldProfilDatei);
    name->setText(QString::fromStdString(*profil));
    name->setFocus(Qt::OtherFocusReason);
}

void CDatenblatt::AusPolare() {
    const std::string name = Feld(kFeldProfilDatei)->text().trimmed().toStdString();
    QLineEdit* winkelfeld = Feld(kFeldAnstellwinkel);
    const std::string winkeltext = winkelfeld->text().trimmed().toStdString();
    const std::optional<float> winkel =
        winkeltext.empty() ? std::nullopt : ZahlAusFeldtext(winkeltext);
    if (!winkeltext.empty() && !winkel) {
        ZeigeMeldung("Der Anstellwinkel ist keine Zahl.");
        winkelfeld->setFocus(Qt::OtherFocusReason);
        return;
    }
    ProfilSpeicher speicher;
    const ProfilDaten profil = speicher.LeseProfil(name, m_Entwurfsordner);
    if (profil.m_Ersatzprofil != 0) {
        return; // the reader has said why
    }
    const std::optional<double> alpha = winkel ? std::optional<double>(*winkel) : std::nullopt;
    Auslegungspunkt punkt;
    if (const std::string grund = AuslegungspunktFuer(profil, alpha, punkt); !grund.empty()) {
        ZeigeMeldung(name + ": " + grund);
        return;
    }
    if (SuchtBesteGleitzahl(alpha)) {
        winkelfeld->setText(QString::fromStdString(FeldtextZahl(VerengeAufFloat(punkt.m_Alpha))));
    }
    Feld(kFeldAuftriebsbeiwert)
        ->setText(QString::fromStdString(FeldtextZahl(VerengeAufFloat(punkt.m_Ca))));
    Feld(kFeldGleitzahl)
        ->setText(QString::fromStdString(FeldtextZahl(VerengeAufFloat(punkt.m_Gleitzahl))));
    ZeigeRueckmeldung("Aus der Polare von " + VollerPfad(ProfilPfad(name, m_Entwurfsordner)) +
                      ": Anstellwinkel " + Feld(kFeldAnstellwinkel)->text().toStdString() +
                      "°, Auftriebsbeiwert " + Feld(kFeldAuftriebsbeiwert)->text().toStdString() +
                      ", Gleitzahl " + Feld(kFeldGleitzahl)->text().toStdString() + " eingetragen");
}

void CDatenblatt::accept() {
    DatenblattWerte neu = m_Werte;
    if (!m_Felder.Lies(neu, TauscheDatenblatt)) {
        return;
    }
    neu.m_Vereinfachung = m_Methoden->checkedId();
    m_Werte = neu;
    QDialog::accept();
}
