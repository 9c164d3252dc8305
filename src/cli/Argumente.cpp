#include "cli/Argumente.h"

#include "cli/Befehle.h"

#include "platform/Text.h"

#include <climits>
#include <cmath>

Argumente::Argumente(const std::vector<std::string>& args,
                     const std::vector<Optionsbeschreibung>& optionen) {
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            m_Hilfe = true;
            continue;
        }
        if (a == kOptionAusfuehrlich) {
            continue; // global, read by RuvekCli
        }
        bool kurz = a.size() == 2 && a[0] == '-' && a[1] != '-'; // "-o" is short for "--o"
        if ((a.rfind("--", 0) != 0 || a.size() == 2) && !kurz) {
            m_Positionen.push_back(a);
            continue;
        }
        std::string name = a.substr(kurz ? 1 : 2);
        const Optionsbeschreibung* beschreibung = nullptr;
        for (const auto& o : optionen) {
            if (o.m_Name == name) {
                beschreibung = &o;
            }
        }
        if (beschreibung == nullptr) {
            m_Fehler = "Unbekannte Option: " + a;
            return;
        }
        if (i + static_cast<std::size_t>(beschreibung->m_Werte) >= args.size()) {
            m_Fehler = "Zur Option " + a + " fehlt ein Wert.";
            return;
        }
        std::vector<std::string> werte(args.begin() + static_cast<long>(i) + 1,
                                       args.begin() + static_cast<long>(i) + 1 +
                                           beschreibung->m_Werte);
        if (beschreibung->m_Mehrfach) {
            auto& alle = m_Optionen[name];
            alle.insert(alle.end(), werte.begin(), werte.end());
        } else {
            m_Optionen[name] = std::move(werte);
        }
        i += static_cast<std::size_t>(beschreibung->m_Werte);
    }
}

const std::vector<std::string>& Argumente::Werte(const std::string& name) const {
    static const std::vector<std::string> keine;
    auto it = m_Optionen.find(name);
    return it == m_Optionen.end() ? keine : it->second;
}

std::optional<double> Argumente::Zahl(const std::string& name, int index) {
    const auto& werte = Werte(name);
    if (index < 0 || static_cast<std::size_t>(index) >= werte.size()) {
        m_Fehler = "Zur Option --" + name + " fehlt ein Wert.";
        return std::nullopt;
    }
    const std::string& text = werte[static_cast<std::size_t>(index)];
    char* ende = nullptr;
    double wert = ZahlAusText(text.c_str(), &ende);
    if (text.empty() || ende == nullptr || *ende != '\0' || !std::isfinite(wert)) {
        m_Fehler = "Der Wert \"" + text + "\" der Option --" + name + " ist keine Zahl.";
        return std::nullopt;
    }
    return wert;
}

std::optional<int> Argumente::Ganzzahl(const std::string& name, int index) {
    auto wert = Zahl(name, index);
    if (!wert) {
        return std::nullopt;
    }
    if (*wert != std::trunc(*wert) || *wert < INT_MIN || *wert > INT_MAX) {
        m_Fehler = "Der Wert der Option --" + name + " ist keine ganze Zahl.";
        return std::nullopt;
    }
    return static_cast<int>(*wert);
}

bool Argumente::ProfilMitWinkel(std::optional<double>& alpha, std::string& grund) {
    alpha.reset();
    bool gut = Gut() && Positionen().size() == 1;
    if (gut && Hat("alpha")) {
        alpha = Zahl("alpha");
        gut = alpha.has_value();
    }
    if (!gut) {
        grund = !Gut() ? Fehler() : std::string("Es muss genau eine Profildatei angegeben werden.");
    }
    return gut;
}
