#include "platform/Textdatei.h"

#include "platform/Dateizugriff.h"

#include <cerrno>
#include <cstdint>
#include <unistd.h>

bool LeseTextdatei(const std::string& pfad, std::string& text, std::string& grund) {
    text.clear();
    std::int64_t groesse = 0;
    int fehler = 0;
    const int fd = OeffneZumLesen(pfad, groesse, fehler);
    if (fd < 0) {
        const std::string warum = GrundFuerDateifehler(fehler, false);
        grund = pfad + ": " + (warum.empty() ? std::string("kann nicht gelesen werden") : warum);
        return false;
    }
    if (groesse > kMaxTextdatei) {
        ::close(fd);
        grund = pfad + ": die Datei ist zu groß";
        return false;
    }
    char puffer[65536];
    bool gut = true;
    while (true) {
        const ssize_t n = ::read(fd, puffer, sizeof puffer);
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n < 0 || static_cast<long long>(text.size()) + n > kMaxTextdatei) {
            gut = false;
            break;
        }
        if (n == 0) {
            break;
        }
        text.append(puffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (!gut) {
        grund = pfad + ": Fehler beim Lesen";
    }
    return gut;
}
