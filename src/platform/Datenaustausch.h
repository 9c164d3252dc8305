#pragma once

// The exchange between a dialog's values and the texts of its edit fields. A dialog describes
// its fields once, in one exchange function that runs in both directions:
//
//     void TauscheBeispiel(CDatenaustausch& dx, BeispielWerte& w) {
//         dx.Zahl(1001, w.m_Leistung);
//         dx.Ganzzahl(1002, w.m_Anzahl);
//     }
//
// Filling writes every value's text; reading parses the texts in the same order and stops at
// the first field it refuses, with the message to show and the field to put the focus on. The
// widget only copies texts between its edits and a Feldtexte map.

#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

// Edit texts (UTF-8) by control id.
using Feldtexte = std::map<int, std::string>;

struct Feldfehler {
    int m_Feld = 0;        // control id of the refused field
    std::string m_Meldung; // the message to show
    std::string m_Text;    // the refused text
};

class CDatenaustausch {
public:
    enum class Richtung { Fuellen, Lesen };

    CDatenaustausch(Feldtexte& texte, Richtung richtung) : m_Texte(texte), m_Richtung(richtung) {}

    bool Liest() const { return m_Richtung == Richtung::Lesen; }
    const std::optional<Feldfehler>& Fehler() const { return m_Fehler; }

    // A single-precision number. A text left as it was filled keeps the finite value it
    // showed, so confirming a dialog unchanged does not round its values to six digits.
    void Zahl(int feld, float& wert);
    void Ganzzahl(int feld, std::int32_t& wert);
    // Free text of at most hoechstens characters.
    void Text(int feld, std::string& wert, std::size_t hoechstens);
    // A name for one of the record's Windows-1252 fields: at most hoechstens characters, each
    // one that the code page holds (and no zero character).
    void Name(int feld, std::string& wert, std::size_t hoechstens);

    // Range checks on the value just read (nothing when filling or after a refusal).
    void GanzzahlZwischen(int feld, std::int32_t wert, std::int32_t min, std::int32_t max);
    void ZahlGroesserAls(int feld, float wert, float grenze);

private:
    const std::string& TextVon(int feld) const;
    bool Aktiv() const { return Liest() && !m_Fehler; }
    void Verweigere(int feld, std::string meldung);

    Feldtexte& m_Texte;
    Richtung m_Richtung;
    std::optional<Feldfehler> m_Fehler;
};

// The texts of a dialog filled from werte.
template <typename Werte, typename Tausch> Feldtexte FuelleFelder(Werte werte, Tausch tausche) {
    Feldtexte texte;
    CDatenaustausch dx(texte, CDatenaustausch::Richtung::Fuellen);
    tausche(dx, werte);
    return texte;
}

// Reads texts into werte. On a refusal werte stays as it was and the refusal is returned.
template <typename Werte, typename Tausch>
std::optional<Feldfehler> LiesFelder(const Feldtexte& texte, Werte& werte, Tausch tausche) {
    Feldtexte kopie = texte;
    Werte neu = werte;
    CDatenaustausch dx(kopie, CDatenaustausch::Richtung::Lesen);
    tausche(dx, neu);
    if (dx.Fehler()) {
        return dx.Fehler();
    }
    werte = std::move(neu);
    return std::nullopt;
}
