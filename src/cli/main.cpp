#include "cli/Befehle.h"

#include "platform/Abbruch.h"
#include "platform/Prozess.h"

#include <cstdio>
#include <new>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    BereiteProzessVor();
    InstalliereAbbruchsignale(kUnbrauchbar);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string aus;
    std::string fehler;
    int ergebnis = kUnbrauchbar;
    try {
        ergebnis = RuvekCli(args, aus, fehler);
    } catch (const std::bad_alloc&) {
        fehler += kSpeichermangel;
        ergebnis = kUnbrauchbar;
    }
    std::fwrite(aus.data(), 1, aus.size(), stdout);
    std::fwrite(fehler.data(), 1, fehler.size(), stderr);
    return ergebnis;
}
