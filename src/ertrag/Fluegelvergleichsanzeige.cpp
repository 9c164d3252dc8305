// The blade comparison page: the power coefficient curves of the optimal and the five
// simplified blades over the tip-speed ratio in one chart, and a table of their design and
// highest power coefficient, annual energy at 5 m/s and loss against the optimal blade.

#include "ertrag/Ertragsdiagramme.h"
#include "ertrag/Ertragsseite.h"

#include "engine/BerechneRad.h"
#include "platform/CDC.h"
#include "platform/Text.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// One pen per blade, told apart by colour and, on a black-and-white print, by the line.
const std::array<CPen, 6> kStifte = {
    CPen(PS_SOLID, 5, RGB(0, 0, 0)),       CPen(PS_SOLID, 3, RGB(200, 0, 0)),
    CPen(PS_DASH, 3, RGB(0, 0, 200)),      CPen(PS_DOT, 3, RGB(0, 130, 0)),
    CPen(PS_DASHDOT, 3, RGB(160, 0, 160)), CPen(PS_DASH, 3, RGB(200, 120, 0))};

Achsenbereich BereichX(const std::vector<Fluegelergebnis>& fluegel) {
    double hoechste = 0;
    for (const Fluegelergebnis& f : fluegel) {
        for (const Cppunkt& p : f.m_Kurve) {
            if (std::isfinite(p.m_Schnellaufzahl)) {
                hoechste = std::max(hoechste, p.m_Schnellaufzahl);
            }
        }
    }
    return BereichBis(hoechste);
}

Achsenbereich BereichY(const std::vector<Fluegelergebnis>& fluegel) {
    double hoechste = 0;
    for (const Fluegelergebnis& f : fluegel) {
        for (const Cppunkt& p : f.m_Kurve) {
            if (p.m_Berechenbar && std::isfinite(p.m_Cp)) {
                hoechste = std::max(hoechste, p.m_Cp);
            }
        }
    }
    return BereichBis(1.1 * hoechste);
}

std::vector<Bildpunkt> Punkte(const Fluegelergebnis& f) {
    std::vector<Bildpunkt> p;
    p.reserve(f.m_Kurve.size());
    for (const Cppunkt& c : f.m_Kurve) {
        p.push_back({c.m_Schnellaufzahl, c.m_Cp, c.m_Berechenbar});
    }
    return p;
}

std::string Zeile(const Fluegelergebnis& f, double optimal) {
    const std::string name = Fluegelname(f.m_Methode);
    if (!f.Gebildet()) {
        return Formatiere("%-20s nicht zu bilden: %s", name.c_str(), f.m_Grund.c_str());
    }
    const BestesCp& b = f.m_Ertrag.m_Bestes;
    const std::string bestes =
        b.m_Gefunden ? Formatiere("%7.3f %9.2f", b.m_Cp, b.m_Schnellaufzahl) : "      -         -";
    const std::optional<double> einbusse = Einbusse(optimal, f.m_Ertrag.m_Ertrag.m_Energie);
    // A loss that rounds to nothing is shown without a sign.
    const std::string verlust =
        einbusse ? Formatiere("%8.1f", std::abs(*einbusse) < 0.05 ? 0.0 : *einbusse) : "       -";
    return Formatiere("%-20s %7.3f %s %12.0f %s", name.c_str(), f.m_Auslegungscp, bestes.c_str(),
                      f.m_Ertrag.m_Ertrag.m_Energie, verlust.c_str());
}

// Returns the y below the table.
int ZeichneTabelle(CDC& dc, const Ertragsseite& s, const std::vector<Fluegelergebnis>& fluegel) {
    int y = s.m_TabelleY;
    const int x = s.m_TabelleX + 100;
    SchreibeText(dc, x, y, kTabellenschrift,
                 "Flügel               Ausl.-Cp  Cp max  bei Lambda  kWh/Jahr  Einbuße %");
    SchreibeText(dc, x, y + kTabellenzeile, kTabellenschrift,
                 Formatiere("%66s", "(Rayleigh, 5 m/s)"));
    y += kTabellenzeile;
    const double optimal =
        fluegel.empty() || !fluegel[0].Gebildet() ? 0 : fluegel[0].m_Ertrag.m_Ertrag.m_Energie;
    for (std::size_t i = 0; i < fluegel.size() && i < kStifte.size(); ++i) {
        y += kTabellenzeile;
        ZeichneMuster(dc, s.m_TabelleX, y - 12, 80, kStifte[i]);
        SchreibeText(dc, x, y, kTabellenschrift, Zeile(fluegel[i], optimal));
    }
    return y + kTabellenzeile;
}

// Each blade's messages, named by the blade.
std::vector<std::string> Meldungen(const std::vector<Fluegelergebnis>& fluegel) {
    std::vector<std::string> alle;
    for (const Fluegelergebnis& f : fluegel) {
        for (const std::string& m : f.m_Meldungen) {
            alle.push_back(Fluegelname(f.m_Methode) + ": " + m);
        }
    }
    return alle;
}

} // namespace

std::string Fluegelname(Fluegelmethode methode) {
    return Formatiere("%d %s", Gespeichert(methode), Fluegeltext(Gespeichert(methode)).c_str());
}

void ZeichneFluegelvergleich(CBerechneRad& rad, const std::vector<Fluegelergebnis>& fluegel) {
    CDC& dc = *rad.m_pDC;
    const Ertragsseite s = ZeichneErtragsseite(rad, kTitelFluegelvergleich);
    const Achsenbereich y = BereichY(fluegel);
    CWertebild bild(dc, s.m_Links, s.m_Oben, s.m_Rechts, s.m_Unten, BereichX(fluegel), y);
    bild.ZeichneAchsen("Schnellaufzahl", "Leistungsbeiwert Cp", "%.0f", "%.2f");
    for (std::size_t i = fluegel.size(); i-- > 0;) {
        if (i < kStifte.size() && fluegel[i].Gebildet()) {
            bild.ZeichneKurve(Punkte(fluegel[i]), kStifte[i]); // the optimal blade on top
        }
    }
    const int unten = ZeichneTabelle(dc, s, fluegel);
    SchreibeMeldungen(dc, s.m_TabelleX, unten + kTabellenzeile,
                      rad.m_SeitenHoehe - 3 * kTabellenzeile, kMeldungszeichen, Meldungen(fluegel));
}
