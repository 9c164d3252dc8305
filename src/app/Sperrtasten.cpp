#include "app/Sperrtasten.h"

#include <QGuiApplication>

#ifdef RUVEK_MIT_X11
#include <X11/XKBlib.h>
#endif

#ifdef RUVEK_MIT_X11
namespace {

// The indicators' atoms, asked of the server once per display (each is a round trip, and the
// status bar looks twice a second).
struct Anzeigeatome {
    Display* m_Anzeige = nullptr;
    Atom m_Gross = None;
    Atom m_Zahlen = None;
    Atom m_Rollen = None;
};

const Anzeigeatome& Atome(Display* anzeige) {
    static Anzeigeatome atome;
    if (atome.m_Anzeige != anzeige) {
        atome.m_Anzeige = anzeige;
        atome.m_Gross = XInternAtom(anzeige, "Caps Lock", True);
        atome.m_Zahlen = XInternAtom(anzeige, "Num Lock", True);
        atome.m_Rollen = XInternAtom(anzeige, "Scroll Lock", True);
    }
    return atome;
}

bool Anzeige(Display* anzeige, Atom atom) {
    if (atom == None) {
        return false;
    }
    Bool an = False;
    if (!XkbGetNamedIndicator(anzeige, atom, nullptr, &an, nullptr, nullptr)) {
        return false;
    }
    return an != False;
}

} // namespace
#endif

Sperrzustand LeseSperrtasten() {
    Sperrzustand z;
#ifdef RUVEK_MIT_X11
    auto* x11 = qGuiApp == nullptr ? nullptr
                                   : qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    Display* anzeige = x11 == nullptr ? nullptr : x11->display();
    if (anzeige == nullptr) {
        return z;
    }
    z.m_Bekannt = true;
    const Anzeigeatome& atome = Atome(anzeige);
    z.m_Grossschreibung = Anzeige(anzeige, atome.m_Gross);
    z.m_Zahlen = Anzeige(anzeige, atome.m_Zahlen);
    z.m_Rollen = Anzeige(anzeige, atome.m_Rollen);
#endif
    return z;
}
