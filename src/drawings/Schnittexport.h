#pragma once

// The section export: the coordinates of one drawn section, written to the file the record
// names (m_SchnittDatei) when the record asks for it (m_SchnittSpeichern). The file is written
// whole or not at all, through a temporary file beside it that is renamed over it; it never
// replaces the open design or its profile file (the same file, by device and inode, whatever
// the name), and it replaces another existing file only by the rule the caller chose. A
// request that ends without a file says why in a German message.

#include "platform/Ausgabetor.h"

#include <string>

class CBerechneRad;

// The files a write from a design must leave alone: the design's own file and the profile it
// reads (beside the design first, else in the working folder, and by the name as given), with
// the German reason of each. ersetzen: an existing other file may be replaced.
Ausgabeschutz SchutzDesEntwurfs(const std::string& entwurfspfad, const std::string& profilname,
                                const std::string& entwurfsordner, bool ersetzen = false);

// Why ziel must never be replaced by an export of a design: it is the design's own file or the
// profile the design reads (beside the design first, else in the working folder), under any
// name or link. Empty when it is neither.
std::string GeschuetzteDatei(const std::string& ziel, const std::string& entwurfspfad,
                             const std::string& profilname, const std::string& entwurfsordner);

// What becomes of an export file that exists already.
enum class VorhandeneDatei {
    Fragen,         // a Ja/Nein question through the message hook
    Ueberschreiben, // replaced
    Nie,            // kept, and the export is left undone
};

enum class Exportergebnis {
    KeinAuftrag,    // no export was asked for
    Geschrieben,    // the file holds the section
    Abgelehnt,      // the file exists and was not to be replaced, by the rule or the answer
    Geschuetzt,     // the name is the open design's file or its profile file
    Fehlgeschlagen, // the file could not be written (no name, no folder, no room, ...)
    KeinSchnitt,    // no section was drawn, so there is nothing to write
};

struct Schnittexport {
    VorhandeneDatei m_Vorhandene = VorhandeneDatei::Fragen;
    Exportergebnis m_Ergebnis = Exportergebnis::KeinAuftrag;
    // The message shown; empty when the file was written or the user declined to replace it.
    std::string m_Grund;
};

// Ends the request of the section just drawn: writes inhalt (the lines in the export format)
// by the engine's rule (m_Schnittexport, else Fragen) and records the outcome there.
void SchreibeSchnittexport(CBerechneRad& rad, const std::string& inhalt);

// Ends a pending request without a file, because no section is drawn (grund, a German
// sentence): clears m_SchnittSpeichern, shows why and records KeinSchnitt.
void VerwerfeSchnittexport(CBerechneRad& rad, const std::string& grund);

// Makes a pending export before the page is painted, as the view logic does: draws the
// display on rad, an engine built on a surface like the page's (usually a recording one), so
// that the section has the page's scale, with the given rule for an existing file. A display
// that draws no section ends the request with KeinSchnitt. The request is used up in every
// case; without one the result is KeinAuftrag and nothing is drawn.
Schnittexport ExportiereAusstehendenSchnitt(CBerechneRad& rad, int anzeige, VorhandeneDatei regel);
