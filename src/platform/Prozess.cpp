#include "platform/Prozess.h"

#include <csignal>

void BereiteProzessVor() {
    std::signal(SIGXFSZ, SIG_IGN);
}
