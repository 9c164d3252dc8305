#pragma once

// The design document: exactly one design record, saved and opened as its 480-byte image.

#include "doc/Datenaenderung.h"
#include "doc/RadDaten.h"
#include "platform/Dokument.h"

#include <functional>
#include <map>

class CRuvekDoc : public CDocument {
public:
    CRuvekDoc();

    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& pfad) override;
    void Serialize(CArchive& ar) override;

    // Views listen for changes of the record: connect in the view's constructor, disconnect
    // in its destructor. A listener may disconnect itself (or another) while being told.
    using Hoerer = std::function<void(Datenaenderung)>;
    int Verbinde(Hoerer hoerer);
    void Trenne(int verbindung);
    // Tells every listener; marks the document modified when the change is a modification.
    void MeldeAenderung(Datenaenderung aenderung);

    RadDaten m_Daten;

private:
    std::map<int, Hoerer> m_Hoerer;
    int m_NaechsteVerbindung = 1;
};
