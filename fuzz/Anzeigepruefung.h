#pragma once

// Draws every display of a design made from arbitrary bytes on the recording surface, as the
// program's view does, and names the first thing the surface received that no sound design
// should give it: "nan" or "inf" in a text, a number in a text wider than a line can hold, or a
// coordinate outside the range of a drawing. Shared by the fuzz target fuzz_anzeige and the
// regression test, so that a saved input is checked exactly as it was found.
//
// An input is two steering bytes, the 480 bytes of a design record (shorter inputs are padded
// with zeros) and the bytes of its profile file (the rest). The record's signature is set, its
// profile name points at the profile written from the input and its export name into the
// scratch folder, so that no run reads or writes anything outside that folder.

#include "doc/RadDaten.h"
#include "doc/RuvekDoc.h"
#include "drawings/Anzeige.h"
#include "engine/Fluegelmethode.h"
#include "engine/Programmlauf.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/Fortschritt.h"
#include "platform/SkriptMeldungen.h"
#include "view/Ansichtslogik.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace anzeigepruefung {

// The widest number a drawn text may hold. The dialogs edit single-precision numbers, and the
// widest text the drawings' formats make of one is 45 characters ("%9.4f" of -FLT_MAX): any
// wider number comes from a value that no dialog can hold, read from a file or computed.
inline constexpr std::size_t kBreitesteZahl = 45;

// How many pages a drawing fitted to the page may reach beyond it. At the blade scale the
// sizing fits the rotor to the page's height and the widest optimal chord to 0.4 of its width
// (W/250 cm), and a usable profile stays within 100 chords of its chord, so the data sheet and
// the blade drawn at that scale stay within some 40 page widths; the blades of methods 3 and 5
// may be up to ten times as deep as the optimal one (beyond, the engine refuses them), and so
// reach ten times as far. The other drawings have no such bound: a
// true-size drawing is as large as the design, the rotor scale does not look at the chord, and
// a chart moves to its points outside the Y range; there only the integer range holds, which
// the drawings keep by leaving points out.
inline constexpr long long kSeitenUmDieSeite = 100;
inline constexpr long long kTiefereFluegel = 10;

// Two steering bytes choose what one input draws, so that each run stays short while the
// inputs together draw every combination. The first: which curve chart is computed (bits 0-2:
// 0 to 3 the charts cp, cm, cs and the operating field, 4 to 7 none), on the printer page rather
// than the screen (bit 3); manual chart intervals (bit 4, as the interval dialog stores them with
// "automatic" off); a section export asked for (bit 5) into a file that exists already (bit 6).
// The second: the page (bits 0-2, modulo the number of pages), the projection (bit 3) and the
// scale kind of the geometry displays (bits 4-5: 0 the one their command sets, else that kind).
struct Steuerung {
    Steuerung(std::uint8_t a, std::uint8_t b)
        : m_Kennlinie(a & 7), m_Drucker((a >> 3) & 1), m_VonHand((a >> 4) & 1),
          m_Export((a >> 5) & 1), m_AlteDatei((a >> 6) & 1), m_Seite(b & 7),
          m_Projektion((b >> 3) & 1), m_Massstabsart((b >> 4) & 3) {}
    int Kennlinie() const {
        constexpr int kKennlinien[] = {kAnzeigeCp, kAnzeigeCm, kAnzeigeCs, kAnzeigeBetrieb};
        return m_Kennlinie < 4 ? kKennlinien[m_Kennlinie] : kAnzeigeLeer;
    }
    int m_Kennlinie;
    int m_Drucker;
    int m_VonHand;
    int m_Export;
    int m_AlteDatei;
    int m_Seite;
    int m_Projektion;
    int m_Massstabsart;
};

inline constexpr std::size_t kSteuerbytes = 2;

// The pages drawn on: the screen page and printers with the printable areas of A4 upright and
// across, a small label and the largest page ruvek-cli accepts.
inline const std::vector<Geraet>& Seiten() {
    static const std::vector<Geraet> seiten = {
        Geraet{false, 0, 0},  Geraet{true, 200, 287},     Geraet{true, 287, 200},
        Geraet{true, 30, 20}, Geraet{true, 10000, 10000},
    };
    return seiten;
}

inline CAufzeichnungsDC Flaeche(const Geraet& g) {
    return g.m_Drucker ? CAufzeichnungsDC::Drucker(g.m_BreiteMm, g.m_HoeheMm)
                       : CAufzeichnungsDC::Bildschirm();
}

inline bool IstBuchstabe(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) != 0;
}

inline bool IstZiffer(char c) {
    return c >= '0' && c <= '9';
}

// The length of the number that starts at text[i] ([+-]digits[.digits][e[+-]digits], or one
// that starts with the point), 0 when none starts there.
inline std::size_t Zahllaenge(std::string_view text, std::size_t i) {
    std::size_t j = i;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) {
        ++j;
    }
    std::size_t ziffern = 0;
    while (j < text.size() && IstZiffer(text[j])) {
        ++j;
        ++ziffern;
    }
    if (j < text.size() && text[j] == '.') {
        ++j;
        while (j < text.size() && IstZiffer(text[j])) {
            ++j;
            ++ziffern;
        }
    }
    if (ziffern == 0) {
        return 0;
    }
    if (j + 1 < text.size() && (text[j] == 'e' || text[j] == 'E')) {
        std::size_t k = j + 1;
        if (k < text.size() && (text[k] == '+' || text[k] == '-')) {
            ++k;
        }
        if (k < text.size() && IstZiffer(text[k])) {
            while (k < text.size() && IstZiffer(text[k])) {
                ++k;
            }
            j = k;
        }
    }
    return j - i;
}

// Whether text holds the word "nan" or "inf" ("infinity" too) in any case, as printf writes
// a value that is not finite.
inline bool HatNichtEndlich(std::string_view text) {
    std::string klein(text);
    std::transform(klein.begin(), klein.end(), klein.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (std::string_view wort : {"nan", "inf"}) {
        for (std::size_t i = klein.find(wort); i != std::string::npos;
             i = klein.find(wort, i + 1)) {
            std::size_t ende = i + wort.size();
            if (wort == "inf" && klein.compare(ende, 5, "inity") == 0) {
                ende += 5;
            }
            const bool davor = i > 0 && IstBuchstabe(klein[i - 1]);
            const bool danach = ende < klein.size() && IstBuchstabe(klein[ende]);
            if (!davor && !danach) {
                return true;
            }
        }
    }
    return false;
}

// What is wrong with a drawn text or message; empty when nothing.
inline std::string PruefeText(std::string_view text) {
    if (HatNichtEndlich(text)) {
        return "Text mit nicht endlicher Zahl: \"" + std::string(text) + "\"";
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A number starts after a character that cannot belong to it.
        if (i > 0 && (IstZiffer(text[i - 1]) || text[i - 1] == '.')) {
            continue;
        }
        const std::size_t n = Zahllaenge(text, i);
        if (n > kBreitesteZahl) {
            return "Zahl mit " + std::to_string(n) + " Zeichen im Text: \"" + std::string(text) +
                   "\"";
        }
        i += n > 0 ? n - 1 : 0;
    }
    return {};
}

inline bool IstKoordinate(const std::string& name) {
    return name == "MoveTo" || name == "LineTo" || name == "Rectangle" || name == "Ellipse" ||
           name == "TextOut";
}

// The largest distance from the page origin a display of a design with the stored blade
// method may draw at; 0 for no bound.
inline long long Koordinatengrenze(int anzeige, int massstabsart, const Geraet& g,
                                   std::int32_t methode) {
    const bool eingepasst =
        massstabsart == kMassstabFluegel && (anzeige == kAnzeigeRad || anzeige == kAnzeigeFluegel);
    if (!eingepasst) {
        return 0;
    }
    const long long breite = g.m_Drucker ? 10LL * g.m_BreiteMm : CAnsichtslogik::kSeiteBreite;
    const long long hoehe = g.m_Drucker ? 10LL * g.m_HoeheMm : CAnsichtslogik::kSeiteHoehe;
    const auto fluegel = MethodeAus(methode);
    const bool tiefer =
        fluegel == Fluegelmethode::Vereinfacht3 || fluegel == Fluegelmethode::Vereinfacht5;
    return (tiefer ? kTiefereFluegel : 1) * kSeitenUmDieSeite * std::max(breite, hoehe);
}

// What is wrong with the calls a paint made on dc, with coordinates up to grenze from the page
// origin (0: any); empty when nothing.
inline std::string PruefeAufrufe(const CAufzeichnungsDC& dc, long long grenze) {
    for (const Aufruf& aufruf : dc.Aufrufe()) {
        if (grenze > 0 && IstKoordinate(aufruf.m_Name)) {
            for (int wert : aufruf.m_Werte) {
                if (wert > grenze || wert < -grenze) {
                    return "Koordinate ausserhalb der Zeichnung: " + aufruf.Zeile();
                }
            }
        }
        if (aufruf.m_Name == "TextOut") {
            if (std::string befund = PruefeText(aufruf.m_Text); !befund.empty()) {
                return befund;
            }
        }
    }
    return {};
}

inline std::string Beschreibung(int anzeige, int projektion, int massstabsart, const Geraet& g) {
    return "Anzeige " + std::to_string(anzeige) + ", Projektion " + std::to_string(projektion) +
           ", Massstabsart " + std::to_string(massstabsart) + ", " +
           (g.m_Drucker ? "Drucker " + std::to_string(g.m_BreiteMm) + " x " +
                              std::to_string(g.m_HoeheMm) + " mm"
                        : std::string("Bildschirm"));
}

inline void SchreibeDatei(const std::filesystem::path& pfad, const std::uint8_t* daten,
                          std::size_t n) {
    std::ofstream aus(pfad, std::ios::binary | std::ios::trunc);
    aus.write(reinterpret_cast<const char*>(daten), static_cast<std::streamsize>(n));
}

inline std::string LiesDatei(const std::filesystem::path& pfad) {
    std::ifstream ein(pfad, std::ios::binary);
    return {std::istreambuf_iterator<char>(ein), {}};
}

class Anzeigepruefung {
public:
    // A scratch folder of its own under the temporary directory, named by digits only so that
    // the paths drawn on the data sheet hold no word the text check looks for.
    Anzeigepruefung() {
        static int nummer = 0;
        m_Ordner = std::filesystem::temp_directory_path() /
                   ("ruvek-anzeige-" + std::to_string(::getpid()) + "-" + std::to_string(nummer++));
        std::filesystem::create_directories(m_Ordner);
    }
    ~Anzeigepruefung() {
        std::error_code ec;
        std::filesystem::remove_all(m_Ordner, ec);
    }
    Anzeigepruefung(const Anzeigepruefung&) = delete;
    Anzeigepruefung& operator=(const Anzeigepruefung&) = delete;

    // Draws every display from the input; the first finding with where it was made, empty
    // when there is none.
    std::string Pruefe(const std::uint8_t* daten, std::size_t n) {
        const Steuerung steuerung(n > 0 ? daten[0] : 0, n > 1 ? daten[1] : 0);
        std::vector<std::uint8_t> bild(kRadDatenGroesse, 0);
        const std::size_t datensatz =
            std::min(n > kSteuerbytes ? n - kSteuerbytes : 0, kRadDatenGroesse);
        if (datensatz > 0) {
            std::memcpy(bild.data(), daten + kSteuerbytes, datensatz);
        }
        const std::size_t profilAnfang = kSteuerbytes + datensatz;
        SchreibeDatei(Profil(), daten + profilAnfang, n > profilAnfang ? n - profilAnfang : 0);
        SchreibeEntwurf(bild);
        VerwalteExportdatei(steuerung);

        CSkriptMeldungen meldungen(Antwort::Ja);
        SetzeFortschrittsanzeige(nullptr); // the headless default: no window, no pumping
        CRuvekDoc dokument;
        if (!dokument.DateiOeffnen(Entwurf().string())) {
            return "Der Entwurf aus der Eingabe laesst sich nicht oeffnen.";
        }
        dokument.m_Daten.m_SchnittSpeichern = steuerung.m_Export;
        Programmlauf lauf;
        CAnsichtslogik ansicht(dokument, lauf);

        std::string befund = ZeichneGeometrie(ansicht, steuerung);
        if (befund.empty()) {
            befund = ZeichneKennlinien(ansicht, steuerung);
        }
        if (befund.empty()) {
            befund = PruefeExport(steuerung);
        }
        for (const std::string& text : meldungen.Texte()) {
            if (!befund.empty()) {
                break;
            }
            befund = PruefeText(text);
            if (!befund.empty()) {
                befund = "Meldung: " + befund;
            }
        }
        return befund;
    }

    const std::filesystem::path& Ordner() const { return m_Ordner; }

private:
    std::filesystem::path Profil() const { return m_Ordner / "profil.pro"; }
    std::filesystem::path Entwurf() const { return m_Ordner / "entwurf.rvk"; }
    std::filesystem::path Export() const { return m_Ordner / "schnitt.txt"; }

    static constexpr const char* kAlterExport = "alt\n";

    void SchreibeEntwurf(const std::vector<std::uint8_t>& bild) const {
        RadDaten d = RadDatenAusBytes(bild.data());
        std::memcpy(d.m_Kennung, kKennung, sizeof kKennung);
        // A name that does not fit would leave the input's own name in the record, and the run
        // would read or write wherever that points.
        if (!SetzeProfilDatei(d, Profil().string()) || !SetzeSchnittDatei(d, Export().string())) {
            std::fprintf(stderr, "Der Ordner %s ist zu lang für die Namensfelder des Entwurfs.\n",
                         m_Ordner.string().c_str());
            std::abort();
        }
        std::vector<std::uint8_t> aus(kRadDatenGroesse);
        RadDatenInBytes(d, aus.data());
        SchreibeDatei(Entwurf(), aus.data(), aus.size());
    }

    void VerwalteExportdatei(const Steuerung& steuerung) const {
        std::error_code ec;
        std::filesystem::remove(Export(), ec);
        if (steuerung.m_AlteDatei != 0) {
            SchreibeDatei(Export(), reinterpret_cast<const std::uint8_t*>(kAlterExport),
                          std::strlen(kAlterExport));
        }
    }

    // One display on one page: the preparation the view makes before a paint, then the paint.
    static std::string Male(CAnsichtslogik& ansicht, int anzeige, int projektion, int massstabsart,
                            const Geraet& g) {
        ansicht.Stelle(anzeige, massstabsart);
        ansicht.SetzeProjektion(projektion);
        if (ansicht.BrauchtVorbereitung()) {
            ansicht.BereiteVor(g);
        }
        if (ansicht.Anzeige() != anzeige) {
            return {}; // the preparation fell back: this display is not painted
        }
        CAufzeichnungsDC dc = Flaeche(g);
        ansicht.Male(dc);
        std::string befund = PruefeAufrufe(
            dc, Koordinatengrenze(anzeige, massstabsart, g, ansicht.Dokument().m_Daten.m_Methode));
        return befund.empty()
                   ? befund
                   : befund + " (" + Beschreibung(anzeige, projektion, massstabsart, g) + ")";
    }

    // The four geometry displays on the chosen page, with the chosen projection and scale.
    static std::string ZeichneGeometrie(CAnsichtslogik& ansicht, const Steuerung& s) {
        const Geraet& g = Seiten()[static_cast<std::size_t>(s.m_Seite) % Seiten().size()];
        for (int anzeige : {kAnzeigeRad, kAnzeigeSchnitt, kAnzeigeGrossdruck, kAnzeigeFluegel}) {
            const int art = s.m_Massstabsart != 0 ? s.m_Massstabsart : MassstabsartFuer(anzeige);
            if (std::string b = Male(ansicht, anzeige, s.m_Projektion, art, g); !b.empty()) {
                return b;
            }
        }
        return {};
    }

    // The polars; the chosen curve chart computed once, as its command does after the
    // interval dialog, on the screen or the printer page, then drawn from its buffers in both
    // projections, as repaints and prints of the chart draw it.
    static std::string ZeichneKennlinien(CAnsichtslogik& ansicht, const Steuerung& s) {
        const Geraet& g = Seiten()[static_cast<std::size_t>(s.m_Seite) % Seiten().size()];
        RadDaten& d = ansicht.Dokument().m_Daten;
        d.m_NeuBerechnen = 0;
        std::vector<int> anzeigen = {kAnzeigeAuftrieb, kAnzeigeWiderstand};
        if (const int kennlinie = s.Kennlinie(); kennlinie != kAnzeigeLeer) {
            if (s.m_VonHand != 0) {
                d.m_Automatik = 0;
            }
            d.m_NeuBerechnen = 1;
            ansicht.Stelle(kennlinie, ansicht.Massstabsart());
            ansicht.SetzeProjektion(s.m_Projektion);
            ansicht.BereiteVor(s.m_Drucker != 0 ? g : Seiten()[0]);
            if (ansicht.Anzeige() == kennlinie) {
                anzeigen.push_back(kennlinie);
            }
        }
        for (int anzeige : anzeigen) {
            for (int projektion : {0, 1}) {
                if (std::string b = Male(ansicht, anzeige, projektion, kMassstabRad, g);
                    !b.empty()) {
                    return b;
                }
            }
        }
        return {};
    }

    // The exported section, when one was written, holds numbers as the drawing does.
    std::string PruefeExport(const Steuerung& s) const {
        if (s.m_Export == 0 || !std::filesystem::exists(Export())) {
            return {};
        }
        const std::string inhalt = LiesDatei(Export());
        if (inhalt == kAlterExport) {
            return {};
        }
        std::size_t anfang = 0;
        while (anfang < inhalt.size()) {
            std::size_t ende = inhalt.find('\n', anfang);
            if (ende == std::string::npos) {
                ende = inhalt.size();
            }
            if (std::string b = PruefeText(std::string_view(inhalt).substr(anfang, ende - anfang));
                !b.empty()) {
                return "Export: " + b;
            }
            anfang = ende + 1;
        }
        return {};
    }

    std::filesystem::path m_Ordner;
};

} // namespace anzeigepruefung
