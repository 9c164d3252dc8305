#pragma once

// A document window inside the main window: one view on a design, maximised when it opens.
// Several windows may show the same design; the save question comes when its last one closes.

#include <QMdiSubWindow>

class CDokumentvorlage;
class CRuvekDoc;
class CRuvekView;

class CChildFrame : public QMdiSubWindow {
    Q_OBJECT
public:
    CChildFrame(CDokumentvorlage& vorlage, CRuvekDoc& dokument, CRuvekView* ansicht);
    ~CChildFrame() override;

    CRuvekDoc& Dokument() const { return m_Dokument; }
    CRuvekView& Ansicht() const { return *m_Ansicht; }
    // False while the window is being destroyed (its view is gone already).
    bool HatAnsicht() const { return m_Ansicht != nullptr; }

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    CDokumentvorlage& m_Vorlage;
    CRuvekDoc& m_Dokument;
    CRuvekView* m_Ansicht;
};
