#include "app/ChildFrame.h"

#include "app/Dokumentvorlage.h"
#include "app/RuvekView.h"

#include <QCloseEvent>

CChildFrame::CChildFrame(CDokumentvorlage& vorlage, CRuvekDoc& dokument, CRuvekView* ansicht)
    : m_Vorlage(vorlage), m_Dokument(dokument), m_Ansicht(ansicht) {
    setAttribute(Qt::WA_DeleteOnClose);
    setWidget(ansicht);
}

CChildFrame::~CChildFrame() {
    // The view borrows the design: it goes first, then the template may let the design go.
    delete m_Ansicht;
    m_Ansicht = nullptr;
    m_Vorlage.FensterWeg(this);
}

void CChildFrame::closeEvent(QCloseEvent* ereignis) {
    if (m_Vorlage.DarfSchliessen(*this)) {
        QMdiSubWindow::closeEvent(ereignis);
    } else {
        ereignis->ignore();
    }
}
