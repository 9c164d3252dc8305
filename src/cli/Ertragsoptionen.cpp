#include "cli/Ertragsoptionen.h"

#include "platform/Json.h"

#include "engine/Radfabrik.h"

std::optional<Windverteilung> LiesWind(Argumente& a, std::string& grund) {
    if (a.Hat("mittelwind") && a.Hat("weibull")) {
        grund = "--mittelwind und --weibull schließen einander aus.";
        return std::nullopt;
    }
    if (a.Hat("weibull")) {
        auto k = a.Zahl("weibull", 0);
        auto A = k ? a.Zahl("weibull", 1) : std::nullopt;
        if (!k || !A) {
            grund = a.Fehler();
            return std::nullopt;
        }
        return Windverteilung::Weibull(*k, *A, grund);
    }
    double mittel = 5;
    if (a.Hat("mittelwind")) {
        auto v = a.Zahl("mittelwind");
        if (!v) {
            grund = a.Fehler();
            return std::nullopt;
        }
        mittel = *v;
    }
    return Windverteilung::Rayleigh(mittel, grund);
}

std::optional<Betriebsart> LiesBetrieb(const Argumente& a, std::string& grund) {
    if (!a.Hat("betrieb")) {
        return Betriebsart::Variabel;
    }
    auto art = BetriebsartAus(a.Werte("betrieb")[0]);
    if (!art) {
        grund = "Als --betrieb gibt es fest und variabel.";
    }
    return art;
}

std::unique_ptr<CBerechneRad> BaueEntwurf(const std::string& pfad, Entwurfsumgebung& u,
                                          CliLauf& lauf) {
    if (!u.dokument.DateiOeffnen(pfad) || u.dokument.GetPathName().empty()) {
        return nullptr;
    }
    Radbau bau = BaueRad(u.Umgebung());
    if (!bau.m_Rad) {
        lauf.fehler +=
            (bau.m_KeinFluegel ? bau.m_Grund
                               : "Der Entwurf kann nicht berechnet werden: " + bau.m_Grund) +
            "\n";
        return nullptr;
    }
    std::unique_ptr<CBerechneRad> rad = std::move(bau.m_Rad);
    if (rad->m_AnzahlAuftrieb <= 0 || rad->m_AnzahlWiderstand <= 0) {
        lauf.fehler += "Kennlinie kann nicht berechnet werden, da keine Profilkennliniendaten "
                       "vorhanden sind !\n";
        return nullptr;
    }
    return rad;
}

void SchreibeWind(JsonSchreiber& json, const Windverteilung& wind) {
    json.Schluessel("wind").ObjektAnfang();
    if (wind.IstRayleigh()) {
        json.Text("verteilung", "rayleigh");
    } else {
        json.Text("verteilung", "weibull").Zahl("k", wind.K()).Zahl("a", wind.A());
    }
    json.Zahl("mittel", wind.Mittel()).ObjektEnde();
}

bool LiesErtragsaufruf(Argumente& a, std::optional<Windverteilung>& wind,
                       std::optional<Betriebsart>& art, std::string& grund) {
    if (!a.Gut() || a.Positionen().size() != 1) {
        grund = a.Gut() ? "Es muss genau eine Entwurfsdatei angegeben werden." : a.Fehler();
        return false;
    }
    wind = LiesWind(a, grund);
    art = wind ? LiesBetrieb(a, grund) : std::nullopt;
    return wind && art;
}
