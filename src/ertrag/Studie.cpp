#include "ertrag/Studie.h"

#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Profiltabellen.h"
#include "engine/Radfabrik.h"
#include "ertrag/Entwurfsertrag.h"
#include "ertrag/Entwurfsumgebung.h"
#include "platform/Json.h"
#include "platform/Meldung.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>
#include <thread>
#include <utility>

namespace {

const std::vector<std::string>& Studienfelder() {
    static const std::vector<std::string> felder = {
        "Schnellaufzahl",  "Anstellwinkel",    "AnzahlFluegel", "Nabe",        "Vereinfachung",
        "EinbauwinkelLin", "FluegelbreiteLin", "VariationM3a",  "VariationM3b"};
    return felder;
}

bool Ganzzahlig(const std::string& name) {
    return name == "AnzahlFluegel" || name == "Vereinfachung";
}

} // namespace

std::string Studienfeldmangel(const std::string& name) {
    const auto& felder = Studienfelder();
    if (std::find(felder.begin(), felder.end(), name) == felder.end()) {
        return "Dieses Feld lässt sich nicht variieren: " + name;
    }
    return {};
}

std::optional<Studienachse> LegeStudienachseAn(const std::string& name, double von, double bis,
                                               double schritt, std::string& grund) {
    grund = Studienfeldmangel(name);
    if (!grund.empty()) {
        return std::nullopt;
    }
    if (!std::isfinite(von) || !std::isfinite(bis) || !std::isfinite(schritt) || bis < von ||
        !(schritt > 0)) {
        grund = "Der Bereich von " + name + " ist leer oder sein Schritt nicht positiv.";
        return std::nullopt;
    }
    const double anzahl = std::floor((bis - von) / schritt + 1e-9) + 1;
    if (!(anzahl <= static_cast<double>(kHoechsteVarianten))) {
        grund = "Das Raster hat zu viele Varianten.";
        return std::nullopt;
    }
    Studienachse achse{name, {}};
    for (std::int64_t i = 0; i < static_cast<std::int64_t>(anzahl); ++i) {
        const double w = von + static_cast<double>(i) * schritt;
        if (Ganzzahlig(name) && w != std::trunc(w)) {
            grund = name + " nimmt nur ganze Zahlen an.";
            return std::nullopt;
        }
        achse.m_Werte.push_back(w);
    }
    return achse;
}

bool Studiengitter::FuegeHinzu(Studienachse achse, std::string& grund) {
    for (const Studienachse& b : m_Achsen) {
        if (b.m_Name == achse.m_Name) {
            grund = achse.m_Name + " wird zweimal variiert.";
            return false;
        }
    }
    const auto werte = static_cast<std::int64_t>(achse.m_Werte.size());
    const std::int64_t varianten = (m_Achsen.empty() ? 1 : m_Varianten) * werte;
    if (werte < 1 || varianten > kHoechsteVarianten) {
        grund =
            werte < 1 ? achse.m_Name + " hat keinen Wert." : "Das Raster hat zu viele Varianten.";
        return false;
    }
    m_Varianten = varianten;
    if (achse.m_Name == "Anstellwinkel") {
        m_Anstellachse = static_cast<int>(m_Achsen.size());
    }
    m_Achsen.push_back(std::move(achse));
    return true;
}

std::vector<std::size_t> Studiengitter::Stellen(std::int64_t index) const {
    std::vector<std::size_t> stellen(m_Achsen.size());
    for (std::size_t a = m_Achsen.size(); a-- > 0;) {
        const auto n = static_cast<std::int64_t>(m_Achsen[a].m_Werte.size());
        stellen[a] = static_cast<std::size_t>(index % n);
        index /= n;
    }
    return stellen;
}

std::string Studiengitter::Kopfzeile() const {
    std::string z;
    for (const Studienachse& a : m_Achsen) {
        z += a.m_Name + ",";
    }
    return z + "durchmesser,drehzahl,cp_auslegung,cp_max,schnellaufzahl_cp_max,"
               "jahresertrag_kwh,gueltig\n";
}

Variantenbereich Studienteil(std::int64_t varianten, std::int64_t k, std::int64_t n) {
    if (varianten < 0 || n < 1 || k < 1 || k > n) {
        return {};
    }
    return {varianten / n * (k - 1) + varianten % n * (k - 1) / n,
            varianten / n * k + varianten % n * k / n};
}

Studie::Studie(Studiengitter gitter, const CRuvekDoc& entwurf, const CBerechneRad& rad,
               Betriebsart art, Windverteilung wind)
    : m_Gitter(std::move(gitter)), m_Basis(entwurf.m_Daten), m_Pfad(entwurf.GetPathName()),
      m_Methode5Moeglich(rad.m_AnzahlAuftrieb > 0), m_Art(art), m_Wind(std::move(wind)) {
    if (m_Gitter.Anstellachse() < 0) {
        return;
    }
    // Read once from the design's engine: an angle outside the polars cannot be built.
    for (double alpha :
         m_Gitter.Achsen()[static_cast<std::size_t>(m_Gitter.Anstellachse())].m_Werte) {
        const Polarnachschlag cL = rad.AuftriebBei(alpha);
        const Polarnachschlag cD = rad.WiderstandBei(alpha);
        const double gleitzahl = cL.wert / cD.wert;
        if (cL.ausserhalb || cD.ausserhalb || !std::isfinite(gleitzahl)) {
            m_Polare.emplace_back(std::nullopt);
        } else {
            m_Polare.emplace_back(Polarpunkt{cL.wert, gleitzahl});
        }
    }
}

// Sets the variant into the record; false when it cannot be built (then no engine is made).
bool Studie::SetzeVariante(const std::vector<std::size_t>& stellen, RadDaten& d) const {
    d = m_Basis;
    for (std::size_t a = 0; a < m_Gitter.Achsen().size(); ++a) {
        const std::string& name = m_Gitter.Achsen()[a].m_Name;
        const double w = m_Gitter.Achsen()[a].m_Werte[stellen[a]];
        if (name == "Schnellaufzahl") {
            d.m_Schnellaufzahl = w;
        } else if (name == "Anstellwinkel") {
            const auto& p = m_Polare[stellen[a]];
            if (!p) {
                return false;
            }
            d.m_Anstellwinkel = w;
            d.m_Auftriebsbeiwert = p->m_Auftrieb;
            d.m_Gleitzahl = p->m_Gleitzahl;
        } else if (name == "AnzahlFluegel") {
            if (w < 1 || w > 1000) {
                return false;
            }
            d.m_AnzahlFluegel = static_cast<std::int32_t>(w);
        } else if (name == "Nabe") {
            d.m_Nabe = w;
        } else if (name == "Vereinfachung") {
            if (w < 0 || w > 5 || (w == 5 && !m_Methode5Moeglich)) {
                return false;
            }
            d.m_Methode = static_cast<std::int32_t>(w) + 1;
        } else if (name == "EinbauwinkelLin") {
            d.m_EinbauwinkelLin = w;
        } else if (name == "FluegelbreiteLin") {
            d.m_FluegelbreiteLin = w;
        } else if (name == "VariationM3a") {
            d.m_VariationM3a = w;
        } else {
            d.m_VariationM3b = w;
        }
    }
    return true;
}

std::string Studie::Zeile(std::int64_t index, Entwurfsumgebung& u) const {
    const std::vector<std::size_t> stellen = m_Gitter.Stellen(index);
    std::string z;
    for (std::size_t a = 0; a < m_Gitter.Achsen().size(); ++a) {
        z += JsonZahl(m_Gitter.Achsen()[a].m_Werte[stellen[a]]) + ",";
    }
    std::unique_ptr<CBerechneRad> rad;
    if (SetzeVariante(stellen, u.dokument.m_Daten)) {
        rad = ErzeugeRad(u.Umgebung());
    }
    if (!rad || !rad->IstGueltig()) {
        return z + ",,,,,,0\n";
    }
    const Entwurfsertrag e = BerechneEntwurfsertrag(*rad, m_Art, m_Wind);
    const BestesCp& b = e.m_Bestes;
    return z + JsonZahl(rad->m_Durchmesser) + "," + JsonZahl(rad->m_Drehzahl) + "," +
           JsonZahl(rad->m_Leistungsbeiwert) + "," + (b.m_Gefunden ? JsonZahl(b.m_Cp) : "") + "," +
           (b.m_Gefunden ? JsonZahl(b.m_Schnellaufzahl) : "") + "," +
           JsonZahl(e.m_Ertrag.m_Energie) + ",1\n";
}

std::vector<std::string>
Studie::Rechne(Variantenbereich bereich, int kerne, const std::atomic<bool>& abbruch,
               const std::function<void(std::size_t, std::size_t)>& melde) const {
    const std::int64_t anfang = std::clamp<std::int64_t>(bereich.m_Anfang, 0, m_Gitter.Varianten());
    const std::int64_t ende =
        std::clamp<std::int64_t>(bereich.m_Ende, anfang, m_Gitter.Varianten());
    const auto anzahl = static_cast<std::size_t>(ende - anfang);
    std::vector<std::string> zeilen(anzahl);
    std::atomic<std::size_t> naechste{0};
    std::atomic<std::size_t> fertig{0};
    // Messages from the threads would reach the front end's handler at once: they are taken
    // one at a time and dropped.
    std::mutex sperre;
    const CMeldungsHandlerBereich still([&sperre](const std::string&, Knoepfe knoepfe) {
        const std::lock_guard<std::mutex> halt(sperre);
        return knoepfe == Knoepfe::JaNein ? Antwort::Nein : Antwort::OK;
    });
    std::vector<std::jthread> arbeiter;
    for (int k = 0; k < std::max(kerne, 1); ++k) {
        arbeiter.emplace_back([&] {
            Entwurfsumgebung u;
            u.dokument.SetPathName(m_Pfad, false);
            for (std::size_t i = naechste++; i < anzahl && !abbruch.load(); i = naechste++) {
                zeilen[i] = Zeile(anfang + static_cast<std::int64_t>(i), u);
                ++fertig;
            }
        });
    }
    if (melde) {
        while (fertig.load() < anzahl && !abbruch.load()) {
            melde(fertig.load(), anzahl);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
    }
    arbeiter.clear(); // joins
    return zeilen;
}
