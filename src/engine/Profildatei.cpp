#include "engine/Profildatei.h"

#include "engine/Profiltabellen.h"
#include "platform/Text.h"

#include <cmath>
#include <cstring>
#include <vector>

namespace {

// One read takes at most 79 characters and its terminator.
constexpr int kPuffer = 80;

// Characters at which a number of a data line may begin.
constexpr const char* kZahlanfang = "0123456789+-";

// Reads as the program always has: fgets-like, the line break stays when it fits, the rest of
// a longer line is the next read, and at the end of the file the buffer keeps its last line.
class CZeilenleser {
public:
    explicit CZeilenleser(std::FILE* datei) : m_Datei(datei) {}

    // One line; a line beginning with '*' is a comment, replaced by the line after it (once).
    // false when the file ended (the buffer still holds the line before) or could not be read.
    bool Lese() {
        bool gelesen = LeseEinmal();
        if (m_Zeile[0] == '*') {
            gelesen = LeseEinmal();
        }
        return gelesen;
    }

    const char* Zeile() const { return m_Zeile; }
    // Line of the file that the buffer's text comes from (a split line keeps its number).
    int Zeilennummer() const { return m_Zeilennummer; }
    bool EtwasGelesen() const { return m_Zeilennummer > 0; }
    bool Fehler() const { return m_Fehler; }

private:
    bool LeseEinmal() {
        if (m_Fehler) {
            return false;
        }
        if (std::fgets(m_Zeile, kPuffer, m_Datei) == nullptr) {
            m_Fehler = std::ferror(m_Datei) != 0;
            return false;
        }
        m_Zeilennummer = m_NaechsteNummer;
        if (std::strchr(m_Zeile, '\n') != nullptr) {
            ++m_NaechsteNummer;
        }
        return true;
    }

    std::FILE* m_Datei;
    char m_Zeile[kPuffer] = {};
    int m_Zeilennummer = 0;
    int m_NaechsteNummer = 1;
    bool m_Fehler = false;
};

// Some editors begin a UTF-8 file with a byte-order mark. It is not part of the first line:
// left there, it would hide the '*' of a comment line and turn that line into the header.
void UeberspringeBom(std::FILE* datei) {
    const long anfang = std::ftell(datei);
    if (anfang < 0) {
        return;
    }
    unsigned char bytes[3] = {};
    if (std::fread(bytes, 1, sizeof bytes, datei) == sizeof bytes &&
        std::memcmp(bytes, "\xEF\xBB\xBF", sizeof bytes) == 0) {
        return;
    }
    std::fseek(datei, anfang, SEEK_SET);
}

std::string Zahl(int wert) {
    return Formatiere("%d", wert);
}

// The count after the first occurrence of buchstabe: the letter and the character after it
// are skipped, the number converted and truncated toward zero. Returns why it cannot be used.
std::string LeseAnzahl(const char* kopf, char buchstabe, bool pflicht, std::int32_t& anzahl) {
    anzahl = 0;
    std::string feld = std::string(1, buchstabe) + "=";
    std::string ohne = "Kopfzeile ohne Anzahl der Punkte (" + feld + "…)";
    const char* p = std::strchr(kopf, buchstabe);
    if (p == nullptr) {
        return pflicht ? ohne : "";
    }
    ++p;
    if (*p != '\0') {
        ++p;
    }
    char* ende = nullptr;
    double wert = ZahlAusText(p, &ende);
    if (ende == p) {
        return pflicht ? ohne : "";
    }
    while (p < ende && std::strchr(" \t\n\v\f\r", *p) != nullptr) {
        ++p;
    }
    feld.append(p, static_cast<std::size_t>(ende - p));
    if (std::isnan(wert)) {
        return "Kopfzeile mit ungültiger Anzahl der Punkte (" + feld + ")";
    }
    if (wert <= -1) {
        return "Kopfzeile mit negativer Anzahl der Punkte (" + feld + ")";
    }
    if (wert >= kMaxProfilpunkte + 1.0) {
        return "Kopfzeile mit mehr als " + Zahl(kMaxProfilpunkte) + " Punkten (" + feld + ")";
    }
    anzahl = static_cast<std::int32_t>(wert);
    return "";
}

enum class Zeilenbefund { Gut, KeineZweiZahlen, Ungueltig };

// The first number begins at the first digit or sign of the line, the second at the first
// digit or sign at or after the end of the first; anything after it is ignored.
Zeilenbefund LesePunkt(const char* zeile, Punkt& punkt) {
    const char* erste = std::strpbrk(zeile, kZahlanfang);
    if (erste == nullptr) {
        return Zeilenbefund::KeineZweiZahlen;
    }
    char* ende = nullptr;
    punkt.x = ZahlAusText(erste, &ende);
    if (ende == erste) {
        return Zeilenbefund::KeineZweiZahlen;
    }
    const char* zweite = std::strpbrk(ende, kZahlanfang);
    if (zweite == nullptr) {
        return Zeilenbefund::KeineZweiZahlen;
    }
    punkt.y = ZahlAusText(zweite, &ende);
    if (ende == zweite) {
        return Zeilenbefund::KeineZweiZahlen;
    }
    if (!std::isfinite(punkt.x) || !std::isfinite(punkt.y)) {
        return Zeilenbefund::Ungueltig;
    }
    return Zeilenbefund::Gut;
}

struct Abschnitt {
    const char* m_Name;    // as a message begins with it
    const char* m_Genitiv; // as in "Punkt 3 der Kontur 1"
    bool m_Kontur;
    std::int32_t m_Anzahl;
    Punktfeld& m_Punkte;
    std::vector<int> m_Zeilen = {}; // line of each point; 0 when the file ended before it
};

std::string DateiEndetVor(const Abschnitt& abschnitt) {
    int k = 1;
    while (k < abschnitt.m_Anzahl && abschnitt.m_Zeilen[k] != 0) {
        ++k;
    }
    return "Datei endet vor Punkt " + Zahl(k) + " " + abschnitt.m_Genitiv;
}

std::string LeseAbschnitt(CZeilenleser& leser, Abschnitt& abschnitt) {
    auto anzahl = static_cast<std::size_t>(abschnitt.m_Anzahl);
    abschnitt.m_Punkte.assign(anzahl + 5, Punkt{0, 0});
    abschnitt.m_Zeilen.assign(anzahl + 1, 0);
    for (int k = 1; k <= abschnitt.m_Anzahl; ++k) {
        bool gelesen = leser.Lese();
        if (leser.Fehler()) {
            return "Fehler beim Lesen";
        }
        if (gelesen) {
            abschnitt.m_Zeilen[k] = leser.Zeilennummer();
        }
        Punkt punkt{0, 0};
        Zeilenbefund befund = LesePunkt(leser.Zeile(), punkt);
        if (befund != Zeilenbefund::Gut && !gelesen) {
            return DateiEndetVor(abschnitt);
        }
        std::string zeile = "Zeile " + Zahl(leser.Zeilennummer());
        if (befund == Zeilenbefund::KeineZweiZahlen) {
            return zeile + " enthält keine zwei Zahlen";
        }
        if (befund == Zeilenbefund::Ungueltig) {
            return zeile + " enthält eine ungültige Zahl";
        }
        abschnitt.m_Punkte[k] = punkt;
    }
    return "";
}

std::string Zeilenangabe(const Abschnitt& abschnitt, const Tabellenbefund& befund) {
    int erste = abschnitt.m_Zeilen[befund.m_Erster];
    int letzte = abschnitt.m_Zeilen[befund.m_Letzter];
    if (erste == letzte) {
        return "Zeile " + Zahl(erste);
    }
    const char* bindewort = befund.m_Letzter == befund.m_Erster + 1 ? " und " : " bis ";
    return "Zeilen " + Zahl(erste) + bindewort + Zahl(letzte);
}

std::string PruefeAbschnitt(const Abschnitt& abschnitt) {
    const Punkt* punkte = abschnitt.m_Punkte.data();
    Tabellenbefund befund = abschnitt.m_Kontur ? PruefeKontur(abschnitt.m_Anzahl, punkte)
                                               : PruefePolare(abschnitt.m_Anzahl, punkte);
    if (befund.m_Fehler == Tabellenfehler::Keiner) {
        return "";
    }
    // A point the file did not hold repeats the last line read: the file is too short.
    for (int k = befund.m_Erster; k <= befund.m_Letzter; ++k) {
        if (abschnitt.m_Zeilen[k] == 0) {
            return DateiEndetVor(abschnitt);
        }
    }
    std::string ort = std::string(abschnitt.m_Name) + ", " + Zeilenangabe(abschnitt, befund);
    switch (befund.m_Fehler) {
    case Tabellenfehler::NegativesX:
        return ort + ": negativer x-Wert";
    case Tabellenfehler::GleichesX:
        return ort + ": gleiche x-Werte";
    case Tabellenfehler::NichtAufsteigend:
        return ort + ": Winkel nicht aufsteigend";
    case Tabellenfehler::NichtBerechenbar:
    case Tabellenfehler::Keiner:
        break;
    }
    return ort + ": Punkte zu dicht oder Werte zu groß";
}

} // namespace

std::string LeseProfildatei(std::FILE* datei, Profilinhalt& inhalt) {
    UeberspringeBom(datei);
    CZeilenleser leser(datei);
    leser.Lese();
    if (leser.Fehler()) {
        return "Fehler beim Lesen";
    }
    if (!leser.EtwasGelesen()) {
        return "Datei ist leer";
    }
    const char* kopf = leser.Zeile();
    std::string grund = LeseAnzahl(kopf, 'a', true, inhalt.m_AnzahlKontur1);
    if (grund.empty()) {
        grund = LeseAnzahl(kopf, 'b', true, inhalt.m_AnzahlKontur2);
    }
    if (grund.empty()) {
        grund = LeseAnzahl(kopf, 'c', false, inhalt.m_AnzahlAuftrieb);
    }
    if (grund.empty()) {
        grund = LeseAnzahl(kopf, 'd', false, inhalt.m_AnzahlWiderstand);
    }
    if (!grund.empty()) {
        return grund;
    }
    Abschnitt abschnitte[] = {
        {"Kontur 1", "der Kontur 1", true, inhalt.m_AnzahlKontur1, inhalt.m_Kontur1},
        {"Kontur 2", "der Kontur 2", true, inhalt.m_AnzahlKontur2, inhalt.m_Kontur2},
        {"Auftriebspolare", "der Auftriebspolare", false, inhalt.m_AnzahlAuftrieb,
         inhalt.m_Auftrieb},
        {"Widerstandspolare", "der Widerstandspolare", false, inhalt.m_AnzahlWiderstand,
         inhalt.m_Widerstand},
    };
    for (Abschnitt& abschnitt : abschnitte) {
        grund = LeseAbschnitt(leser, abschnitt);
        if (grund.empty()) {
            grund = PruefeAbschnitt(abschnitt);
        }
        if (!grund.empty()) {
            return grund;
        }
    }
    return "";
}
