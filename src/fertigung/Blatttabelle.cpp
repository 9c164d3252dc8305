#include "fertigung/Blatttabelle.h"

#include "platform/Json.h"

#include <array>

namespace {

std::array<double, 7> Werte(const Blattstation& s) {
    return {s.m_Lage,
            s.m_RadiusM,
            s.m_TiefeM,
            s.m_TiefeProjiziertM,
            s.m_EinbauwinkelGrad,
            s.m_Reynoldszahl,
            s.m_Schnelllaufzahl};
}

} // namespace

std::string BlatttabelleCsv(const std::vector<Blattstation>& stationen) {
    std::string csv;
    bool erstes = true;
    for (const char* name : kBlattspalten) {
        csv += (erstes ? "" : ",") + std::string(name);
        erstes = false;
    }
    csv += '\n';
    for (const Blattstation& s : stationen) {
        erstes = true;
        for (double w : Werte(s)) {
            csv += (erstes ? "" : ",") + JsonZahl(w);
            erstes = false;
        }
        csv += '\n';
    }
    return csv;
}

std::string BlatttabelleJson(const std::vector<Blattstation>& stationen) {
    JsonSchreiber json;
    json.ObjektAnfang().Schluessel("stationen").FeldAnfang();
    for (const Blattstation& s : stationen) {
        json.ObjektAnfang();
        const auto werte = Werte(s);
        for (std::size_t i = 0; i < werte.size(); ++i) {
            json.Zahl(kBlattspalten[i], werte[i]);
        }
        json.ObjektEnde();
    }
    json.FeldEnde().ObjektEnde();
    return json.Ergebnis();
}
