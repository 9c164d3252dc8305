/*
 * Turns a list of blade stations into CSV or JSON text. Both writers fetch a station's values as
 * one array, and the position in it also picks the column name in kBlattspalten and the number
 * style in kKurz. The three therefore have to keep the same order and length.
 */
#include "fertigung/Blatttabelle.h"

#include "platform/Json.h"

#include <array>

namespace {

// r/R and the local tip-speed ratio are printed as the design defines them (0.1, not
// 0.10000000000000001), the rest in full precision.
constexpr bool kKurz[] = {true, false, false, false, false, false, true};

// spalte indexes kKurz unchecked, so it must stay below 7.
std::string Zahltext(double wert, std::size_t spalte) {
    return kKurz[spalte] ? JsonKurz(wert) : JsonZahl(wert);
}

// A value moved here would appear under another column's name without any compile error.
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

// Without stations the result is the header line alone.
std::string BlatttabelleCsv(const std::vector<Blattstation>& stationen) {
    std::string csv;
    bool erstes = true;
    for (const char* name : kBlattspalten) {
        csv += (erstes ? "" : ",") + std::string(name);
        erstes = false;
    }
    csv += '\n';
    for (const Blattstation& s : stationen) {
        const auto werte = Werte(s);
        for (std::size_t i = 0; i < werte.size(); ++i) {
            csv += (i == 0 ? "" : ",") + Zahltext(werte[i], i);
        }
        csv += '\n';
    }
    return csv;
}

// Without stations the array under "stationen" is empty.
std::string BlatttabelleJson(const std::vector<Blattstation>& stationen) {
    JsonSchreiber json;
    json.ObjektAnfang().Schluessel("stationen").FeldAnfang();
    for (const Blattstation& s : stationen) {
        json.ObjektAnfang();
        const auto werte = Werte(s);
        for (std::size_t i = 0; i < werte.size(); ++i) {
            json.Schluessel(kBlattspalten[i]);
            if (kKurz[i]) {
                json.KurzeZahl(werte[i]);
            } else {
                json.Zahl(werte[i]);
            }
        }
        json.ObjektEnde();
    }
    json.FeldEnde().ObjektEnde();
    return json.Ergebnis();
}
