#include "app/Profilimportdialog.h"

#include "app/Dialogaufbau.h"
#include "app/Profilvorschau.h"
#include "platform/Dateizugriff.h"
#include "platform/Feldtext.h"
#include "platform/Meldung.h"
#include "platform/Textdatei.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <filesystem>
#include <functional>
#include <utility>

namespace {

constexpr const char* kKoordinatenfilter = "Koordinaten (*.dat *.txt);;Alle Dateien (*)";
constexpr const char* kPolarfilter = "Polaren (*.txt *.pol *.dat);;Alle Dateien (*)";
constexpr const char* kProfilfilter = "Profildaten (*.pro)";
constexpr int kMinPunkte = 10;
constexpr int kMaxPunkte = 500;

// A line edit with a "…" button beside it that runs waehle.
QWidget* MitWahlknopf(QWidget* eltern, QLineEdit* feld, const char* tipp,
                      std::function<void()> waehle) {
    auto* zeile = new QWidget(eltern);
    auto* layout = new QHBoxLayout(zeile);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(feld, 1);
    auto* knopf = new QPushButton(QStringLiteral("…"), zeile);
    knopf->setAutoDefault(false);
    knopf->setToolTip(Q(tipp));
    QObject::connect(knopf, &QPushButton::clicked, zeile, std::move(waehle));
    layout->addWidget(knopf);
    return zeile;
}

} // namespace

CProfilimport::CProfilimport(std::string ordner, QWidget* eltern)
    : QDialog(eltern), m_Ordner(std::move(ordner)) {
    Baue();
}

void CProfilimport::Baue() {
    setWindowTitle(QStringLiteral("Profil importieren"));
    auto* layout = new QVBoxLayout(this);
    auto* formular = new QFormLayout;
    m_Koordinaten = new QLineEdit(this);
    m_Koordinaten->setObjectName(QStringLiteral("Koordinaten"));
    m_Polaren = new QLineEdit(this);
    m_Polaren->setObjectName(QStringLiteral("Polaren"));
    m_Polaren->setPlaceholderText(QStringLiteral("keine: nur die Kontur"));
    m_Re = new QLineEdit(this);
    m_Re->setObjectName(QStringLiteral("Reynoldszahl"));
    m_Re->setPlaceholderText(QStringLiteral("die einzige der Dateien"));
    m_Punkte = new QSpinBox(this);
    m_Punkte->setObjectName(QStringLiteral("Punkte"));
    m_Punkte->setRange(kMinPunkte, kMaxPunkte);
    m_Punkte->setValue(Importauftrag{}.m_PunkteJeSeite);
    m_Ziel = new QLineEdit(this);
    m_Ziel->setObjectName(QStringLiteral("Ziel"));
    formular->addRow(QStringLiteral("Koordinatendatei:"),
                     MitWahlknopf(this, m_Koordinaten, "Koordinatendatei wählen",
                                  [this] { WaehleKoordinaten(); }));
    formular->addRow(
        QStringLiteral("Polardateien:"),
        MitWahlknopf(this, m_Polaren, "Polardateien wählen", [this] { WaehlePolaren(); }));
    formular->addRow(QStringLiteral("Reynoldszahl:"), m_Re);
    formular->addRow(QStringLiteral("Punkte je Seite:"), m_Punkte);
    formular->addRow(QStringLiteral("Profildatei:"),
                     MitWahlknopf(this, m_Ziel, "Profildatei wählen", [this] { WaehleZiel(); }));
    layout->addLayout(formular);

    auto* vorschauknopf = new QPushButton(QStringLiteral("Vorschau"), this);
    vorschauknopf->setObjectName(QStringLiteral("Vorschauknopf"));
    vorschauknopf->setAutoDefault(false);
    connect(vorschauknopf, &QPushButton::clicked, this, [this] { ZeigeVorschau(); });
    layout->addWidget(vorschauknopf, 0, Qt::AlignLeft);
    m_Vorschau = new CProfilvorschau(this);
    layout->addWidget(m_Vorschau, 1);
    m_Hinweis = new QLabel(this);
    m_Hinweis->setWordWrap(true);
    layout->addWidget(m_Hinweis);

    auto* knoepfe = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    knoepfe->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("Abbrechen"));
    connect(knoepfe, &QDialogButtonBox::accepted, this, &CProfilimport::accept);
    connect(knoepfe, &QDialogButtonBox::rejected, this, &CProfilimport::reject);
    layout->addWidget(knoepfe);
}

std::string CProfilimport::Pfad(const QString& name) const {
    const std::filesystem::path pfad(name.trimmed().toStdString());
    if (pfad.empty() || pfad.is_absolute() || m_Ordner.empty()) {
        return pfad.string();
    }
    return (std::filesystem::path(m_Ordner) / pfad).string();
}

std::string CProfilimport::Importiere(Importergebnis& ergebnis, Ausgabeschutz* schutz) const {
    Importauftrag auftrag;
    auftrag.m_Koordinatendatei = Pfad(m_Koordinaten->text());
    if (auftrag.m_Koordinatendatei.empty()) {
        return "Die Koordinatendatei fehlt.";
    }
    std::string grund;
    if (!LeseTextdatei(auftrag.m_Koordinatendatei, auftrag.m_Koordinaten, grund)) {
        return grund;
    }
    for (const QString& name : m_Polaren->text().split(u';', Qt::SkipEmptyParts)) {
        if (name.trimmed().isEmpty()) {
            continue;
        }
        std::string text;
        if (!LeseTextdatei(Pfad(name), text, grund)) {
            return grund;
        }
        auftrag.m_Polaren.emplace_back(Pfad(name), std::move(text));
    }
    const QString re = m_Re->text().trimmed();
    if (!re.isEmpty()) {
        const std::optional<float> wert = ZahlAusFeldtext(re.toStdString());
        if (!wert || !(*wert > 0)) {
            return "Die Reynoldszahl muss eine positive Zahl sein.";
        }
        auftrag.m_Re = *wert;
    }
    auftrag.m_PunkteJeSeite = m_Punkte->value();
    if (schutz != nullptr) {
        *schutz = SchutzDerEingaben(auftrag, true);
    }
    return ImportiereProfil(auftrag, ergebnis);
}

bool CProfilimport::ZeigeVorschau() {
    Importergebnis ergebnis;
    const std::string grund = Importiere(ergebnis);
    if (!grund.empty()) {
        m_Vorschau->Leere();
        m_Hinweis->setText(QStringLiteral("Keine Vorschau: ") + QString::fromStdString(grund));
        return false;
    }
    m_Vorschau->Zeige(ergebnis.m_Kontur, ergebnis.m_Polare);
    std::string hinweise;
    for (const std::string& h : ergebnis.m_Hinweise) {
        hinweise += (hinweise.empty() ? "" : "\n") + h + ".";
    }
    m_Hinweis->setText(QString::fromStdString(hinweise));
    return true;
}

void CProfilimport::accept() {
    std::string ziel = Pfad(m_Ziel->text());
    if (ziel.empty()) {
        ZeigeMeldung("Der Name der Profildatei fehlt.");
        m_Ziel->setFocus(Qt::OtherFocusReason);
        return;
    }
    if (std::filesystem::path(ziel).extension().empty()) {
        ziel += ".pro";
    }
    Importergebnis ergebnis;
    Ausgabeschutz schutz;
    std::string grund = Importiere(ergebnis, &schutz);
    if (!grund.empty()) {
        ZeigeVorschau();
        ZeigeMeldung(grund);
        return;
    }
    m_Vorschau->Zeige(ergebnis.m_Kontur, ergebnis.m_Polare);
    const Speicherziel art = PruefeSpeicherziel(ziel);
    if (art != Speicherziel::Frei && art != Speicherziel::Datei) {
        ZeigeMeldung(ziel + ": dort kann keine Profildatei geschrieben werden.");
        return;
    }
    if (const std::string hindernis = Ausgabehindernis(ziel, schutz); !hindernis.empty()) {
        ZeigeMeldung(ziel + ": " + hindernis);
        return;
    }
    if (art == Speicherziel::Datei &&
        ZeigeMeldung("Die Datei " + ziel + " gibt es schon. Soll sie ersetzt werden?",
                     Knoepfe::JaNein) != Antwort::Ja) {
        return;
    }
    if (!SchreibeAusgabe(ziel, schutz, ergebnis.m_Profiltext, grund)) {
        ZeigeMeldung(ziel + ": " + (grund.empty() ? "kann nicht geschrieben werden" : grund));
        return;
    }
    m_Geschrieben = ziel;
    QDialog::accept();
}

void CProfilimport::WaehleKoordinaten() {
    const QString pfad =
        QFileDialog::getOpenFileName(this, QStringLiteral("Koordinatendatei wählen"),
                                     QString::fromStdString(m_Ordner), Q(kKoordinatenfilter));
    if (pfad.isEmpty()) {
        return;
    }
    m_Koordinaten->setText(pfad);
    if (m_Ziel->text().trimmed().isEmpty()) {
        const std::filesystem::path p(pfad.toStdString());
        m_Ziel->setText(QString::fromStdString((p.parent_path() / p.stem()).string() + ".pro"));
    }
}

void CProfilimport::WaehlePolaren() {
    const QStringList pfade =
        QFileDialog::getOpenFileNames(this, QStringLiteral("Polardateien wählen"),
                                      QString::fromStdString(m_Ordner), Q(kPolarfilter));
    if (!pfade.isEmpty()) {
        m_Polaren->setText(pfade.join(u';'));
    }
}

void CProfilimport::WaehleZiel() {
    const QString pfad =
        QFileDialog::getSaveFileName(this, QStringLiteral("Profildatei wählen"),
                                     QString::fromStdString(m_Ordner), Q(kProfilfilter), nullptr,
                                     QFileDialog::DontConfirmOverwrite); // OK asks
    if (!pfad.isEmpty()) {
        m_Ziel->setText(pfad);
    }
}
