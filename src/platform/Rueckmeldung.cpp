/*
 * Keeps one process-wide handler for passing notices, which stays empty until one is installed,
 * and makes file names absolute for display.
 */
#include "platform/Rueckmeldung.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace {

RueckmeldungsHandler& Handler() {
    // Built on first use, so even a call during static initialisation finds it ready.
    static RueckmeldungsHandler handler;
    return handler;
}

} // namespace

void ZeigeRueckmeldung(const std::string& text) {
    if (Handler()) {
        Handler()(text);
    }
}

RueckmeldungsHandler SetzeRueckmeldungsHandler(RueckmeldungsHandler handler) {
    return std::exchange(Handler(), std::move(handler));
}

std::string VollerPfad(const std::string& pfad) {
    std::error_code fehler;
    const std::filesystem::path voll = std::filesystem::absolute(pfad, fehler);
    return fehler ? pfad : voll.lexically_normal().string();
}
