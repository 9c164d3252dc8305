#include "platform/Meldung.h"

#include "platform/Text.h"

#include <cstdio>
#include <utility>

namespace {
MeldungsHandler& Handler() {
    static MeldungsHandler handler;
    return handler;
}

Antwort StandardAntwort(Knoepfe knoepfe) {
    switch (knoepfe) {
    case Knoepfe::JaNein:
        return Antwort::Ja;
    case Knoepfe::JaNeinAbbrechen:
        return Antwort::Abbrechen;
    case Knoepfe::OK:
        break;
    }
    return Antwort::OK;
}
} // namespace

Antwort ZeigeMeldung(const std::string& text, Knoepfe knoepfe) {
    if (Handler()) {
        return Handler()(text, knoepfe);
    }
    // Names in the text come from files and records: no escape sequence reaches the terminal.
    std::fprintf(stderr, "%s\n", MaskiereSteuerzeichen(text).c_str());
    return StandardAntwort(knoepfe);
}

bool BietetAntwort(Knoepfe knoepfe, Antwort antwort) {
    switch (knoepfe) {
    case Knoepfe::OK:
        return antwort == Antwort::OK;
    case Knoepfe::JaNein:
        return antwort == Antwort::Ja || antwort == Antwort::Nein;
    case Knoepfe::JaNeinAbbrechen:
        return antwort == Antwort::Ja || antwort == Antwort::Nein || antwort == Antwort::Abbrechen;
    }
    return false;
}

MeldungsHandler SetzeMeldungsHandler(MeldungsHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}
