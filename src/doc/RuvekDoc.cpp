#include "doc/RuvekDoc.h"

#include "platform/Meldung.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

namespace {
const char* const kFalschesFormat =
    "Datei kann nicht gelesen werde, da falsches Format !\n(Wahrscheinlich wurde die Datei mit "
    "einer veralteten NORVALT-Version erstellt.)";
}

CRuvekDoc::CRuvekDoc() : CDocument("Ruvek"), m_Daten(StandardRadDaten()) {}

bool CRuvekDoc::OnNewDocument() {
    if (!CDocument::OnNewDocument()) {
        return false;
    }
    m_Daten = StandardRadDaten();
    return true;
}

bool CRuvekDoc::OnOpenDocument(const std::string& pfad) {
    const RadDaten vorher = m_Daten;
    // An empty file is never read: without this the old design's signature would pass it.
    std::fill(std::begin(m_Daten.m_Kennung), std::end(m_Daten.m_Kennung), '\0');
    if (!CDocument::OnOpenDocument(pfad)) {
        m_Daten = vorher;
        return false;
    }
    if (!KennungStimmt(m_Daten)) {
        ZeigeMeldung(kFalschesFormat, Knoepfe::OK);
        OnNewDocument();
        // Never bind the document to a file it could not read, so that no save writes the
        // defaults over it unasked.
        NichtAnDateiBinden();
    }
    return true;
}

void CRuvekDoc::Serialize(CArchive& ar) {
    std::array<std::uint8_t, kRadDatenGroesse> bild{};
    if (ar.IsStoring()) {
        m_Daten.m_Automatik = 1;
        m_Daten.m_NeuBerechnen = 1;
        std::memcpy(m_Daten.m_Kennung, kKennung, sizeof kKennung);
        RadDatenInBytes(m_Daten, bild.data());
        ar.Write(bild.data(), bild.size());
        return;
    }
    std::size_t gelesen = ar.Read(bild.data(), bild.size());
    if (ar.Lesefehler()) {
        return; // the open fails and the document keeps what it had
    }
    if (gelesen < bild.size()) {
        // A short file is no design: a record without signature (all zero, nothing left
        // undefined) makes the open treat it like a file of another format.
        bild.fill(0);
    }
    m_Daten = RadDatenAusBytes(bild.data());
    m_Daten.m_Automatik = 1;
    if (m_Daten.m_EinbauwinkelLin == 0.0) {
        m_Daten.m_EinbauwinkelLin = 0.5;
    }
    m_Daten.m_NeuBerechnen = 1;
    if (m_Daten.m_FluegelbreiteLin == 0.0) {
        m_Daten.m_FluegelbreiteLin = 0.5;
    }
    // An export is written only when asked for in this run, never because an old file says so.
    m_Daten.m_SchnittSpeichern = 0;
}

int CRuvekDoc::Verbinde(Hoerer hoerer) {
    const int verbindung = m_NaechsteVerbindung++;
    m_Hoerer.emplace(verbindung, std::move(hoerer));
    return verbindung;
}

void CRuvekDoc::Trenne(int verbindung) {
    m_Hoerer.erase(verbindung);
}

void CRuvekDoc::MeldeAenderung(Datenaenderung aenderung) {
    if (IstModifikation(aenderung)) {
        SetModifiedFlag(true);
    }
    // A listener may disconnect itself or others while it is told: go by the connections that
    // exist before, and skip those gone since.
    std::vector<int> verbindungen;
    verbindungen.reserve(m_Hoerer.size());
    for (const auto& [verbindung, hoerer] : m_Hoerer) {
        verbindungen.push_back(verbindung);
    }
    for (int verbindung : verbindungen) {
        auto it = m_Hoerer.find(verbindung);
        if (it != m_Hoerer.end()) {
            Hoerer hoerer = it->second;
            hoerer(aenderung);
        }
    }
}
