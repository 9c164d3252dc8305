#include "platform/Meldung.h"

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
    std::fprintf(stderr, "%s\n", text.c_str());
    return knoepfe == Knoepfe::JaNein ? Antwort::Ja : Antwort::OK;
}

MeldungsHandler SetzeMeldungsHandler(MeldungsHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}
