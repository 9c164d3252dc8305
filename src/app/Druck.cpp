#include "app/Druck.h"

#include "platform/qt/QtDC.h"

#include <QPrintDialog>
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
