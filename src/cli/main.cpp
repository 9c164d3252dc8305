#include "cli/Befehle.h"

#include "platform/Prozess.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    BereiteProzessVor();
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string aus;
    std::string fehler;
    int ergebnis = RuvekCli(args, aus, fehler);
    std::fwrite(aus.data(), 1, aus.size(), stdout);
    std::fwrite(fehler.data(), 1, fehler.size(), stderr);
    return ergebnis;
}
