#pragma once

// The state of the lock keys for the status bar. Qt does not tell it; on an X11 display the
// keyboard's indicators do. Elsewhere (Wayland, offscreen) the state is unknown.

struct Sperrzustand {
    bool m_Bekannt = false;
    bool m_Grossschreibung = false; // caps lock, "UF"
    bool m_Zahlen = false;          // num lock, "NUM"
    bool m_Rollen = false;          // scroll lock, "RF"
};

Sperrzustand LeseSperrtasten();
