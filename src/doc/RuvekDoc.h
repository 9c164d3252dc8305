#pragma once

// The design document: exactly one design record, saved and opened as its 480-byte image.

#include "doc/RadDaten.h"
#include "platform/Dokument.h"

class CRuvekDoc : public CDocument {
public:
    CRuvekDoc();

    bool OnNewDocument() override;
    bool OnOpenDocument(const std::string& pfad) override;
    void Serialize(CArchive& ar) override;

    RadDaten m_Daten;
};
