#include "engine/Koordinatendatei.h"

#include "platform/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// A count line announces more points than any airfoil file holds: a broken file.
constexpr double kMaxSeitenpunkte = 5000;

std::string Zeile(int nummer) {
    return Formatiere("Zeile %d", nummer);
}

struct Textzeile {
    std::string m_Text;
    int m_Nummer;
};

std::vector<Textzeile> Zeilen(const std::string& text) {
    std::vector<Textzeile> zeilen;
    std::size_t anfang = 0;
    int nummer = 1;
    while (anfang <= text.size()) {
        std::size_t ende = text.find('\n', anfang);
        if (ende == std::string::npos) {
            ende = text.size();
        }
        std::string zeile = text.substr(anfang, ende - anfang);
        if (!zeile.empty() && zeile.back() == '\r') {
            zeile.pop_back();
        }
        zeilen.push_back({zeile, nummer++});
        anfang = ende + 1;
    }
    return zeilen;
}

bool Leer(const std::string& zeile) {
    return zeile.find_first_not_of(" \t\v\f") == std::string::npos;
}

enum class Befund { Paar, KeinPaar, Ungueltig };

// Two numbers and nothing else (blanks, tabs or a comma between them).
Befund LesePaar(const std::string& zeile, Punkt& punkt) {
    std::string text = zeile;
    std::replace(text.begin(), text.end(), ',', ' ');
    const char* p = text.c_str();
    char* ende = nullptr;
    punkt.x = ZahlAusText(p, &ende);
    if (ende == p) {
        return Befund::KeinPaar;
    }
    const char* zweite = ende;
    punkt.y = ZahlAusText(zweite, &ende);
    if (ende == zweite || !Leer(ende)) {
        return Befund::KeinPaar;
    }
    if (!std::isfinite(punkt.x) || !std::isfinite(punkt.y)) {
        return Befund::Ungueltig;
    }
    return Befund::Paar;
}

std::string Name(const std::string& zeile) {
    std::string name;
    for (char z : zeile) {
        if (z >= ' ' && z <= '~') {
            name += z;
        }
    }
    const auto anfang = name.find_first_not_of(' ');
    const auto ende = name.find_last_not_of(' ');
    return anfang == std::string::npos ? "" : name.substr(anfang, ende - anfang + 1);
}

struct Paarzeile {
    Punkt m_Punkt;
    int m_Nummer;
    bool m_NachLeerzeile; // a blank line stood before it
};

// The counts line of the second layout: two whole numbers above 1, as no coordinate is.
bool IstAnzahlzeile(const Punkt& p) {
    return p.x > 1.5 && p.y > 1.5 && p.x == std::trunc(p.x) && p.y == std::trunc(p.y) &&
           p.x <= kMaxSeitenpunkte && p.y <= kMaxSeitenpunkte;
}

std::string LeseLednicer(const std::vector<Paarzeile>& paare, Koordinaten& k) {
    const auto oben = static_cast<std::size_t>(paare[0].m_Punkt.x);
    const auto unten = static_cast<std::size_t>(paare[0].m_Punkt.y);
    const std::size_t vorhanden = paare.size() - 1;
    if (vorhanden != oben + unten) {
        return Formatiere("%s: angekündigt sind %zu + %zu Punkte, die Datei enthält %zu",
                          Zeile(paare[0].m_Nummer).c_str(), oben, unten, vorhanden);
    }
    const Paarzeile& ersteUnten = paare[1 + oben];
    if (!ersteUnten.m_NachLeerzeile) {
        return Zeile(ersteUnten.m_Nummer) +
               ": vor der zweiten Seite fehlt die Leerzeile (stimmen die Anzahlen?)";
    }
    // One sequence around the contour: the first side backwards, then the second side, its
    // leading-edge point dropped when both sides share it.
    for (std::size_t i = oben; i >= 1; --i) {
        k.m_Punkte.push_back(paare[i].m_Punkt);
        k.m_Zeilen.push_back(paare[i].m_Nummer);
    }
    const Punkt a = paare[1].m_Punkt;
    const Punkt b = ersteUnten.m_Punkt;
    const std::size_t ab = a.x == b.x && a.y == b.y ? 2 : 1;
    for (std::size_t i = oben + ab; i < paare.size(); ++i) {
        k.m_Punkte.push_back(paare[i].m_Punkt);
        k.m_Zeilen.push_back(paare[i].m_Nummer);
    }
    k.m_Lednicer = true;
    return "";
}

} // namespace

std::string LeseKoordinaten(const std::string& text, Koordinaten& k) {
    k = Koordinaten{};
    const std::vector<Textzeile> zeilen = Zeilen(text);
    std::vector<Paarzeile> paare;
    bool leerzeile = false;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Textzeile& z = zeilen[i];
        if (Leer(z.m_Text)) {
            leerzeile = true;
            continue;
        }
        Punkt p{0, 0};
        const Befund befund = LesePaar(z.m_Text, p);
        if (befund == Befund::Paar) {
            paare.push_back({p, z.m_Nummer, leerzeile});
        } else if (i == 0) {
            k.m_Name = Name(z.m_Text);
        } else if (befund == Befund::Ungueltig) {
            return Zeile(z.m_Nummer) + " enthält eine ungültige Zahl";
        } else {
            return Zeile(z.m_Nummer) + " enthält keine zwei Zahlen";
        }
        leerzeile = false;
    }
    if (paare.empty()) {
        return "Die Datei enthält keine Koordinaten";
    }
    if (IstAnzahlzeile(paare[0].m_Punkt)) {
        return LeseLednicer(paare, k);
    }
    for (const Paarzeile& p : paare) {
        k.m_Punkte.push_back(p.m_Punkt);
        k.m_Zeilen.push_back(p.m_Nummer);
    }
    return "";
}
