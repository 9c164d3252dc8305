#include "app/Sperrtasten.h"

#include <QGuiApplication>

#ifdef RUVEK_MIT_X11
#include <X11/XKBlib.h>
#endif

#ifdef RUVEK_MIT_X11
namespace {

bool Anzeige(Display* anzeige, const char* name) {
    const Atom atom = XInternAtom(anzeige, name, True);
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
    z.m_Grossschreibung = Anzeige(anzeige, "Caps Lock");
    z.m_Zahlen = Anzeige(anzeige, "Num Lock");
    z.m_Rollen = Anzeige(anzeige, "Scroll Lock");
#endif
    return z;
}
