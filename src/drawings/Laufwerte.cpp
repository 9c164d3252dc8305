#include "engine/BerechneRad.h"

// They keep their values from one page to the next for the whole program run: a page printed
// after the screen page uses the screen's line step, and the pages of one large print share
// the chord line's x.
std::int32_t CBerechneRad::s_Zeilenabstand = 0;
std::int32_t CBerechneRad::s_SehnenX = 0;
std::int32_t CBerechneRad::s_Seitennummer = 0;
