#pragma once

// A minimal main window hosting one document window: the file commands, the view's commands in
// their menus, and the save question on close.

#include <QMainWindow>

#include <memory>

class CDruckerwahl;
class CRuvekDoc;
class CRuvekView;
struct Programmlauf;

class CDokumentfenster : public QMainWindow {
    Q_OBJECT
public:
    CDokumentfenster(Programmlauf& lauf, CDruckerwahl& drucker, QWidget* eltern = nullptr);
    ~CDokumentfenster() override;

    CRuvekDoc& Dokument() { return *m_Dokument; }
    CRuvekView& Ansicht() { return *m_Ansicht; }
    // Opens a design file into the window; false after the document's own message.
    bool Oeffne(const QString& pfad);
    // Asks whether to save a modified design; false when closing must not go on.
    bool DarfSchliessen();

protected:
    void closeEvent(QCloseEvent* ereignis) override;

private:
    void ErzeugeMenues();
    void Aktualisiere();
    void OnOeffnen();
    bool OnSpeichern();
    bool OnSpeichernUnter();

    std::unique_ptr<CRuvekDoc> m_Dokument;
    CRuvekView* m_Ansicht;
    int m_Verbindung;
};
