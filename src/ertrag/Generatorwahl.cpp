/*
 * Turns the user's choice into a generator or a reason for its absence, and builds a text key that
 * changes when the choice or the file behind it does.
 */
#include "ertrag/Generatorwahl.h"

#include "platform/Dateistand.h"
#include "platform/Text.h"

std::optional<Generator> GeneratorAus(const Generatorwahl& wahl, std::string& grund) {
    if (wahl.m_Angabe.empty()) {
        grund = "Es ist kein Generator angegeben.";
        return std::nullopt;
    }
    return LiesGenerator(wahl.m_Angabe, wahl.m_Wirkungsgrad, grund);
}

std::string GeneratorSchluessel(const Generatorwahl& wahl) {
    // Seventeen significant digits keep any two different efficiencies apart in the key.
    std::string schluessel = wahl.m_Angabe + '\n' + Formatiere("%.17g", wahl.m_Wirkungsgrad) +
                             '\n' + Rotormodellname(wahl.m_Modell);
    // Only a description that begins with the battery prefix skips the file state, since it names
    // no file.
    if (wahl.m_Angabe.rfind(kBatterieVorsatz, 0) != 0) {
        const Dateistand d = StandDerDatei(wahl.m_Angabe);
        schluessel +=
            Formatiere("\n%d %llu %llu %lld %lld", d.m_Vorhanden ? 1 : 0,
                       static_cast<unsigned long long>(d.m_Geraet),
                       static_cast<unsigned long long>(d.m_Knoten),
                       static_cast<long long>(d.m_Groesse), static_cast<long long>(d.m_ZeitNs));
    }
    return schluessel;
}
