#pragma once

// What the section page and the pages of the large print share: their pens and font, the
// frame, the 10-mm grid and the text block that names the design and the section.

#include "drawings/Schnittwerte.h"
#include "engine/Seite.h"
#include "platform/CDC.h"

class CBerechneRad;

struct Schnittwerkzeug {
    CPen m_Gitter; // dotted light grey
    CPen m_Sehne;  // red
    CPen m_Umriss; // black, thinner on a printer
    CFont m_Text;
};

Schnittwerkzeug ErzeugeSchnittwerkzeug(const CBerechneRad& rad);

// The frame and the page centre of the engine's page, in logical units.
Seitenrahmen RahmenDerSeite(const CBerechneRad& rad);

// The grid of a page with the text box: the box's area in the upper right stays free.
void ZeichneGitterMitTextfeld(CDC& dc, const Seitenrahmen& rahmen, int seitenHoehe);

// The grid of a later page of the large print, over the whole frame.
void ZeichneVollesGitter(CDC& dc, const Seitenrahmen& rahmen);

// The text box with the current pen, then the text block in the text font, for the section at
// radius r (logical units), ending with the note of a section that is not shown. A value that
// is not a finite number or would overflow its field prints as dashes. The text font stays
// selected.
void ZeichneTextblock(CBerechneRad& rad, const Schnittwerkzeug& werkzeug, double r,
                      Schnittmangel mangel);

// The note of a section that is not shown, in the text font, in the two lines below the text
// block; nothing for Schnittmangel::Keiner. The text font stays selected.
void ZeichneVermerk(CBerechneRad& rad, const Schnittwerkzeug& werkzeug, Schnittmangel mangel);
