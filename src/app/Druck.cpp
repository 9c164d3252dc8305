#include "app/Druck.h"

#include "platform/qt/QtDC.h"

#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QWidget>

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
        m_Drucker.setOutputFileName(drucker);
        m_Gewaehlt = true;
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

CDrucklauf::CDrucklauf(QPrinter& drucker)
    : m_Drucker(drucker), m_EineDatei(drucker.outputFormat() == QPrinter::PdfFormat) {}

CDrucklauf::~CDrucklauf() {
    Ende();
}

CDC* CDrucklauf::NaechsteSeite() {
    BeendeSeite();
    if (m_EineDatei && m_Maler.isActive()) {
        if (!m_Drucker.newPage()) {
            return nullptr;
        }
    } else if (!m_Maler.begin(&m_Drucker)) {
        return nullptr;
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

void CDrucklauf::Ende() {
    m_Flaeche.reset();
    if (m_Maler.isActive()) {
        m_Maler.end();
    }
}
