#pragma once

// What the drawing commands share: the open design with the view's state (profile cache,
// curve buffers, projection), the options that set record values as the dialogs would, and the
// check that the design can be drawn at all before any file is written.

#include "cli/Argumente.h"
#include "cli/Ausgabeziel.h"
#include "cli/Befehle.h"

#include "doc/RuvekDoc.h"
#include "engine/Kurvenpunkt.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Programmlauf.h"
#include "platform/AufzeichnungsDC.h"
#include "view/Ansichtslogik.h"

#include <string>

// One run of a drawing command: the document with the view's logic over it, as a document
// window has them, in a program run of its own.
struct Zeichenlauf {
    CRuvekDoc m_Dokument;
    Programmlauf m_Lauf;
    CAnsichtslogik m_Ansicht{m_Dokument, m_Lauf};
    Ausgabeziel m_Ziel;

    // Sets the display with its scale kind, as the display commands do.
    void Zeige(int anzeige);
    // The surroundings of an engine for the current display on dc.
    Radumgebung Umgebung(CDC& dc) { return m_Ansicht.Umgebung(dc); }
    // Paints one display on dc with the lauf's state (messages go straight to the handler).
    Malbericht Male(CDC& dc, int anzeige);
};

// Reads -o/--format, --drucker and --dpi into lauf.m_Ziel, --projektion into m_Projektion.
// False (usage error) with a German reason.
bool LeseAusgabeOptionen(Argumente& a, Zeichenlauf& lauf, std::string& fehler);

// For the commands that print into one PDF: reads the output options (a PDF is required) and
// opens the design. kErfolg, or the exit status with its message (and hilfe) in cli.fehler.
int OeffneFuerPdf(Argumente& a, Zeichenlauf& lauf, CliLauf& cli, const char* hilfe);

// After the design is open: the page never replaces the design or its profile, and another
// existing file only with ersetzen (--ueberschreiben).
void SchuetzeEntwurf(Zeichenlauf& lauf, bool ersetzen);

// Sets --schnitt (r/R) and --massstab into the record. False with a reason when a value is
// unusable: not a number, or outside the bounds of drawings/Schnittwerte.h.
bool SetzeSchnittOptionen(Argumente& a, RadDaten& daten, std::string& fehler);

// A recording surface like the target's page, for checks before the page is written.
CAufzeichnungsDC Probeflaeche(const Ausgabeziel& z);

// Builds the engine once on a surface like the target's and tells whether the display can be
// drawn; on failure the reason is in cli.fehler and the result is kUnbrauchbar, else kErfolg.
int PruefeZeichenbar(Zeichenlauf& lauf, int anzeige, CliLauf& cli);

// Computes a chart's curves as a window does before its paint (with the progress on a
// terminal); kUnbrauchbar with the reason in cli.fehler when the chart cannot be made.
int BerechneDiagramm(Zeichenlauf& lauf, int anzeige, CliLauf& cli);
