#include "app/Druck.h"

#include "platform/Dateizugriff.h"
#include "platform/Meldung.h"
#include "platform/Rueckmeldung.h"
#include "platform/qt/QtDC.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QWidget>

namespace {

std::function<Ausgabeschutz()>& Schutzquelle() {
    static std::function<Ausgabeschutz()> schutz;
    return schutz;
}

int& Fehlschlaege() {
    static int anzahl = 0;
    return anzahl;
}

void MeldeDruckfehler(const QString& ziel, const std::string& grund) {
    ZeigeMeldung("Die Datei " + ziel.toStdString() + " kann nicht geschrieben werden." +
                     (grund.empty() ? "" : "\n" + grund),
                 Knoepfe::OK);
}

} // namespace

void SetzeDruckschutz(std::function<Ausgabeschutz()> schutz) {
    Schutzquelle() = std::move(schutz);
}

Ausgabeschutz Druckschutz() {
    return Schutzquelle() ? Schutzquelle()() : Ausgabeschutz{};
}

int FehlgeschlageneDruckdateien() {
    return Fehlschlaege();
}

CDruckerwahl::CDruckerwahl() : m_Drucker(QPrinter::HighResolution) {}

bool CDruckerwahl::Dialog(QWidget* eltern) {
    QPrintDialog dialog(&m_Drucker, eltern);
    // Every job is one page: there is no range to choose.
    dialog.setMinMax(1, 1);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    if (dialog.exec() != QDialog::Accepted) {
        return false;
    }
    m_Gewaehlt = true;
    m_Bestaetigt = true;
    return true;
}

bool CDruckerwahl::OhneDialog(QWidget* eltern) {
    if (m_Gewaehlt && m_Drucker.isValid()) {
        return true;
    }
    return Dialog(eltern);
}

void CDruckerwahl::Einrichtung(QWidget* eltern) {
    QPageSetupDialog dialog(&m_Drucker, eltern);
    dialog.exec();
}

bool CDruckerwahl::WaehleOhneDialog(const QString& drucker, QString& grund) {
    if (drucker.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) {
        m_Drucker.setOutputFormat(QPrinter::PdfFormat);
        SetzeDruckziel(m_Drucker, drucker);
        m_Gewaehlt = true;
        // Whether the file may be replaced is the protection's (--ueberschreiben) to say.
        m_Bestaetigt = true;
        return true;
    }
    const QPrinterInfo info =
        drucker.isEmpty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(drucker);
    if (info.isNull()) {
        grund = drucker.isEmpty()
                    ? QString::fromUtf8("Es ist kein Drucker eingerichtet.")
                    : QString::fromUtf8("Den Drucker „%1“ gibt es nicht.").arg(drucker);
        return false;
    }
    m_Drucker.setOutputFormat(QPrinter::NativeFormat);
    m_Drucker.setPrinterName(info.printerName());
    m_Gewaehlt = true;
    return true;
}

CDrucklauf::CDrucklauf(CDruckerwahl& wahl)
    : m_Drucker(wahl.Drucker()), m_EineDatei(m_Drucker.outputFormat() == QPrinter::PdfFormat),
      m_Bestaetigt(wahl.NimmBestaetigung()) {}

CDrucklauf::~CDrucklauf() {
    Ende();
}

bool CDrucklauf::DarfDateiSchreiben(const Ausgabeschutz& schutz) {
    const std::string ziel = m_Drucker.outputFileName().toStdString();
    if (!schutz.m_Ersetzen || m_Bestaetigt || PruefeSpeicherziel(ziel) != Speicherziel::Datei ||
        !Ausgabehindernis(ziel, schutz).empty()) {
        return true; // nothing to ask: the gate decides
    }
    return ZeigeMeldung("Die Datei " + ziel + " gibt es schon. Soll sie ersetzt werden?",
                        Knoepfe::JaNein) == Antwort::Ja;
}

CDC* CDrucklauf::NaechsteSeite() {
    BeendeSeite();
    if (m_Abgelehnt) {
        return nullptr;
    }
    if (m_EineDatei && m_Maler.isActive()) {
        if (!m_Drucker.newPage()) {
            return nullptr;
        }
    } else {
        if (m_EineDatei && !m_DateiOffen) {
            // A PDF file goes through the gate: checked first, then printed beside its target.
            std::string grund;
            const Ausgabeschutz schutz = Druckschutz();
            const QString ziel = m_Drucker.outputFileName();
            if (!DarfDateiSchreiben(schutz)) {
                m_Abgelehnt = true;
                return nullptr;
            }
            if (!m_Datei.Beginne(m_Drucker, schutz, grund)) {
                m_Fehlgeschlagen = true;
                ++Fehlschlaege();
                MeldeDruckfehler(ziel, grund);
                return nullptr;
            }
            m_DateiOffen = true;
        }
        if (!m_Maler.begin(&m_Drucker)) {
            return nullptr;
        }
    }
    m_Flaeche = std::make_unique<CQtDC>(m_Maler);
    return m_Flaeche.get();
}

void CDrucklauf::BeendeSeite() {
    m_Flaeche.reset();
    if (!m_EineDatei && m_Maler.isActive()) {
        m_Maler.end();
    }
}

bool CDrucklauf::Ende() {
    m_Flaeche.reset();
    const bool gemalt = !m_Maler.isActive() || m_Maler.end();
    if (m_DateiOffen) {
        m_DateiOffen = false;
        std::string grund;
        const bool gut = gemalt ? m_Datei.Beende(grund) : (m_Datei.Verwirf(), false);
        if (!gut) {
            m_Fehlgeschlagen = true;
            ++Fehlschlaege();
            MeldeDruckfehler(m_Drucker.outputFileName(), grund);
        } else {
            ZeigeRueckmeldung("Gedruckt in " +
                              VollerPfad(m_Drucker.outputFileName().toStdString()));
        }
    }
    return !m_Fehlgeschlagen;
}
