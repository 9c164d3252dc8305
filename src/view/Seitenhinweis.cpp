#include "view/Seitenhinweis.h"

#include "platform/CDC.h"

#include <cstddef>

namespace {

// Left margin, first line and line step in 0.1 mm: clear of the page's edge at any zoom.
constexpr int kLinks = 100;
constexpr int kOben = -100;
constexpr int kZeilenschritt = 60;
// A reason is a few lines; more would run off the page.
constexpr int kMeisteZeilen = 40;

} // namespace

std::string NichtBerechenbar(const std::string& grund) {
    return "Der Entwurf kann nicht berechnet werden: " + grund;
}

void ZeichneSeitenhinweis(CDC& dc, const std::string& text) {
    dc.SelectStockObject(SYSTEM_FONT);
    dc.SetTextAlign(TA_TOP | TA_LEFT);
    std::size_t anfang = 0;
    for (int zeile = 0; zeile < kMeisteZeilen && anfang <= text.size(); ++zeile) {
        const std::size_t ende = text.find('\n', anfang);
        const std::size_t laenge = ende == std::string::npos ? text.size() - anfang : ende - anfang;
        dc.TextOut(kLinks, kOben - zeile * kZeilenschritt, text.substr(anfang, laenge));
        if (ende == std::string::npos) {
            break;
        }
        anfang = ende + 1;
    }
}
