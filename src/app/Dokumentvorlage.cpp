#include "app/Dokumentvorlage.h"

#include "app/ChildFrame.h"
#include "app/Dateiwahl.h"
#include "app/Festigkeitsdialog.h"
#include "app/Generatordialog.h"
#include "app/RuvekView.h"
#include "doc/RuvekDoc.h"
#include "platform/Meldung.h"

#include <QFileInfo>
#include <QMdiArea>

#include <algorithm>

struct CDokumentvorlage::Eintrag {
    std::unique_ptr<CRuvekDoc> m_Dokument = std::make_unique<CRuvekDoc>();
    std::vector<CChildFrame*> m_Fenster;
    int m_Verbindung = 0;
};

CDokumentvorlage::CDokumentvorlage(Programmlauf& lauf, CDruckerwahl& drucker, QMdiArea& flaeche)
    : m_Lauf(lauf), m_Drucker(drucker), m_Flaeche(flaeche) {}

CDokumentvorlage::~CDokumentvorlage() {
    SchliesseAlle();
}

CDokumentvorlage::Eintrag& CDokumentvorlage::NeuerEintrag() {
    m_Dokumente.push_back(std::make_unique<Eintrag>());
    Eintrag& e = *m_Dokumente.back();
    e.m_Verbindung = e.m_Dokument->Verbinde([this, &e](Datenaenderung) { SetzeTitel(e); });
    return e;
}

void CDokumentvorlage::Entferne(Eintrag* eintrag) {
    eintrag->m_Dokument->Trenne(eintrag->m_Verbindung);
    m_Dokumente.erase(std::remove_if(m_Dokumente.begin(), m_Dokumente.end(),
                                     [eintrag](const auto& e) { return e.get() == eintrag; }),
                      m_Dokumente.end());
    emit DokumenteGeaendert();
}

CChildFrame* CDokumentvorlage::DateiNeu() {
    Eintrag& e = NeuerEintrag();
    e.m_Dokument->DateiNeu();
    CChildFrame* fenster = ErzeugeFenster(e);
    emit DokumenteGeaendert();
    return fenster;
}

CChildFrame* CDokumentvorlage::DateiOeffnen(const QString& pfad) {
    const QFileInfo info(pfad);
    const QString absolut = info.absoluteFilePath();
    const QString kanonisch = info.canonicalFilePath();
    for (const auto& e : m_Dokumente) {
        const QFileInfo offen(QString::fromStdString(e->m_Dokument->GetPathName()));
        if (!e->m_Fenster.empty() && !kanonisch.isEmpty() &&
            offen.canonicalFilePath() == kanonisch) {
            m_Flaeche.setActiveSubWindow(e->m_Fenster.front());
            return e->m_Fenster.front();
        }
    }
    Eintrag& e = NeuerEintrag();
    if (!e.m_Dokument->DateiOeffnen(absolut.toStdString())) {
        Entferne(&e);
        return nullptr;
    }
    e.m_Dokument->m_Daten.m_NeuBerechnen = 1;
    CChildFrame* fenster = ErzeugeFenster(e);
    fenster->Ansicht().Logik().OnRad();
    emit DokumenteGeaendert();
    return fenster;
}

CChildFrame* CDokumentvorlage::NeuesFenster(const CChildFrame& fenster) {
    Eintrag* e = Suche(fenster.Dokument());
    return e == nullptr ? nullptr : ErzeugeFenster(*e);
}

CChildFrame* CDokumentvorlage::ErzeugeFenster(Eintrag& eintrag) {
    auto* ansicht = new CRuvekView(*eintrag.m_Dokument, m_Lauf, m_Drucker);
    ansicht->m_AlleNeuzeichnen = [this] { ZeichneAlleNeu(); };
    ansicht->m_GeneratorGewaehlt = [this](const std::optional<Generatorwahl>& w) {
        SetzeGenerator(w);
    };
    if (!m_Generator) {
        m_Generator = LadeGeneratorwahl();
    }
    ansicht->Logik().SetzeGenerator(m_Generator);
    ansicht->m_FestigkeitGewaehlt = [this](const Festigkeitsvorgaben& v) { SetzeFestigkeit(v); };
    if (!m_Festigkeit) {
        m_Festigkeit = LadeFestigkeitsvorgaben();
    }
    ansicht->Logik().SetzeFestigkeit(*m_Festigkeit);
    auto* fenster = new CChildFrame(*this, *eintrag.m_Dokument, ansicht);
    eintrag.m_Fenster.push_back(fenster);
    m_Flaeche.addSubWindow(fenster);
    SetzeTitel(eintrag);
    fenster->showMaximized();
    m_Flaeche.setActiveSubWindow(fenster);
    return fenster;
}

void CDokumentvorlage::SetzeGenerator(const std::optional<Generatorwahl>& generator) {
    m_Generator = generator;
    // No generator is kept as an empty entry.
    SpeichereGeneratorwahl(generator.value_or(Generatorwahl{}));
    FuerJedeAnsicht([&generator](CRuvekView& a) { a.Logik().SetzeGenerator(generator); });
}

void CDokumentvorlage::SetzeFestigkeit(const Festigkeitsvorgaben& vorgaben) {
    m_Festigkeit = vorgaben;
    SpeichereFestigkeitsvorgaben(vorgaben);
    FuerJedeAnsicht([&vorgaben](CRuvekView& a) { a.Logik().SetzeFestigkeit(vorgaben); });
}

void CDokumentvorlage::ZeichneAlleNeu() {
    FuerJedeAnsicht([](CRuvekView& a) { a.viewport()->update(); });
}

void CDokumentvorlage::FuerJedeAnsicht(const std::function<void(CRuvekView&)>& tue) const {
    for (const auto& e : m_Dokumente) {
        for (CChildFrame* f : e->m_Fenster) {
            tue(f->Ansicht());
        }
    }
}

CDokumentvorlage::Eintrag* CDokumentvorlage::Suche(const CRuvekDoc& dokument) const {
    for (const auto& e : m_Dokumente) {
        if (e->m_Dokument.get() == &dokument) {
            return e.get();
        }
    }
    return nullptr;
}

std::vector<CRuvekDoc*> CDokumentvorlage::Dokumente() const {
    std::vector<CRuvekDoc*> aus;
    for (const auto& e : m_Dokumente) {
        aus.push_back(e->m_Dokument.get());
    }
    return aus;
}

std::vector<CChildFrame*> CDokumentvorlage::Fenster(const CRuvekDoc& dokument) const {
    const Eintrag* e = Suche(dokument);
    return e == nullptr ? std::vector<CChildFrame*>{} : e->m_Fenster;
}

void CDokumentvorlage::SetzeTitel(Eintrag& eintrag) {
    // The windows of one design are numbered "Ruvek1:1", "Ruvek1:2" once there are several.
    const QString titel = QString::fromStdString(eintrag.m_Dokument->GetTitle());
    const bool geaendert = eintrag.m_Dokument->IsModified();
    const std::size_t n = eintrag.m_Fenster.size();
    for (std::size_t i = 0; i < n; ++i) {
        CChildFrame* f = eintrag.m_Fenster[i];
        f->setWindowTitle(n > 1 ? QStringLiteral("%1:%2[*]").arg(titel).arg(i + 1)
                                : titel + QStringLiteral("[*]"));
        f->setWindowModified(geaendert);
    }
    emit TitelGeaendert();
}

void CDokumentvorlage::FensterWeg(CChildFrame* fenster) {
    for (const auto& e : m_Dokumente) {
        auto& liste = e->m_Fenster;
        const auto it = std::find(liste.begin(), liste.end(), fenster);
        if (it == liste.end()) {
            continue;
        }
        liste.erase(it);
        if (liste.empty()) {
            Entferne(e.get());
        } else {
            SetzeTitel(*e);
        }
        return;
    }
}

bool CDokumentvorlage::Speichern(CRuvekDoc& dokument, QWidget* eltern) {
    if (dokument.GetPathName().empty()) {
        return SpeichernUnter(dokument, eltern);
    }
    const bool gut = dokument.DateiSpeichern(dokument.GetPathName());
    if (Eintrag* e = Suche(dokument)) {
        SetzeTitel(*e);
    }
    return gut;
}

bool CDokumentvorlage::SpeichernUnter(CRuvekDoc& dokument, QWidget* eltern) {
    const QString vorschlag = dokument.GetPathName().empty()
                                  ? QString::fromStdString(dokument.GetTitle()) + ".rvk"
                                  : QString::fromStdString(dokument.GetPathName());
    const QString pfad = WaehleSpeicherdatei(eltern, vorschlag);
    if (pfad.isEmpty()) {
        return false;
    }
    const bool gut = dokument.DateiSpeichern(pfad.toStdString());
    if (Eintrag* e = Suche(dokument)) {
        SetzeTitel(*e);
    }
    return gut;
}

bool CDokumentvorlage::FrageSpeichern(CRuvekDoc& dokument, QWidget* eltern) {
    if (!dokument.IsModified()) {
        return true;
    }
    const std::string frage = "Änderungen in " + dokument.GetTitle() + " speichern?";
    switch (ZeigeMeldung(frage, Knoepfe::JaNeinAbbrechen)) {
    case Antwort::Ja:
        return Speichern(dokument, eltern);
    case Antwort::Nein:
        return true;
    default:
        return false;
    }
}

bool CDokumentvorlage::DarfSchliessen(const CChildFrame& fenster) {
    if (m_SchliesstAlle) {
        return true;
    }
    Eintrag* e = Suche(fenster.Dokument());
    if (e == nullptr || e->m_Fenster.size() > 1) {
        return true;
    }
    return FrageSpeichern(*e->m_Dokument, m_Flaeche.window());
}

bool CDokumentvorlage::SpeichereAlleGeaenderten(QWidget* eltern) {
    // One design after the other, each shown while it is asked about; the first Abbrechen (or
    // failed save) ends the round.
    const std::vector<CRuvekDoc*> alle = Dokumente();
    return std::all_of(alle.begin(), alle.end(), [this, eltern](CRuvekDoc* d) {
        if (Eintrag* e = Suche(*d); e != nullptr && !e->m_Fenster.empty()) {
            m_Flaeche.setActiveSubWindow(e->m_Fenster.front());
        }
        return FrageSpeichern(*d, eltern);
    });
}

bool CDokumentvorlage::SchliesseDokument(CRuvekDoc& dokument) {
    if (!FrageSpeichern(dokument, m_Flaeche.window())) {
        return false;
    }
    m_SchliesstAlle = true;
    for (CChildFrame* f : Fenster(dokument)) {
        delete f;
    }
    m_SchliesstAlle = false;
    return true;
}

void CDokumentvorlage::SchliesseAlle() {
    m_SchliesstAlle = true;
    // Deleting a window removes it (and its design when it was the last) from the lists.
    while (!m_Dokumente.empty()) {
        Eintrag& e = *m_Dokumente.back();
        if (e.m_Fenster.empty()) {
            Entferne(&e);
        } else {
            delete e.m_Fenster.back();
        }
    }
    m_SchliesstAlle = false;
}
