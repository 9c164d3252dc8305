#include "platform/Meldung.h"

#include "platform/Text.h"

#include <cstdio>
#include <utility>

namespace {
MeldungsHandler& Handler() {
    static MeldungsHandler handler;
    return handler;
}
} // namespace

Antwort ZeigeMeldung(const std::string& text, Knoepfe knoepfe) {
    if (Handler()) {
        return Handler()(text, knoepfe);
    }
    // Names in the text come from files and records: no escape sequence reaches the terminal.
    std::fprintf(stderr, "%s\n", MaskiereSteuerzeichen(text).c_str());
    return knoepfe == Knoepfe::JaNein ? Antwort::Ja : Antwort::OK;
}

MeldungsHandler SetzeMeldungsHandler(MeldungsHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}
