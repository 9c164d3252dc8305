#pragma once

// The values that live for a whole program run rather than for one engine: the desktop program
// owns one for all its documents, each ruvek-cli run and each test one of its own, so that a
// reset is a construction.

#include <cstdint>

struct Programmlauf {
    // Line step of the data-sheet page, taken from the first surface that draws one: a page
    // printed after the screen page keeps the screen's spacing.
    std::int32_t m_Zeilenabstand = 0;
    // Page x of the chord line of a large print, set by its first page for the pages after it.
    std::int32_t m_SehnenX = 0;
    // Number of the large-print page drawn last.
    std::int32_t m_Seitennummer = 0;
    // Vertical step between a chart's header lines, set by the first header block drawn.
    std::int32_t m_Kopfabstand = 0;
    // True while a curve run computes and pumps the front end's events: a paint delivered by
    // the pump draws nothing, for any display and any document, and is asked for again after
    // the run.
    bool m_LaufAktiv = false;
    // True while a window computes what its display needs: the messages it shows pump events
    // too, and no window paints until it is done.
    bool m_VorbereitungAktiv = false;
};
