#include "engine/BerechneRad.h"

#include "engine/Fluegelmethode.h"

#include "doc/Datenblattwerte.h"
#include "doc/RuvekDoc.h"
#include "platform/CDC.h"
#include "platform/Meldung.h"
#include "platform/Text.h"

#include <ctime>
#include <limits>

namespace {

const char* const kMethode5OhnePolare =
    "Nach Methode 5 kann der Flügel nicht vereinfacht werden, da für das verwendete Profil "
    "keine Profilkennliniendaten vorhanden sind !\n(Der Flügel wird optimal berechnet.)";

const char* const kOhneEntwurf = "Der Datensatz verlangt keinen Entwurf.";

// Room for a table entry per segment, with entry 0 unused. The cache never hands out a
// negative count, but a table must not be sized from one.
std::size_t Tabellengroesse(std::int32_t anzahl) {
    return anzahl > 0 ? static_cast<std::size_t>(anzahl) + 1 : 1;
}

// A printable size in mm as drawing units; 0 when it does not fit the page fields, which
// the sizing then refuses as an unusable page.
std::int32_t SeitenMass(int mm, int faktor) {
    std::int64_t mass = static_cast<std::int64_t>(mm) * faktor;
    if (mass < std::numeric_limits<std::int32_t>::min() ||
        mass > std::numeric_limits<std::int32_t>::max()) {
        return 0;
    }
    return static_cast<std::int32_t>(mass);
}

} // namespace

CBerechneRad::CBerechneRad(const Radumgebung& umgebung)
    : m_Daten(&umgebung.m_Dokument->m_Daten), m_Titel(umgebung.m_Dokument->GetTitle()),
      m_pDC(umgebung.m_pDC), m_Umgebung(umgebung) {
    if (m_Umgebung.m_Kurven == nullptr) {
        m_EigeneKurven = std::make_unique<Kurvenhalter>();
        m_Umgebung.m_Kurven = m_EigeneKurven.get();
    }
    if (m_Umgebung.m_Lauf == nullptr) {
        m_EigenerLauf = std::make_unique<Programmlauf>();
        m_Umgebung.m_Lauf = m_EigenerLauf.get();
    }
    m_Lauf = m_Umgebung.m_Lauf;
    m_Kurve1 = m_Umgebung.m_Kurven->Kurve(1);
    m_Kurve2 = m_Umgebung.m_Kurven->Kurve(2);
    m_Kurve3 = m_Umgebung.m_Kurven->Kurve(3);
    m_Kurve4 = m_Umgebung.m_Kurven->Kurve(4);
    m_Kurve5 = m_Umgebung.m_Kurven->Kurve(5);
    ProfilSpeicher* speicher = umgebung.m_Speicher;
    m_AuftriebAusserhalb = 0;
    m_WiderstandAusserhalb = 0;

    // The name as the data sheet shows it: at most 79 bytes, even when the field holds no zero.
    // A relative name is looked for beside the design file first.
    m_Entwurfsordner = Entwurfsordner(*umgebung.m_Dokument);
    ProfilDaten profil = speicher->LeseProfil(ProfilDateiName(*m_Daten), m_Entwurfsordner);
    m_Kontur1 = profil.m_Kontur1;
    m_Kontur2 = profil.m_Kontur2;
    m_Auftriebspunkte = profil.m_Auftriebspunkte;
    m_Widerstandspunkte = profil.m_Widerstandspunkte;
    m_AnzahlKontur1 = profil.m_AnzahlKontur1;
    m_AnzahlKontur2 = profil.m_AnzahlKontur2;
    m_AnzahlAuftrieb = profil.m_AnzahlAuftrieb;
    m_AnzahlWiderstand = profil.m_AnzahlWiderstand;
    m_Ersatzprofil = profil.m_Ersatzprofil;
    m_Dokumentpfad = umgebung.m_Dokument->GetPathName();

    for (auto* tabelle : {&m_Kontur1A, &m_Kontur1B, &m_Kontur1C}) {
        tabelle->assign(Tabellengroesse(m_AnzahlKontur1), 0.0);
    }
    for (auto* tabelle : {&m_Kontur2A, &m_Kontur2B, &m_Kontur2C}) {
        tabelle->assign(Tabellengroesse(m_AnzahlKontur2), 0.0);
    }
    m_AuftriebAchse.assign(Tabellengroesse(m_AnzahlAuftrieb), 0.0);
    m_AuftriebSteigung.assign(Tabellengroesse(m_AnzahlAuftrieb), 0.0);
    m_WiderstandAchse.assign(Tabellengroesse(m_AnzahlWiderstand), 0.0);
    m_WiderstandSteigung.assign(Tabellengroesse(m_AnzahlWiderstand), 0.0);
    Konturfit(m_AnzahlKontur1, m_Kontur1, m_Kontur1A.data(), m_Kontur1B.data(), m_Kontur1C.data());
    Konturfit(m_AnzahlKontur2, m_Kontur2, m_Kontur2A.data(), m_Kontur2B.data(), m_Kontur2C.data());
    if (m_AnzahlAuftrieb > 0) {
        Geradenfit(m_AnzahlAuftrieb, m_Auftriebspunkte, m_AuftriebAchse.data(),
                   m_AuftriebSteigung.data());
    }
    if (m_AnzahlWiderstand > 0) {
        Geradenfit(m_AnzahlWiderstand, m_Widerstandspunkte, m_WiderstandAchse.data(),
                   m_WiderstandSteigung.data());
    }

    // Method 5 takes its chord from the lift polar; without one the view falls back to the
    // optimal blade.
    if (m_AnzahlAuftrieb == 0 && MethodeAus(m_Daten->m_Methode) == Fluegelmethode::Vereinfacht5) {
        m_Daten->m_Methode = -1;
        m_Methode5OhnePolare = true;
        ZeigeMeldung(kMethode5OhnePolare, Knoepfe::OK);
    }

    m_Zeit = static_cast<std::int64_t>(std::time(nullptr));
    m_Datum = DatumsText(static_cast<std::time_t>(m_Zeit), "%d.%B %Y", 128);

    m_Technologie = m_pDC->GetDeviceCaps(TECHNOLOGY);
    if (m_Technologie == DT_RASPRINTER) {
        m_SeitenBreite = SeitenMass(m_pDC->GetDeviceCaps(HORZSIZE), 10);
        m_SeitenHoehe = SeitenMass(m_pDC->GetDeviceCaps(VERTSIZE), -10);
    } else {
        // Screen and print preview: a page of 200 mm x 300 mm.
        m_SeitenBreite = 2000;
        m_SeitenHoehe = -3000;
    }

    m_Drehwinkel = 0;
    m_UrsprungX = 0;
    m_UrsprungY = 0;

    if (m_Daten->m_OhneEntwurf != 0) {
        Verwerfe(kOhneEntwurf);
        return;
    }
    Auslegung(umgebung.m_Projektion, umgebung.m_Massstabsart);
}

CBerechneRad::~CBerechneRad() = default;

void CBerechneRad::Verwerfe(const char* grund) {
    m_Gueltig = 0;
    m_Ungueltig = grund;
    m_Fluegelteilung = 0;
    m_Durchmesser = 0;
    m_Drehzahl = 0;
    m_MassstabRad = 0;
    m_MassstabFluegel = 0;
    m_Radius = 0;
    m_Leistungsbeiwert = 0;
    m_Wirkungsgradfaktor = 0;
}
