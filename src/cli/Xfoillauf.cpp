#include "cli/Xfoillauf.h"

#include "platform/Abbruch.h"
#include "platform/Ausgabetor.h"
#include "platform/Programmaufruf.h"
#include "platform/Text.h"

#include <filesystem>
#include <fstream>

namespace {

constexpr const char* kBibliothek = "libruvek_xfoil_fpe.so";

bool SchreibeText(const std::string& pfad, const std::string& text) {
    std::string grund;
    return SchreibeAusgabe(pfad, {}, text, grund);
}

bool LeseText(const std::string& pfad, std::string& text) {
    std::error_code fehler;
    const auto groesse = std::filesystem::file_size(pfad, fehler);
    // A polar of a few hundred angles is some 30 kB; anything huge is not one.
    if (fehler || groesse > (4U << 20U)) {
        return false;
    }
    std::ifstream ein(pfad, std::ios::binary);
    text.assign(static_cast<std::size_t>(groesse), '\0');
    ein.read(text.data(), static_cast<std::streamsize>(groesse));
    return static_cast<bool>(ein);
}

std::string Abbruchgrund(const Programmergebnis& e, int zeitlimit) {
    if (e.m_Abgebrochen) {
        return "xfoil wurde abgebrochen.";
    }
    if (e.m_Zeitueberschritten) {
        return Formatiere("xfoil wurde nach %d Sekunden abgebrochen.", zeitlimit);
    }
    if (e.m_Signal != 0) {
        return Formatiere("xfoil endete mit dem Signal %d.", e.m_Signal);
    }
    return Formatiere("xfoil endete mit dem Status %d.", e.m_Status);
}

} // namespace

std::string XfoilFpeBibliothek() {
    const std::string ordner = OrdnerDesProgramms();
    if (ordner.empty()) {
        return "";
    }
    for (const std::string& kandidat :
         {ordner + "/" + kBibliothek, ordner + "/" + RUVEK_XFOIL_FPE_RELATIV}) {
        std::error_code fehler;
        if (std::filesystem::is_regular_file(kandidat, fehler)) {
            return std::filesystem::weakly_canonical(kandidat, fehler).string();
        }
    }
    return "";
}

std::string RechneMitXfoil(const Koordinaten& koordinaten, const Xfoilsweep& sweep, Xfoillauf& lauf,
                           int zeitlimitSekunden) {
    lauf = Xfoillauf{};
    const std::string programm = SucheProgramm("xfoil");
    if (programm.empty()) {
        lauf.m_Fehlt = true;
        return kXfoilFehlt;
    }
    const std::string bibliothek = XfoilFpeBibliothek();
    if (bibliothek.empty()) {
        return std::string("Die Hilfsbibliothek ") + kBibliothek +
               " fehlt neben dem Programm; ohne sie bricht xfoil ohne Fenster ab.";
    }
    // xfoil asks before it overwrites a file, which would shift the rest of its commands:
    // every run starts in an empty folder.
    TemporaererOrdner tmp("ruvek-xfoil");
    if (tmp.Pfad().empty() ||
        !SchreibeText(tmp.Pfad() + "/" + kXfoilKoordinaten, XfoilKoordinatentext(koordinaten))) {
        return "Für xfoil kann kein temporärer Ordner angelegt werden.";
    }
    Programmaufruf aufruf;
    aufruf.m_Argumente = {programm};
    aufruf.m_Ordner = tmp.Pfad();
    aufruf.m_Eingabe = XfoilBefehle(sweep);
    aufruf.m_Umgebung = {"LD_PRELOAD=" + bibliothek};
    aufruf.m_Entfernen = {"DISPLAY"};
    aufruf.m_ZeitlimitSekunden = zeitlimitSekunden;
    // Ctrl+C, SIGTERM and SIGHUP end xfoil and come back here, so its folder goes as well.
    const AbbruchBeobachtet beobachtet;
    const Programmergebnis e = FuehreProgrammAus(aufruf);
    if (!e.m_Gestartet) {
        return "xfoil kann nicht gestartet werden: " + programm;
    }
    if (e.m_Abgebrochen || e.m_Zeitueberschritten || e.m_Status != 0) {
        return Abbruchgrund(e, zeitlimitSekunden);
    }
    if (!LeseText(tmp.Pfad() + "/" + kXfoilPolare, lauf.m_Polartext)) {
        return "xfoil hat keine Polare gespeichert.";
    }
    return "";
}
