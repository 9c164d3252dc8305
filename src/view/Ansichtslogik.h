#pragma once

// The logic of a document window without a widget: display mode, scale kind and projection, the
// profile cache and curve buffers that outlive a paint, the display commands with their state
// changes and enable rules, the compute-then-draw sequence of a paint, and the print sequences.
// The desktop view is a thin widget over it; ruvek-cli draws through it as well.
//
// A paint only draws. What a display needs computed (a chart's curves, with its progress, event
// pump and cancel question, a yield page) is computed by BereiteVor into the window's results
// before the paint is asked for; messages that a paint raises anyway are collected and handed
// back to be shown after it.

#include "charts/Diagrammbericht.h"
#include "doc/Kennlinienintervalle.h"
#include "doc/RuvekDoc.h"
#include "doc/Schnittdialoge.h"
#include "drawings/Anzeige.h"
#include "drawings/Grossdrucklauf.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Radumgebung.h"
#include "view/Anzeigeergebnisse.h"
#include "view/Anzeigemaler.h"

#include <functional>
#include <optional>
#include <string>

class CDC;
struct Diagrammbericht;
struct Programmlauf;

// What a command offers in the menu.
struct Befehlszustand {
    bool m_Aktiv = true;
    bool m_Markiert = false;
};

// The dialog a right click opens in the current display.
enum class Rechtsklickdialog { Keiner, Schnitt, Schnittanzahl, Intervalle, Generator, Festigkeit };

// Scrolling by key: only vertical, by page or line.
enum class Taste { BildAuf, BildAb, PfeilAuf, PfeilAb, Andere };
enum class Rollen { Keins, SeiteAuf, SeiteAb, ZeileAuf, ZeileAb };
Rollen RollenFuerTaste(Taste taste);

// The surface a paint will draw on, as far as the computation depends on it: the engine sizes
// the rotor for the page (a screen page, or a raster printer's printable area).
struct Geraet {
    bool m_Drucker = false;
    int m_BreiteMm = 0;
    int m_HoeheMm = 0;
};

class CAnsichtslogik {
public:
    // The scroll view's page: 2000 x 3000 units of 0.1 mm, page and line steps.
    static constexpr int kSeiteBreite = 2000;
    static constexpr int kSeiteHoehe = 3000;
    static constexpr int kSeitenschrittX = 1000;
    static constexpr int kSeitenschrittY = 1500;
    static constexpr int kZeilenschrittX = 20;
    static constexpr int kZeilenschrittY = 30;

    // Listens to the document for its whole life; the program run is shared with every other
    // window of the program.
    CAnsichtslogik(CRuvekDoc& dokument, Programmlauf& lauf);
    ~CAnsichtslogik();
    CAnsichtslogik(const CAnsichtslogik&) = delete;
    CAnsichtslogik& operator=(const CAnsichtslogik&) = delete;

    CRuvekDoc& Dokument() { return m_Dokument; }
    const CRuvekDoc& Dokument() const { return m_Dokument; }
    Programmlauf& Lauf() { return m_Lauf; }
    // The surroundings of an engine for a paint on dc with the current state.
    Radumgebung Umgebung(CDC& dc);

    // The display shown (kAnzeige…), its scale kind (Massstabsart) and whether the blade is
    // drawn in projection (1) or development (0).
    int Anzeige() const { return m_Anzeige; }
    int Massstabsart() const { return m_Massstabsart; }
    int Projektion() const { return m_Projektion; }
    void SetzeProjektion(int projektion) { m_Projektion = projektion; }
    // During a print run: 0 for its first page (prepared with the print dialog), 1 after it;
    // whether the last page got a printer (1) or not (0).
    int Seriendruck() const { return m_Seriendruck; }
    int DruckOK() const { return m_DruckOK; }
    void SetzeDruckOK(bool bereit) { m_DruckOK = bereit ? 1 : 0; }
    // The profile cache and the computed results of this window.
    ProfilSpeicher& Profile() { return m_ProfilSpeicher; }
    Anzeigeergebnisse& Ergebnisse() { return m_Ergebnisse; }

    // Called whenever the display must be painted again (the widget invalidates itself).
    std::function<void()> m_Neuzeichnen;

    // Display commands.
    void OnRad();
    void OnFluegel();
    void OnProjektion();
    // The yield pages: computed before their first paint and again after the design changed.
    void OnJahresertrag();
    void OnFluegelvergleich();
    // The generator this window matches the rotor with (the program's setting), shown on the
    // generator page and drawn over the operating field; nullopt for none.
    const std::optional<Generatorwahl>& Generator() const { return m_Vorgaben.m_Generator; }
    void SetzeGenerator(const std::optional<Generatorwahl>& generator);
    // The generator page (after the generator dialog's OK has set the generator).
    void OnGenerator();
    // The strength check's settings (the program's), and the command that shows its page.
    const Festigkeitsvorgaben& Festigkeit() const { return m_Vorgaben.m_Festigkeit; }
    void SetzeFestigkeit(const Festigkeitsvorgaben& vorgaben);
    void OnFestigkeit();
    const Seitenvorgaben& Vorgaben() const { return m_Vorgaben; }
    // Displays 2 and 3 have no projection: there the command is off, and asking for its state
    // also sets the projection back to the development (m_Projektion 0), as the menu's update
    // does before every showing.
    Befehlszustand OnUpdateProjektion();
    // "BEM-Vergleich": shows or hides the cross-check curve of the Cp, Cm and Cs charts; the
    // curves are computed again with it. Enabled in those three charts only.
    void OnVergleich();
    Befehlszustand OnUpdateVergleich() const;
    // The state of a command of the design (befehl::…) in this window: the update rules above,
    // enabled and not ticked for every other command.
    Befehlszustand Zustand(int id);
    // The section dialog's OK: false after the file-name message, and nothing is stored.
    bool UebernimmSchnitt(const SchnittWerte& s);
    // The same from the section command, which then shows the section.
    bool OnFluegelschnitt(const SchnittWerte& s);
    void UebernimmSchnittanzahl(const SchnittAnzahlWerte& anzahl);
    // The interval dialog's OK: stores the settings and asks for the curves again.
    void UebernimmKennlinien(const KennlinienWerte& k);
    // A chart command after its interval dialog: ok the dialog's values, nullptr for Cancel.
    // Repaints in either case; only OK shows the chart.
    void Kennlinienbefehl(int anzeige, const KennlinienWerte* ok);
    Rechtsklickdialog RechtsklickDialog() const;
    // After the right click's dialog ended with OK and its values were stored (which repaints):
    // the interval dialog also clears the curve buffers.
    void NachRechtsklick();
    void ResetKurven();

    // The surface of the next printed page, valid until the next call or the end of the run;
    // nullptr when no printer is ready (for the first page: its print dialog was cancelled).
    // A page is one print job, prepared with the print dialog when ersteSeite.
    using Seitenquelle = std::function<CDC*(bool ersteSeite)>;
    // The complete print: rotor, blade and the sections from the hub to the tip, each page
    // drawn with the display and record set just before it. The run stops when the first page
    // gets no printer.
    void DruckeKomplett(const Seitenquelle& seite);
    // The large profile print of section s (its export settings ignored), page by page until
    // both contours are complete, then the rotor display; refused or incomplete runs say why.
    Grossdruckbericht DruckeGrossdruck(const SchnittWerte& s, const Seitenquelle& seite);

    // Whether the current display has to be computed before it can be painted: its results do
    // not match the design as it is now, or a section export is pending.
    bool BrauchtVorbereitung() const;
    // Computes what the current display needs, outside any paint: a chart's curves with their
    // progress and cancel question, a yield page, a pending section export with its replace
    // question; the messages are shown at once. Falls back as a paint would (display 0, or the
    // rotor after a chart that cannot be made).
    void BereiteVor(const Geraet& geraet);
    // Paints the current display on dc without computing: a display whose results are due
    // draws nothing and asks for BereiteVor (Vorbereiten). Messages are collected in the report.
    Malbericht Male(CDC& dc);
    // What the last paint wrote on its page instead of a drawing (why the design cannot be
    // computed, or to fill in the data sheet); empty after a drawing.
    const std::string& Hinweis() const { return m_Hinweis; }
    // The chart's read-out at the page position seiteX (logical units) as the last paint drew
    // it: the axis value and each curve's value there; empty outside a chart's plot.
    std::string Ablesung(int seiteX) const;
    // The chart on the page as CSV (view/Kennliniencsv.h), with the cross-check's curve while
    // it is drawn; empty when the display is no chart or its curves are not on the page.
    std::string KennlinieAlsCsv() const;
    // Sets a display with its scale kind (that of the display, or the one given) without a
    // repaint, for runs without a window (the command line's pages) and tests.
    void Stelle(int anzeige);
    void Stelle(int anzeige, int massstabsart);

private:
    void Zeige(int anzeige, int massstabsart);
    void Neuzeichnen();
    void NachMalen(const Malbericht& bericht);
    void BeiAenderung(Datenaenderung aenderung);
    // After a dialog stored settings: marks the design modified when what its file holds
    // changed, and tells the windows.
    void MeldeEinstellungen(const RadDaten& vorher);
    Grossdruckbericht Druckhindernis(int anzeige);
    // The snapshot the current chart's curves must match.
    Rechenstand Kurvenstand() const;
    bool ExportAusstehend() const;
    // The large print display shows its first page; due when the record holds a run's
    // continuation.
    bool ErsteGrossdruckseiteFaellig() const;
    // The snapshot the operating field's generator line must match.
    Rechenstand Linienstand() const;
    bool LinieFaellig() const;
    // Draws the generator's line over the operating field drawn as bericht says.
    void ZeichneGeneratorlinie(CDC& dc, const Diagrammbericht& bericht) const;
    // The three kinds of preparation; each falls back as a paint would.
    void BereiteKurvenVor(CDC& dc);
    void BereiteExportVor(CDC& dc);
    void BereiteErtragVor();

    CRuvekDoc& m_Dokument;
    Programmlauf& m_Lauf;
    ProfilSpeicher m_ProfilSpeicher;
    Anzeigeergebnisse m_Ergebnisse;
    int m_Projektion = 0;
    int m_Seriendruck = 0;
    int m_DruckOK = 1;
    int m_Massstabsart = kMassstabRad;
    int m_Anzeige = kAnzeigeRad;
    Seitenvorgaben m_Vorgaben;
    int m_Verbindung;
    std::string m_Hinweis;
    Diagrammbericht m_Diagramm;
};
