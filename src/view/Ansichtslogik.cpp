#include "view/Ansichtslogik.h"

#include "charts/Diagrammbericht.h"
#include "charts/Grafik.h"
#include "charts/Grafiken.h"
#include "charts/Wertebild.h"
#include "drawings/Anzeige.h"
#include "drawings/Komplettdruck.h"
#include "drawings/Schnittexport.h"
#include "engine/BerechneRad.h"
#include "engine/Programmlauf.h"
#include "engine/Radfabrik.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/Meldung.h"
#include "view/Ablesung.h"
#include "view/Befehlstabelle.h"
#include "view/Kennliniencsv.h"
#include "view/Meldungssammler.h"
#include "view/Seitenhinweis.h"

#include <array>
#include <cstdint>

namespace {

// Marks a window's preparation for its scope: no window paints until it is done.
class Vorbereitungsmarke {
public:
    explicit Vorbereitungsmarke(bool& aktiv) : m_Aktiv(aktiv) { m_Aktiv = true; }
    ~Vorbereitungsmarke() { m_Aktiv = false; }
    Vorbereitungsmarke(const Vorbereitungsmarke&) = delete;
    Vorbereitungsmarke& operator=(const Vorbereitungsmarke&) = delete;

private:
    bool& m_Aktiv;
};

// Whether the design file would hold the same after a save: the fields that saving and loading
// set anyway (automatic intervals, the recompute and export requests) do not count.
bool GleicherDateiinhalt(RadDaten a, RadDaten b) {
    for (RadDaten* d : {&a, &b}) {
        d->m_Automatik = 1;
        d->m_NeuBerechnen = 1;
        d->m_SchnittSpeichern = 0;
    }
    std::array<std::uint8_t, kRadDatenGroesse> bildA{};
    std::array<std::uint8_t, kRadDatenGroesse> bildB{};
    RadDatenInBytes(a, bildA.data());
    RadDatenInBytes(b, bildB.data());
    return bildA == bildB;
}

} // namespace

Rollen RollenFuerTaste(Taste taste) {
    switch (taste) {
    case Taste::BildAuf:
        return Rollen::SeiteAuf;
    case Taste::BildAb:
        return Rollen::SeiteAb;
    case Taste::PfeilAuf:
        return Rollen::ZeileAuf;
    case Taste::PfeilAb:
        return Rollen::ZeileAb;
    case Taste::Andere:
        break;
    }
    return Rollen::Keins;
}

// The listener captures this, so the object must stay at its address. m_Verbindung is the last
// member declared, so the state that BeiAenderung uses is already constructed when Verbinde runs.
CAnsichtslogik::CAnsichtslogik(CRuvekDoc& dokument, Programmlauf& lauf)
    : m_Dokument(dokument), m_Lauf(lauf),
      m_Verbindung(dokument.Verbinde([this](Datenaenderung a) { BeiAenderung(a); })) {}

CAnsichtslogik::~CAnsichtslogik() {
    // Otherwise the document, which can outlive a window, would go on calling into a destroyed
    // object.
    m_Dokument.Trenne(m_Verbindung);
}

Radumgebung CAnsichtslogik::Umgebung(CDC& dc) {
    Radumgebung u;
    u.m_Dokument = &m_Dokument;
    u.m_pDC = &dc;
    u.m_Speicher = &m_ProfilSpeicher;
    u.m_Kurven = &m_Ergebnisse.Kurven();
    u.m_Lauf = &m_Lauf;
    u.m_Projektion = m_Projektion;
    u.m_Massstabsart = m_Massstabsart;
    return u;
}

void CAnsichtslogik::Neuzeichnen() {
    // Without a window nobody sets the callback, and calling an empty std::function throws.
    if (m_Neuzeichnen) {
        m_Neuzeichnen();
    }
}

void CAnsichtslogik::BeiAenderung(Datenaenderung aenderung) {
    // What the paint itself writes into the record (the fallback, the consumed export request,
    // the print's continuation) is already on the page being drawn.
    if (aenderung == Datenaenderung::Datenblatt) {
        // The data sheet's OK asks every chart for its curves again, changed or not.
        m_Ergebnisse.VerwirfKurven();
        Neuzeichnen();
    } else if (aenderung == Datenaenderung::Einstellungen) {
        Neuzeichnen();
    }
}

void CAnsichtslogik::Stelle(int anzeige) {
    Stelle(anzeige, MassstabsartFuer(anzeige));
}

void CAnsichtslogik::Stelle(int anzeige, int massstabsart) {
    m_Anzeige = anzeige;
    m_Massstabsart = massstabsart;
}

void CAnsichtslogik::Zeige(int anzeige, int massstabsart) {
    m_Massstabsart = massstabsart;
    m_Anzeige = anzeige;
    Neuzeichnen();
}

void CAnsichtslogik::OnRad() {
    Zeige(kAnzeigeRad, kMassstabRad);
}

void CAnsichtslogik::OnFluegel() {
    Zeige(kAnzeigeFluegel, kMassstabFluegel);
}

void CAnsichtslogik::OnJahresertrag() {
    // A page of its own, drawn at the scale kind of the charts.
    Zeige(kAnzeigeJahresertrag, m_Massstabsart);
}

void CAnsichtslogik::OnFluegelvergleich() {
    // Passing the current value keeps the scale kind of the previous display: coming from OnRad it
    // is still kMassstabRad.
    Zeige(kAnzeigeFluegelvergleich, m_Massstabsart);
}

void CAnsichtslogik::SetzeGenerator(const std::optional<Generatorwahl>& generator) {
    m_Vorgaben.m_Generator = generator;
    Neuzeichnen();
}

void CAnsichtslogik::OnGenerator() {
    Zeige(kAnzeigeGenerator, m_Massstabsart);
}

void CAnsichtslogik::SetzeFestigkeit(const Festigkeitsvorgaben& vorgaben) {
    m_Vorgaben.m_Festigkeit = vorgaben;
    Neuzeichnen();
}

void CAnsichtslogik::OnFestigkeit() {
    Zeige(kAnzeigeFestigkeit, m_Massstabsart);
}

void CAnsichtslogik::OnProjektion() {
    m_Projektion = m_Projektion == 0 ? 1 : 0;
    Neuzeichnen();
}

void CAnsichtslogik::OnVergleich() {
    // The cross-check is computed with the chart's own run, which its snapshot now asks for:
    // not a change of the design.
    bool& zeigen = m_Ergebnisse.Kurven().m_VergleichZeigen;
    zeigen = !zeigen;
    Neuzeichnen();
}

Befehlszustand CAnsichtslogik::OnUpdateVergleich() const {
    const bool mit = m_Anzeige == kAnzeigeCp || m_Anzeige == kAnzeigeCm || m_Anzeige == kAnzeigeCs;
    return {mit, m_Ergebnisse.Kurven().m_VergleichZeigen};
}

// More than a query: asking while a section or the large print is shown drops the projection for
// good, so a wing opened afterwards starts with 0 again.
Befehlszustand CAnsichtslogik::OnUpdateProjektion() {
    if (m_Anzeige == kAnzeigeSchnitt || m_Anzeige == kAnzeigeGrossdruck) {
        m_Projektion = 0;
        return {false, false};
    }
    return {true, m_Projektion == 1};
}

Befehlszustand CAnsichtslogik::Zustand(int id) {
    switch (id) {
    case befehl::kProjektion:
        return OnUpdateProjektion();
    case befehl::kBemVergleich:
        return OnUpdateVergleich();
    default:
        return {};
    }
}

bool CAnsichtslogik::UebernimmSchnitt(const SchnittWerte& s) {
    const RadDaten vorher = m_Dokument.m_Daten;
    if (!SpeichereSchnittWerte(s, m_Dokument.m_Daten)) {
        return false;
    }
    MeldeEinstellungen(vorher);
    return true;
}

void CAnsichtslogik::MeldeEinstellungen(const RadDaten& vorher) {
    // Settings the file holds are part of the design: closing without saving them asks.
    if (!GleicherDateiinhalt(vorher, m_Dokument.m_Daten)) {
        m_Dokument.SetModifiedFlag(true);
    }
    m_Dokument.MeldeAenderung(Datenaenderung::Einstellungen);
}

bool CAnsichtslogik::OnFluegelschnitt(const SchnittWerte& s) {
    const RadDaten vorher = m_Dokument.m_Daten;
    if (!SpeichereSchnittWerte(s, m_Dokument.m_Daten)) {
        return false;
    }
    m_Massstabsart = kMassstabWahreGroesse;
    m_Anzeige = kAnzeigeSchnitt;
    // The views repaint when they are told of the new settings.
    MeldeEinstellungen(vorher);
    return true;
}

void CAnsichtslogik::UebernimmSchnittanzahl(const SchnittAnzahlWerte& anzahl) {
    const RadDaten vorher = m_Dokument.m_Daten;
    SpeichereSchnittAnzahl(anzahl, m_Dokument.m_Daten);
    MeldeEinstellungen(vorher);
}

void CAnsichtslogik::UebernimmKennlinien(const KennlinienWerte& k) {
    const RadDaten vorher = m_Dokument.m_Daten;
    SpeichereKennlinienWerte(k, m_Dokument.m_Daten);
    // The dialog's OK computes this window's curves again, whether the intervals changed or
    // not; another window sees the change in its snapshot.
    m_Ergebnisse.VerwirfKurven();
    MeldeEinstellungen(vorher);
}

void CAnsichtslogik::Kennlinienbefehl(int anzeige, const KennlinienWerte* ok) {
    if (ok == nullptr) {
        Neuzeichnen();
        return;
    }
    // Set before the values are stored: the repaint request comes from within UebernimmKennlinien
    // and must already find the new chart.
    m_Anzeige = anzeige;
    UebernimmKennlinien(*ok); // repaints through the document's listeners
}

Rechtsklickdialog CAnsichtslogik::RechtsklickDialog() const {
    switch (m_Anzeige) {
    case kAnzeigeSchnitt:
        return Rechtsklickdialog::Schnitt;
    case kAnzeigeFluegel:
        return Rechtsklickdialog::Schnittanzahl;
    case kAnzeigeCp:
    case kAnzeigeCm:
    case kAnzeigeCs:
    case kAnzeigeAuftrieb:
    case kAnzeigeBetrieb:
        return Rechtsklickdialog::Intervalle;
    case kAnzeigeGenerator:
        return Rechtsklickdialog::Generator;
    case kAnzeigeFestigkeit:
        return Rechtsklickdialog::Festigkeit;
    default:
        return Rechtsklickdialog::Keiner;
    }
}

void CAnsichtslogik::NachRechtsklick() {
    // The dialog is derived again from m_Anzeige, so this must run while the display that was
    // clicked is still the current one.
    if (RechtsklickDialog() == Rechtsklickdialog::Intervalle) {
        ResetKurven();
    }
}

void CAnsichtslogik::ResetKurven() {
    m_Ergebnisse.LeereKurven();
}

Rechenstand CAnsichtslogik::Kurvenstand() const {
    return KennlinienStand(m_Dokument, m_Anzeige, m_Massstabsart,
                           m_Ergebnisse.Kurven().m_VergleichZeigen);
}

Rechenstand CAnsichtslogik::Linienstand() const {
    Rechenstand s = Kurvenstand();
    s.m_Generator =
        m_Vorgaben.m_Generator ? GeneratorSchluessel(*m_Vorgaben.m_Generator) : std::string();
    return s;
}

bool CAnsichtslogik::LinieFaellig() const {
    return m_Anzeige == kAnzeigeBetrieb && m_Vorgaben.m_Generator &&
           !m_Ergebnisse.GeneratorlinieAktuell(Linienstand());
}

void CAnsichtslogik::ZeichneGeneratorlinie(CDC& dc, const Diagrammbericht& b) const {
    const Generatorlinie* linie = m_Ergebnisse.Linie();
    if (linie == nullptr || !m_Vorgaben.m_Generator || !b.m_Gezeichnet) {
        return;
    }
    const auto achse = [](double min, double max, double teilung) {
        return Achsenbereich{min, max, teilung > 0 ? (max - min) / teilung : max - min};
    };
    CWertebild bild(dc, b.m_Links, b.m_Oben, b.m_Rechts, b.m_Unten,
                    achse(b.m_XMin, b.m_XMax, b.m_TeilX), achse(b.m_YMin, b.m_YMax, b.m_TeilY));
    ZeichneGeneratorbedarf(dc, bild, *linie, true);
}

std::string CAnsichtslogik::Ablesung(int seiteX) const {
    return ::Ablesung(m_Anzeige, m_Diagramm, m_Ergebnisse.Kurven(), seiteX);
}

std::string CAnsichtslogik::KennlinieAlsCsv() const {
    if (!IstDiagramm(m_Anzeige) || !m_Diagramm.m_Gezeichnet ||
        (RechnetKurven(m_Anzeige) && !m_Ergebnisse.KurvenAktuell(Kurvenstand()))) {
        return {};
    }
    const Kurvenhalter& kurven = m_Ergebnisse.Kurven();
    // The cross-check is on the page only for the chart that computed it.
    const int groesse = m_Anzeige == kAnzeigeCp   ? kVergleichCp
                        : m_Anzeige == kAnzeigeCm ? kVergleichCm
                        : m_Anzeige == kAnzeigeCs ? kVergleichCs
                                                  : kKeinVergleich;
    const bool beide = kurven.m_VergleichZeigen && groesse != kKeinVergleich &&
                       kurven.m_VergleichGroesse == groesse;
    return ::KennlinieAlsCsv(
        m_Anzeige, kurven, m_Diagramm, beide ? Csvmodell::Beide : Csvmodell::Eigen,
        beide ? Vergleichspunkte(kurven.m_Vergleich) : std::vector<Kurvenpunkt>{});
}

bool CAnsichtslogik::ExportAusstehend() const {
    // A pending section export may ask whether to replace a file, which no paint may do.
    return m_Dokument.m_Daten.m_SchnittSpeichern != 0 &&
           (m_Anzeige == kAnzeigeSchnitt || m_Anzeige == kAnzeigeFluegel);
}

bool CAnsichtslogik::ErsteGrossdruckseiteFaellig() const {
    // The window shows the large print's first page, as a print run begins it; a run that went
    // before leaves its continuations (finished: nothing but the grid) in the record.
    const RadDaten& d = m_Dokument.m_Daten;
    return m_Anzeige == kAnzeigeGrossdruck && (d.m_GrossdruckOben != 1 || d.m_GrossdruckUnten != 1);
}

bool CAnsichtslogik::BrauchtVorbereitung() const {
    if (ExportAusstehend() || ErsteGrossdruckseiteFaellig()) {
        return true;
    }
    if (IstErtragsanzeige(m_Anzeige)) {
        return !m_Ergebnisse.ErtragAktuell(m_Anzeige,
                                           ErtragsStand(m_Dokument, m_Anzeige, m_Vorgaben));
    }
    return RechnetKurven(m_Anzeige) &&
           (!m_Ergebnisse.KurvenAktuell(Kurvenstand()) || LinieFaellig());
}

// Reports of a missing blade or a held-back paint change nothing. An invalid design only sets the
// display and requests no repaint, while a failed chart goes through OnRad and does request one.
void CAnsichtslogik::NachMalen(const Malbericht& bericht) {
    if (bericht.m_Ergebnis == Malergebnis::Ungueltig) {
        m_Anzeige = kAnzeigeLeer;
    } else if (bericht.m_Ergebnis == Malergebnis::Gezeichnet && IstDiagramm(m_Anzeige) &&
               bericht.m_Diagramm == Diagrammergebnis::NichtGezeichnet) {
        OnRad();
    }
}

void CAnsichtslogik::BereiteVor(const Geraet& geraet) {
    if (m_Lauf.m_VorbereitungAktiv || m_Lauf.m_LaufAktiv) {
        return; // the window computing now repaints every window when it is done
    }
    // The page the engine is sized for; only a pending section export draws on it.
    CAufzeichnungsDC dc = geraet.m_Drucker
                              ? CAufzeichnungsDC::Drucker(geraet.m_BreiteMm, geraet.m_HoeheMm)
                              : CAufzeichnungsDC::Bildschirm();
    const Vorbereitungsmarke marke(m_Lauf.m_VorbereitungAktiv);
    if (ErsteGrossdruckseiteFaellig()) {
        m_Dokument.m_Daten.m_GrossdruckOben = 1;
        m_Dokument.m_Daten.m_GrossdruckUnten = 1;
    }
    if (ExportAusstehend()) {
        BereiteExportVor(dc);
    } else if (IstErtragsanzeige(m_Anzeige)) {
        Malbericht bericht;
        bericht.m_Ergebnis = m_Ergebnisse.BerechneErtrag(m_Anzeige, m_Dokument, m_ProfilSpeicher,
                                                         m_Lauf, m_Vorgaben);
        NachMalen(bericht);
    } else if (RechnetKurven(m_Anzeige)) {
        BereiteKurvenVor(dc);
    }
}

void CAnsichtslogik::BereiteKurvenVor(CDC& dc) {
    const Radbau bau = BaueRad(Umgebung(dc));
    if (m_Ergebnisse.KurvenAktuell(Kurvenstand())) {
        // Only the generator's line is due.
        if (bau.m_Rad && LinieFaellig()) {
            const Drehzahlspanne n = BetriebsfeldSpanne(*bau.m_Rad);
            m_Ergebnisse.BerechneGeneratorlinie(Linienstand(), m_Dokument, m_ProfilSpeicher, m_Lauf,
                                                *m_Vorgaben.m_Generator, n.m_Von, n.m_Bis);
        }
        return;
    }
    m_Ergebnisse.VerwirfKurven();
    if (!bau.m_Rad) {
        if (bau.m_KeinFluegel) {
            // Nothing to compute until the record changes; the paint says why.
            m_Ergebnisse.KurvenBerechnet(Kurvenstand());
        } else {
            m_Anzeige = kAnzeigeLeer;
        }
        return;
    }
    const int ergebnis = bau.m_Rad->BerechneKennlinie(*KennlinienartFuer(m_Anzeige));
    if (ergebnis == kDiagrammGezeichnet) {
        m_Ergebnisse.KurvenBerechnet(Kurvenstand());
        if (LinieFaellig()) {
            const Drehzahlspanne n = BetriebsfeldSpanne(*bau.m_Rad);
            m_Ergebnisse.BerechneGeneratorlinie(Linienstand(), m_Dokument, m_ProfilSpeicher, m_Lauf,
                                                *m_Vorgaben.m_Generator, n.m_Von, n.m_Bis);
        }
    } else {
        OnRad(); // after the chart's message
    }
}

void CAnsichtslogik::BereiteExportVor(CDC& dc) {
    const Radbau bau = BaueRad(Umgebung(dc));
    if (!bau.m_Rad && !bau.m_KeinFluegel) {
        m_Anzeige = kAnzeigeLeer;
        return;
    }
    if (bau.m_Rad) {
        ExportiereAusstehendenSchnitt(*bau.m_Rad, m_Anzeige, VorhandeneDatei::Fragen);
    } else {
        // No blade, no section: the request ends here rather than being asked for again.
        m_Dokument.m_Daten.m_SchnittSpeichern = 0;
        ZeigeMeldung(kKeineFluegelform, Knoepfe::OK);
    }
    m_Dokument.MeldeAenderung(Datenaenderung::ExportErledigt);
}

Malbericht CAnsichtslogik::Male(CDC& dc) {
    if (m_Lauf.m_VorbereitungAktiv) {
        Malbericht bericht;
        bericht.m_Ergebnis = Malergebnis::Zurueckgestellt;
        return bericht;
    }
    if (BrauchtVorbereitung()) {
        Malbericht bericht;
        bericht.m_Ergebnis = Malergebnis::Vorbereiten;
        return bericht;
    }
    CMeldungssammler sammler;
    // What a chart drew is kept for the read-out under the mouse (and the generator's line).
    m_Diagramm = Diagrammbericht{};
    Malbericht bericht =
        IstErtragsanzeige(m_Anzeige)
            ? MaleErtragsanzeige(Umgebung(dc), m_Anzeige, m_Ergebnisse, m_Vorgaben)
            : MaleAnzeige(Umgebung(dc), m_Anzeige, IstDiagramm(m_Anzeige) ? &m_Diagramm : nullptr,
                          Malweise::NurZeichnen);
    if (m_Anzeige == kAnzeigeBetrieb) {
        ZeichneGeneratorlinie(dc, m_Diagramm);
    }
    bericht.m_Meldungen = sammler.Meldungen();
    NachMalen(bericht);
    // A page without a drawing says why, in every display.
    m_Hinweis.clear();
    if (bericht.m_Ergebnis == Malergebnis::Ungueltig) {
        m_Hinweis = NichtBerechenbar(bericht.m_Grund);
    } else if (bericht.m_Ergebnis == Malergebnis::KeinFluegel) {
        m_Hinweis = kDatenblattAusfuellen;
    }
    if (!m_Hinweis.empty()) {
        ZeichneSeitenhinweis(dc, m_Hinweis);
    }
    return bericht;
}

// Why the design cannot be printed in display anzeige, asked on a stand-in printer page before
// the first print dialog (every job of the run would otherwise print an empty page) and shown;
// Fertig when it can.
Grossdruckbericht CAnsichtslogik::Druckhindernis(int anzeige) {
    CAufzeichnungsDC dc = CAufzeichnungsDC::Drucker(200, 287);
    Radumgebung umgebung = Umgebung(dc);
    umgebung.m_Massstabsart = MassstabsartFuer(anzeige);
    const Radbau bau = BaueRad(umgebung);
    Grossdruckbericht hindernis;
    if (bau.m_KeinFluegel) {
        hindernis.m_Ende = Grossdruckende::Ungueltig;
        hindernis.m_Grund = bau.m_Grund;
    } else if (!bau.m_Rad) {
        hindernis.m_Ende = Grossdruckende::Ungueltig;
        hindernis.m_Grund = "Der Entwurf kann nicht gedruckt werden.\n" + bau.m_Grund;
    } else if (anzeige == kAnzeigeGrossdruck) {
        hindernis.m_Grund = Grossdruckmangel(*bau.m_Rad);
        if (!hindernis.m_Grund.empty()) {
            hindernis.m_Ende = Grossdruckende::Unbrauchbar;
        }
    }
    if (hindernis.m_Ende != Grossdruckende::Fertig) {
        ZeigeMeldung(hindernis.m_Grund, Knoepfe::OK);
    }
    return hindernis;
}

void CAnsichtslogik::DruckeKomplett(const Seitenquelle& seite) {
    std::string grund;
    const std::vector<Druckseite> seiten = KomplettdruckSeiten(m_Dokument.m_Daten, grund);
    if (seiten.empty()) {
        ZeigeMeldung(grund, Knoepfe::OK);
        return;
    }
    if (Druckhindernis(kAnzeigeRad).m_Ende != Grossdruckende::Fertig) {
        return;
    }
    m_Seriendruck = 0;
    for (const Druckseite& s : seiten) {
        if (s.m_Anzeige == kAnzeigeSchnitt) {
            m_Dokument.m_Daten.m_SchnittPosition = s.m_SchnittPosition;
        }
        Zeige(s.m_Anzeige, s.m_Massstabsart);
        CDC* dc = seite(m_Seriendruck == 0);
        m_DruckOK = dc != nullptr ? 1 : 0;
        if (dc == nullptr && m_Seriendruck == 0) {
            return; // the first page's print dialog was cancelled: nothing more
        }
        if (dc != nullptr) {
            MaleAnzeige(Umgebung(*dc), m_Anzeige);
        }
        m_Seriendruck = 1;
    }
    m_Seriendruck = 0;
}

Grossdruckbericht CAnsichtslogik::DruckeGrossdruck(const SchnittWerte& s,
                                                   const Seitenquelle& seite) {
    SpeichereGrossdruckWerte(s, m_Dokument.m_Daten);
    if (Grossdruckbericht hindernis = Druckhindernis(kAnzeigeGrossdruck);
        hindernis.m_Ende != Grossdruckende::Fertig) {
        OnRad();
        return hindernis;
    }
    m_Seriendruck = 0;
    auto naechste = [&](int /*nummer*/) -> std::unique_ptr<CBerechneRad> {
        if (m_Seriendruck != 0) {
            m_Dokument.MeldeAenderung(Datenaenderung::Grossdruckfortsetzung);
        }
        Zeige(kAnzeigeGrossdruck, kMassstabWahreGroesse);
        CDC* dc = seite(m_Seriendruck == 0);
        m_DruckOK = dc != nullptr ? 1 : 0;
        if (dc == nullptr) {
            return nullptr;
        }
        m_Seriendruck = 1;
        return ErzeugeRad(Umgebung(*dc));
    };
    const Grossdruckbericht bericht = ::DruckeGrossdruck(naechste);
    const bool ersteAbgebrochen =
        bericht.m_Ende == Grossdruckende::KeineSeite && m_Seriendruck == 0;
    m_Seriendruck = 0;
    if (!ersteAbgebrochen) {
        OnRad(); // a cancelled first page leaves the display on the large print
    }
    return bericht;
}
