#include "platform/qt/QtWarnungen.h"

#include "platform/Text.h"

#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <mutex>
#include <utility>

namespace {

// Qt may report from its own threads.
std::mutex& Sperre() {
    static std::mutex sperre;
    return sperre;
}

std::vector<std::string>& Gesammelt() {
    static std::vector<std::string> texte;
    return texte;
}

// A runaway warning in a loop must not fill the memory.
constexpr std::size_t kHoechstens = 1000;

void Sammle(QtMsgType art, const QMessageLogContext& /*ort*/, const QString& text) {
    const std::string utf8 = text.toStdString();
    if (art == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", MaskiereSteuerzeichen(utf8).c_str());
        return;
    }
    std::lock_guard<std::mutex> halte(Sperre());
    if (Gesammelt().size() < kHoechstens) {
        Gesammelt().push_back(utf8);
    }
}

} // namespace

void FangeQtWarnungen() {
    qInstallMessageHandler(Sammle);
}

std::vector<std::string> NimmQtWarnungen() {
    std::lock_guard<std::mutex> halte(Sperre());
    return std::exchange(Gesammelt(), {});
}
