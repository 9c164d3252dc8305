#pragma once

// The document template: it makes the designs and their windows (a CRuvekDoc, shown by a
// CRuvekView in a CChildFrame), owns the open designs, and keeps their windows' titles.
// A design lives as long as one of its windows does.

#include "ertrag/Generatorwahl.h"
#include "festigkeit/Werkstoff.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class CChildFrame;
class CRuvekView;
class CDruckerwahl;
class CRuvekDoc;
class QMdiArea;
class QWidget;
struct Programmlauf;

class CDokumentvorlage : public QObject {
    Q_OBJECT
public:
    CDokumentvorlage(Programmlauf& lauf, CDruckerwahl& drucker, QMdiArea& flaeche);
    ~CDokumentvorlage() override;

    // "Neu": a new design with the defaults, in a new window.
    CChildFrame* DateiNeu();
    // Opens a design file in a new window, or brings the window of a design already open from
    // that file to the front. nullptr when it cannot be opened (the document said why).
    CChildFrame* DateiOeffnen(const QString& pfad);
    // "Neues Fenster": another window on the design of fenster.
    CChildFrame* NeuesFenster(const CChildFrame& fenster);

    // "Speichern" and "Speichern unter": false when the design was not saved (cancelled or
    // failed: it stays modified).
    bool Speichern(CRuvekDoc& dokument, QWidget* eltern);
    bool SpeichernUnter(CRuvekDoc& dokument, QWidget* eltern);

    // Before a window closes: when it is the last one of a modified design, asks whether to
    // save (Ja/Nein/Abbrechen); false when the window must stay.
    bool DarfSchliessen(const CChildFrame& fenster);
    // Before the program ends: the save question for every modified design; false when one
    // answer keeps the program open.
    bool SpeichereAlleGeaenderten(QWidget* eltern);
    // "Schließen": the save question once, then every window of the design closes. False when
    // the design stays open.
    bool SchliesseDokument(CRuvekDoc& dokument);
    // Closes every window without asking (after SpeichereAlleGeaenderten).
    void SchliesseAlle();

    int Dokumentanzahl() const { return static_cast<int>(m_Dokumente.size()); }
    std::vector<CRuvekDoc*> Dokumente() const;
    std::vector<CChildFrame*> Fenster(const CRuvekDoc& dokument) const;

    // Called by a window as it goes.
    void FensterWeg(CChildFrame* fenster);
    // Repaints every window of every design.
    void ZeichneAlleNeu();
    // The generator every window matches its rotor with, kept in the program's settings.
    void SetzeGenerator(const std::optional<Generatorwahl>& generator);
    // The strength check's settings of every window, kept in the program's settings.
    void SetzeFestigkeit(const Festigkeitsvorgaben& vorgaben);

signals:
    // A design was opened or closed.
    void DokumenteGeaendert();
    // A title or the modified state of a design changed.
    void TitelGeaendert();

private:
    struct Eintrag;

    CChildFrame* ErzeugeFenster(Eintrag& eintrag);
    void FuerJedeAnsicht(const std::function<void(CRuvekView&)>& tue) const;
    Eintrag* Suche(const CRuvekDoc& dokument) const;
    Eintrag& NeuerEintrag();
    void Entferne(Eintrag* eintrag);
    bool FrageSpeichern(CRuvekDoc& dokument, QWidget* eltern);
    void SetzeTitel(Eintrag& eintrag);

    Programmlauf& m_Lauf;
    CDruckerwahl& m_Drucker;
    QMdiArea& m_Flaeche;
    std::vector<std::unique_ptr<Eintrag>> m_Dokumente;
    bool m_SchliesstAlle = false;
    std::optional<Generatorwahl> m_Generator;
    std::optional<Festigkeitsvorgaben> m_Festigkeit;
};
