#include "engine/Polardatei.h"

#include "platform/Text.h"

#include <algorithm>
#include <cctype>
#include <map>

namespace {

std::string Zeile(int nummer) {
    return Formatiere("Zeile %d", nummer);
}

std::vector<std::string> Woerter(const std::string& zeile) {
    std::vector<std::string> woerter;
    std::string wort;
    for (char z : zeile) {
        if (z == ' ' || z == '\t' || z == ',' || z == ';' || z == '\r') {
            if (!wort.empty()) {
                woerter.push_back(wort);
            }
            wort.clear();
        } else {
            wort += z;
        }
    }
    if (!wort.empty()) {
        woerter.push_back(wort);
    }
    return woerter;
}

std::string Klein(std::string wort) {
    for (char& z : wort) {
        z = static_cast<char>(std::tolower(static_cast<unsigned char>(z)));
    }
    return wort;
}

bool IstZahl(const std::string& wort, double& wert) {
    char* ende = nullptr;
    wert = ZahlAusText(wort.c_str(), &ende);
    return !wort.empty() && ende != nullptr && *ende == '\0';
}

// The number after "schluessel =", written "0.200 e 6" (mantissa, blank, e, exponent) or plainly.
bool WertNach(const std::string& zeile, const char* schluessel, double& wert) {
    std::size_t p = zeile.find(schluessel);
    if (p == std::string::npos) {
        return false;
    }
    p = zeile.find('=', p);
    if (p == std::string::npos) {
        return false;
    }
    const char* anfang = zeile.c_str() + p + 1;
    char* ende = nullptr;
    wert = ZahlAusText(anfang, &ende);
    if (ende == anfang || !std::isfinite(wert)) {
        return false;
    }
    const char* q = ende;
    while (*q == ' ') {
        ++q;
    }
    if (*q == 'e' || *q == 'E') {
        char* nachExponent = nullptr;
        const double exponent = ZahlAusText(q + 1, &nachExponent);
        if (nachExponent != q + 1 && std::fabs(exponent) <= 30) {
            wert *= std::pow(10.0, exponent);
        }
    }
    return true;
}

struct Spalten {
    int m_Alpha = -1;
    int m_Ca = -1;
    int m_Cw = -1;
    int Groesste() const { return std::max({m_Alpha, m_Ca, m_Cw}); }
};

bool LeseSpalten(const std::vector<std::string>& woerter, Spalten& spalten) {
    Spalten s;
    for (std::size_t i = 0; i < woerter.size(); ++i) {
        const std::string w = Klein(woerter[i]);
        const int index = static_cast<int>(i);
        if (w == "alpha" && s.m_Alpha < 0) {
            s.m_Alpha = index;
        } else if (w == "cl" && s.m_Ca < 0) {
            s.m_Ca = index;
        } else if (w == "cd" && s.m_Cw < 0) {
            s.m_Cw = index;
        }
    }
    if (s.m_Alpha < 0) {
        return false;
    }
    spalten = s;
    return true;
}

struct Leser {
    const std::string& m_Datei;
    std::vector<Polarblock>& m_Bloecke;
    std::size_t m_Block = 0; // index + 1 of the block being read, 0 before the first
    Spalten m_Spalten;
    bool m_InTabelle = false;
    int m_Zeilen = 0;
    int m_Textzeile = 0; // the text line that ended the last table

    Polarblock& Block(int zeile) {
        if (m_Block == 0) {
            NeuerBlock(zeile);
        }
        return m_Bloecke[m_Block - 1];
    }
    Polarblock& NeuerBlock(int zeile) {
        m_Bloecke.push_back(Polarblock{});
        m_Block = m_Bloecke.size();
        m_Bloecke.back().m_Datei = m_Datei;
        m_Bloecke.back().m_Zeile = zeile;
        m_InTabelle = false;
        return m_Bloecke.back();
    }

    std::string Zeile(const std::string& text, int nummer);
    std::string Tabellenzeile(const std::vector<std::string>& woerter, int nummer);
};

std::string Leser::Tabellenzeile(const std::vector<std::string>& woerter, int nummer) {
    if (static_cast<int>(woerter.size()) <= m_Spalten.Groesste()) {
        return ::Zeile(nummer) + " enthält weniger Zahlen, als der Spaltenkopf ankündigt";
    }
    double werte[3] = {};
    const int spalten[3] = {m_Spalten.m_Alpha, m_Spalten.m_Ca, m_Spalten.m_Cw};
    for (int i = 0; i < 3; ++i) {
        if (!IstZahl(woerter[static_cast<std::size_t>(spalten[i])], werte[i])) {
            return ::Zeile(nummer) + " enthält keine Zahl in der Spalte " +
                   (i == 0   ? "alpha"
                    : i == 1 ? "CL"
                             : "CD");
        }
        if (!std::isfinite(werte[i])) {
            return ::Zeile(nummer) + " enthält eine ungültige Zahl";
        }
    }
    if (werte[2] <= 0) {
        return ::Zeile(nummer) + ": der Widerstandsbeiwert ist nicht positiv";
    }
    if (std::fabs(werte[0]) > 90) {
        return ::Zeile(nummer) + ": der Anstellwinkel liegt außerhalb von ±90 Grad";
    }
    Block(nummer).m_Zeilen.push_back({werte[0], werte[1], werte[2], nummer});
    ++m_Zeilen;
    return "";
}

std::string Leser::Zeile(const std::string& text, int nummer) {
    const std::vector<std::string> woerter = Woerter(text);
    if (woerter.empty()) {
        return "";
    }
    double re = 0;
    if (WertNach(text, "Re =", re) || WertNach(text, "Re=", re)) {
        // A Reynolds number beyond every flow (1e300 e 9 reads as infinity) would take every
        // other block's rows as its own.
        if (!std::isfinite(re) || !(re > 0) || re > kGroessteRe) {
            return ::Zeile(nummer) + ": die Reynoldszahl ist keine positive Zahl bis 1e12";
        }
        Polarblock& block = NeuerBlock(nummer);
        block.m_Re = re;
        double ncrit = 0;
        if (WertNach(text, "Ncrit", ncrit)) {
            if (!(ncrit >= 0 && ncrit <= 20)) {
                return ::Zeile(nummer) + ": Ncrit liegt nicht zwischen 0 und 20";
            }
            block.m_Ncrit = ncrit;
        }
        return "";
    }
    Spalten spalten;
    if (LeseSpalten(woerter, spalten)) {
        if (spalten.m_Ca < 0 || spalten.m_Cw < 0) {
            return ::Zeile(nummer) + ": der Spaltenkopf nennt CL oder CD nicht";
        }
        m_Spalten = spalten;
        m_InTabelle = true;
        Block(nummer);
        return "";
    }
    double erste = 0;
    if (m_InTabelle && IstZahl(woerter[0], erste)) {
        return Tabellenzeile(woerter, nummer);
    }
    if (m_InTabelle && woerter[0].find_first_not_of('-') != std::string::npos) {
        m_InTabelle = false; // a text line ends the table; a dashed line stays in it
        m_Textzeile = nummer;
    }
    // A row after a text line, without a new column header: the text line broke the table.
    const bool nurZahlen = woerter.size() >= 3 &&
                           std::all_of(woerter.begin(), woerter.end(), [](const std::string& w) {
                               double wert = 0;
                               return IstZahl(w, wert);
                           });
    if (!m_InTabelle && m_Textzeile > 0 && nurZahlen) {
        return ::Zeile(m_Textzeile) + " enthält keine Zahlen, steht aber in der Polartabelle";
    }
    return "";
}

} // namespace

std::string LesePolardatei(const std::string& text, const std::string& datei,
                           std::vector<Polarblock>& bloecke) {
    std::vector<Polarblock> neu;
    Leser leser{datei, neu, 0, Spalten{}, false, 0, 0};
    std::size_t anfang = 0;
    int nummer = 1;
    while (anfang < text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) {
            ende = text.size();
        }
        if (std::string grund = leser.Zeile(text.substr(anfang, ende - anfang), nummer);
            !grund.empty()) {
            return grund;
        }
        anfang = ende + 1;
        ++nummer;
    }
    if (leser.m_Zeilen == 0) {
        return "Die Datei enthält keine Polare (keine Zeile mit alpha, CL und CD)";
    }
    for (Polarblock& b : neu) {
        if (!b.m_Zeilen.empty()) {
            bloecke.push_back(std::move(b));
        }
    }
    return "";
}

std::string ReText(double re) {
    if (!(re > 0) || !std::isfinite(re)) {
        return "unbekannt";
    }
    int exponent = static_cast<int>(std::floor(std::log10(re)));
    std::string mantisse = Formatiere("%.2f", re / std::pow(10.0, exponent));
    if (mantisse == "10.00") {
        mantisse = "1.00";
        ++exponent;
    }
    while (mantisse.back() == '0') {
        mantisse.pop_back();
    }
    if (mantisse.back() == '.') {
        mantisse.pop_back();
    }
    return Formatiere("%se%d", mantisse.c_str(), exponent);
}

namespace {

bool GleicheRe(double a, double b) {
    return std::fabs(a - b) <= 1e-6 * std::max(std::fabs(a), std::fabs(b));
}

// Distance of two Reynolds numbers as their ratio: 1e5 lies as near to 2e5 as 4e5 does.
double ReAbstand(double a, double b) {
    if (!(a > 0) || !(b > 0)) {
        return a == b ? 0 : HUGE_VAL;
    }
    return std::fabs(std::log(a / b));
}

} // namespace

std::string WaehlePolare(const std::vector<Polarblock>& bloecke, double re, Polarwahl& wahl) {
    wahl = Polarwahl{};
    std::vector<double> vorhanden;
    for (const Polarblock& b : bloecke) {
        if (std::none_of(vorhanden.begin(), vorhanden.end(),
                         [&](double r) { return GleicheRe(r, b.m_Re); })) {
            vorhanden.push_back(b.m_Re);
        }
    }
    if (vorhanden.empty()) {
        return "Keine Polare gelesen";
    }
    std::string liste;
    for (double r : vorhanden) {
        liste += (liste.empty() ? "" : ", ") + ReText(r);
    }
    double gewaehlt = vorhanden[0];
    if (re > 0) {
        for (double r : vorhanden) {
            if (ReAbstand(r, re) < ReAbstand(gewaehlt, re)) {
                gewaehlt = r;
            }
        }
        wahl.m_Hinweis = GleicheRe(gewaehlt, re)
                             ? "Polare für Re = " + ReText(gewaehlt) + " verwendet"
                             : "Keine Polare für Re = " + ReText(re) +
                                   "; verwendet wird die nächste, Re = " + ReText(gewaehlt) +
                                   " (vorhanden: " + liste + ")";
    } else if (vorhanden.size() > 1) {
        return "Die Polaren gelten für mehrere Reynoldszahlen (" + liste +
               "); --re wählt eine davon";
    }
    wahl.m_Re = gewaehlt;
    std::map<long long, Polarzeile> zeilen;
    for (const Polarblock& b : bloecke) {
        if (!GleicheRe(b.m_Re, gewaehlt)) {
            continue;
        }
        if (std::isnan(wahl.m_Ncrit)) {
            wahl.m_Ncrit = b.m_Ncrit;
        }
        for (const Polarzeile& z : b.m_Zeilen) {
            zeilen[std::llround(z.m_Alpha * 1000)] = z; // angles to a thousandth of a degree
        }
    }
    for (const auto& [winkel, zeile] : zeilen) {
        wahl.m_Zeilen.push_back(zeile);
    }
    return "";
}
