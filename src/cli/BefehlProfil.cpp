#include "cli/Argumente.h"
#include "cli/Befehle.h"

#include "engine/ProfilSpeicher.h"
#include "engine/Profiltabellen.h"
#include "platform/Json.h"

#include <cstdint>
#include <vector>

namespace {

const char* const kHilfeProfil =
    "Aufruf: ruvek-cli profil PROFILDATEI [--alpha GRAD]\n"
    "\n"
    "Liest eine Profildatei wie das Programm und gibt die vier Punktlisten, die Tabellen der\n"
    "Konturkurven und die Meldungen als JSON aus; mit --alpha auch Auftriebs- und\n"
    "Widerstandsbeiwert bei diesem Anstellwinkel mit ihren Bereichsmerkern.\n";

void SchreibePunkte(JsonSchreiber& json, const char* name, const Punkt* punkte, int anzahl) {
    json.Schluessel(name).FeldAnfang();
    for (int k = 1; k <= anzahl; ++k) {
        json.Paar(punkte[k].x, punkte[k].y);
    }
    json.FeldEnde();
}

// One entry per segment k = 1..anzahl - 1: the curve y = a·√x + b·x + c.
void SchreibeKonturfit(JsonSchreiber& json, const char* name, const Punkt* punkte, int anzahl) {
    std::vector<double> a(static_cast<std::size_t>(anzahl) + 1);
    std::vector<double> b(a.size());
    std::vector<double> c(a.size());
    Konturfit(anzahl, punkte, a.data(), b.data(), c.data());
    json.Schluessel(name).FeldAnfang();
    for (int k = 1; k < anzahl; ++k) {
        auto i = static_cast<std::size_t>(k);
        json.ObjektAnfang().Zahl("a", a[i]).Zahl("b", b[i]).Zahl("c", c[i]).ObjektEnde();
    }
    json.FeldEnde();
}

struct Beiwert {
    double wert = 0;
    std::int32_t ausserhalb = 1;
};

Beiwert Nachschlagen(double alpha, const Punkt* punkte, int anzahl) {
    Beiwert b;
    std::vector<double> achse(static_cast<std::size_t>(anzahl) + 1);
    std::vector<double> steigung(achse.size());
    if (anzahl > 0) {
        Geradenfit(anzahl, punkte, achse.data(), steigung.data());
    }
    b.wert = Polarwert(alpha, anzahl, punkte, achse.data(), steigung.data(), b.ausserhalb);
    return b;
}

} // namespace

int BefehlProfil(const std::vector<std::string>& args, CliLauf& lauf) {
    Argumente a(args, {{"alpha", 1}});
    if (a.Hilfe()) {
        lauf.aus += kHilfeProfil;
        return kErfolg;
    }
    std::optional<double> alpha;
    if (std::string grund; !a.ProfilMitWinkel(alpha, grund)) {
        lauf.fehler += grund + "\n\n" + kHilfeProfil;
        return kFalscherAufruf;
    }

    ProfilSpeicher speicher;
    ProfilDaten p = speicher.LeseProfil(a.Positionen()[0]);

    JsonSchreiber json;
    json.ObjektAnfang().Text("datei", a.Positionen()[0]);
    SchreibePunkte(json, "kontur1", p.m_Kontur1, p.m_AnzahlKontur1);
    SchreibePunkte(json, "kontur2", p.m_Kontur2, p.m_AnzahlKontur2);
    SchreibePunkte(json, "auftrieb", p.m_Auftriebspunkte, p.m_AnzahlAuftrieb);
    SchreibePunkte(json, "widerstand", p.m_Widerstandspunkte, p.m_AnzahlWiderstand);
    SchreibeKonturfit(json, "kontur1_fit", p.m_Kontur1, p.m_AnzahlKontur1);
    SchreibeKonturfit(json, "kontur2_fit", p.m_Kontur2, p.m_AnzahlKontur2);
    if (alpha) {
        Beiwert ca = Nachschlagen(*alpha, p.m_Auftriebspunkte, p.m_AnzahlAuftrieb);
        Beiwert cw = Nachschlagen(*alpha, p.m_Widerstandspunkte, p.m_AnzahlWiderstand);
        json.Zahl("alpha", *alpha)
            .Zahl("auftriebsbeiwert", ca.wert)
            .Wahr("auftrieb_ausserhalb", ca.ausserhalb != 0)
            .Zahl("widerstandsbeiwert", cw.wert)
            .Wahr("widerstand_ausserhalb", cw.ausserhalb != 0);
    }
    json.Schluessel("meldungen").FeldAnfang();
    for (const auto& m : lauf.meldungen) {
        json.Text(m);
    }
    json.FeldEnde().ObjektEnde();
    lauf.aus += json.Ergebnis();
    // A missing or refused file was reported and replaced by the flat substitute contour.
    return lauf.meldungen.empty() ? kErfolg : kUnbrauchbar;
}
