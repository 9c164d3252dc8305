/*
 * Builds the snapshots that tell whether a kept result still fits the design, and computes, keeps
 * and draws the yield pages. A snapshot taken from the document is compared with the one stored
 * beside a result; when they differ, BerechneErtrag refills both together, and ZeichneErtrag later
 * only reads what is held. An attempt that gives no result stores its snapshot as well, so it
 * counts as current until something that enters the snapshot changes.
 */
#include "view/Anzeigeergebnisse.h"

#include "doc/Datenblattwerte.h"
#include "doc/RuvekDoc.h"
#include "drawings/Anzeige.h"
#include "engine/BerechneRad.h"
#include "engine/ProfilSpeicher.h"
#include "engine/Radfabrik.h"
#include "ertrag/Ertragsdiagramme.h"
#include "ertrag/Ertragsumgebung.h"
#include "festigkeit/Festigkeitsseite.h"

#include <bit>
#include <cstring>

// Stand copies the whole record into m_Daten with std::bit_cast, which needs equal sizes. A change
// to the size of RadDaten stops the build here until the array length follows.
static_assert(sizeof(RadDaten) == sizeof(Rechenstand::m_Daten));

namespace {

// The record without what no computed result depends on: the request flag, which the charts
// clear when they have run, and the section and large-print settings.
RadDaten OhneAblauf(const RadDaten& daten) {
    // Works on a copy, so the document's own record keeps its settings. Two records that differ
    // only in the fields zeroed below then compare equal byte for byte.
    RadDaten d = daten;
    d.m_NeuBerechnen = 0;
    d.m_SchnittPosition = 0;
    d.m_AnzahlSchnitte = 0;
    d.m_GrossdruckOben = 0;
    d.m_GrossdruckUnten = 0;
    d.m_GrossdruckWeiterOben = 0;
    d.m_GrossdruckWeiterUnten = 0;
    d.m_SchnittSpeichern = 0;
    // Clears the whole array, not just its first character: bytes behind a terminator enter the
    // comparison too.
    std::memset(d.m_SchnittDatei, 0, sizeof d.m_SchnittDatei);
    return d;
}

// Takes the record apart from the document because the callers pass a reduced copy. The profile
// path still comes from the document's full record, and the file's state makes the snapshot differ
// when the file changes under the same name.
Rechenstand Stand(const CRuvekDoc& dokument, const RadDaten& daten, int anzeige) {
    Rechenstand s;
    s.m_Daten = std::bit_cast<decltype(s.m_Daten)>(daten);
    s.m_Anzeige = anzeige;
    s.m_Profil =
        StandDerDatei(ProfilPfad(ProfilDateiName(dokument.m_Daten), Entwurfsordner(dokument)));
    return s;
}

} // namespace

Rechenstand KennlinienStand(const CRuvekDoc& dokument, int anzeige, int massstabsart,
                            bool vergleich) {
    // Keeps the chart intervals, unlike ErtragsStand, so a new interval makes the curves out of
    // date.
    Rechenstand s = Stand(dokument, OhneAblauf(dokument.m_Daten), anzeige);
    s.m_Massstabsart = massstabsart;
    s.m_Vergleich = vergleich;
    return s;
}

Rechenstand ErtragsStand(const CRuvekDoc& dokument, int anzeige, const Seitenvorgaben& vorgaben) {
    RadDaten d = OhneAblauf(dokument.m_Daten);
    // The yield computations always take the automatic range of the Cp chart.
    d.m_Automatik = 0;
    // Two designs that differ only in their chart range, say m_MaxX 10 against 12, share one yield
    // snapshot from here on.
    d.m_TeilungX = 0;
    d.m_TeilungY = 0;
    d.m_MinX = 0;
    d.m_MaxX = 0;
    d.m_MinY = 0;
    d.m_MaxY = 0;
    Rechenstand s = Stand(dokument, d, anzeige);
    // The key enters only for the generator page, so choosing another generator leaves the other
    // pages current. With none chosen the key stays empty.
    if (anzeige == kAnzeigeGenerator && vorgaben.m_Generator) {
        s.m_Generator = GeneratorSchluessel(*vorgaben.m_Generator);
    }
    if (anzeige == kAnzeigeFestigkeit) {
        s.m_Festigkeit = FestigkeitsSchluessel(vorgaben.m_Festigkeit);
    }
    return s;
}

void Anzeigeergebnisse::LeereKurven() {
    for (auto& puffer : m_Kurven.m_Puffer) {
        // Written as i + 1 < size so that an empty buffer gives no pass instead of an unsigned
        // wrap. The last point of each buffer keeps its value.
        for (std::size_t i = 0; i + 1 < puffer.size(); ++i) {
            puffer[i] = Kurvenpunkt{0.0, 0.0};
        }
    }
    // An empty optional equals no snapshot, so the zeroed buffers cannot pass for current curves.
    m_KurvenStand.reset();
}

// True means the page was already tried for this snapshot, not that it holds a result. Before the
// first attempt the stored snapshot is empty and never matches.
bool Anzeigeergebnisse::ErtragAktuell(int anzeige, const Rechenstand& stand) const {
    if (anzeige == kAnzeigeJahresertrag) {
        return m_UebersichtStand == stand;
    }
    if (anzeige == kAnzeigeFluegelvergleich) {
        return m_VergleichStand == stand;
    }
    if (anzeige == kAnzeigeGenerator) {
        return m_GeneratorStand == stand;
    }
    if (anzeige == kAnzeigeFestigkeit) {
        return m_FestigkeitStand == stand;
    }
    // Displays without a stored yield page have nothing to prepare.
    return true;
}

namespace {

// The page of the generator for a valid engine, or why there is none.
std::optional<Generatorseite> Generatorseitefuer(CBerechneRad& rad,
                                                 const std::optional<Generatorwahl>& wahl,
                                                 std::string& grund) {
    if (!wahl) {
        grund = "Es ist kein Generator gewählt (rechte Maustaste).";
        return std::nullopt;
    }
    const std::optional<Generator> generator = GeneratorAus(*wahl, grund);
    std::optional<Windverteilung> wind = Windverteilung::Rayleigh(kBildMittelwind, grund);
    if (!generator || !wind) {
        return std::nullopt;
    }
    std::optional<Generatorseite> seite =
        BerechneGeneratorseite(rad, *generator, wahl->m_Modell, *wind);
    if (!seite) {
        grund = "Die Cp-Kennlinie des Rotors lässt sich nicht berechnen.";
    }
    return seite;
}

} // namespace

void Anzeigeergebnisse::BerechneGeneratorlinie(const Rechenstand& stand, CRuvekDoc& dokument,
                                               ProfilSpeicher& speicher, Programmlauf& lauf,
                                               const Generatorwahl& wahl, double von, double bis) {
    m_Linie.reset();
    // Stored before anything can fail, so a failed attempt also counts as current, and Linie()
    // then returns nullptr.
    m_LinieStand = stand;
    Ertragsumgebung rechnen;
    const std::unique_ptr<CBerechneRad> rad =
        ErzeugeRad(rechnen.Umgebung(dokument, speicher, lauf));
    std::string grund;
    const std::optional<Generator> generator = GeneratorAus(wahl, grund);
    if (!rad || !rad->IstGueltig() || !generator) {
        return;
    }
    const CRotorkennlinie rotor = CRotorkennlinie::Aus(*rad, wahl.m_Modell);
    if (!rotor.Leer()) {
        // The leading :: reaches the free function; without it the member of the same name would
        // be found.
        m_Linie = ::BerechneGeneratorlinie(rotor, *generator, von, bis);
    }
}

Malergebnis Anzeigeergebnisse::BerechneErtrag(int anzeige, CRuvekDoc& dokument,
                                              ProfilSpeicher& speicher, Programmlauf& lauf,
                                              const Seitenvorgaben& vorgaben) {
    Ertragsumgebung rechnen;
    const Radumgebung umgebung = rechnen.Umgebung(dokument, speicher, lauf);
    std::unique_ptr<CBerechneRad> rad = ErzeugeRad(umgebung);
    // Kept as a value because the blade comparison gives up the engine before the result is
    // reported below.
    const bool gueltig = rad && rad->IstGueltig();
    // Taken after the engine: building it may have settled the blade method.
    const Rechenstand stand = ErtragsStand(dokument, anzeige, vorgaben);
    if (anzeige == kAnzeigeJahresertrag) {
        // Each branch drops the old result first, so a failed run cannot leave an earlier page
        // under the new snapshot.
        m_Uebersicht.reset();
        if (gueltig) {
            m_Uebersicht = BerechneErtragsuebersicht(*rad);
        }
        m_UebersichtStand = stand;
    } else if (anzeige == kAnzeigeFluegelvergleich) {
        m_Vergleich.reset();
        std::string grund;
        const std::optional<Windverteilung> wind = Windverteilung::Rayleigh(kVergleichswind, grund);
        // A fixed mean wind above 0 always gives a distribution.
        if (gueltig && wind) {
            // The comparison works from the surroundings, not from this engine, which is released
            // before it starts.
            rad.reset();
            m_Vergleich = VergleicheFluegel(umgebung, kVergleichsbetrieb, *wind);
        }
        m_VergleichStand = stand;
    } else if (anzeige == kAnzeigeGenerator) {
        m_Generatorseite.reset();
        m_Generatorgrund.clear();
        if (gueltig) {
            m_Generatorseite = Generatorseitefuer(*rad, vorgaben.m_Generator, m_Generatorgrund);
        }
        m_GeneratorStand = stand;
    } else if (anzeige == kAnzeigeFestigkeit) {
        m_Festigkeit.reset();
        if (gueltig) {
            m_Festigkeit = BerechneFestigkeit(*rad, vorgaben.m_Festigkeit);
        }
        m_FestigkeitStand = stand;
    }
    if (gueltig) {
        return Malergebnis::Gezeichnet;
    }
    // The engine is given up early only when it was valid, so a null pointer here means that none
    // was built.
    return rad ? Malergebnis::Ungueltig : Malergebnis::KeinFluegel;
}

// Draws nothing when the page asked for is empty, except for the generator page, which then shows
// the stored reason.
void Anzeigeergebnisse::ZeichneErtrag(int anzeige, CBerechneRad& rad) const {
    if (anzeige == kAnzeigeJahresertrag && m_Uebersicht) {
        ZeichneJahresertrag(rad, *m_Uebersicht);
    } else if (anzeige == kAnzeigeFluegelvergleich && m_Vergleich) {
        ZeichneFluegelvergleich(rad, *m_Vergleich);
    } else if (anzeige == kAnzeigeFestigkeit && m_Festigkeit) {
        ZeichneFestigkeit(rad, *m_Festigkeit);
    } else if (anzeige == kAnzeigeGenerator) {
        if (m_Generatorseite) {
            ZeichneGeneratorertrag(rad, *m_Generatorseite);
        } else {
            ZeichneGeneratorhinweis(rad, m_Generatorgrund);
        }
    }
}
