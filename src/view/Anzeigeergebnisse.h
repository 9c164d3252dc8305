#pragma once

// What the displays of one view show that has to be computed first: the chart curves (the five
// buffers with the cross-check), the yield pages and the blade comparison. Each result keeps
// the snapshot of what it was computed from; a paint draws a result only while the snapshot
// matches the design as it is now, so every window of a design sees a change made in another,
// and a stale result means "prepare first", never "compute in the paint".

#include "engine/Kurvenpunkt.h"
#include "ertrag/Ertragsuebersicht.h"
#include "ertrag/Fluegelvergleich.h"
#include "ertrag/Generatordiagramme.h"
#include "ertrag/Generatorwahl.h"
#include "festigkeit/Festigkeit.h"
#include "festigkeit/Werkstoff.h"
#include "platform/Dateistand.h"

#include "view/Anzeigemaler.h"

#include <array>
#include <optional>
#include <vector>

class CBerechneRad;
class CRuvekDoc;
class ProfilSpeicher;
struct Programmlauf;
struct RadDaten;

// What a result was computed from: the record's fields that enter (byte for byte, so a value
// that is not a number equals itself), the display and scale kind, whether the cross-check was
// asked for, and the profile file the record names as it stood.
struct Rechenstand {
    std::array<unsigned char, 480> m_Daten{};
    int m_Anzeige = 0;
    int m_Massstabsart = 0;
    bool m_Vergleich = false;
    Dateistand m_Profil;
    // The generator the result was matched with (GeneratorSchluessel), empty for none; the
    // strength check's settings (FestigkeitsSchluessel).
    std::string m_Generator;
    std::string m_Festigkeit;

    bool operator==(const Rechenstand&) const = default;
};

// The snapshot of a chart display: everything but the section and print settings and the
// record's own request flag.
Rechenstand KennlinienStand(const CRuvekDoc& dokument, int anzeige, int massstabsart,
                            bool vergleich);
// The snapshot of a yield page: as a chart's, without the chart intervals, the scale kind and
// the cross-check, which do not enter (a yield page always computes in Ertragsumgebung); the
// generator page with the generator chosen.
// The pages computed with settings of their own (the generator, the strength check's) take
// their settings' key.
struct Seitenvorgaben {
    std::optional<Generatorwahl> m_Generator;
    Festigkeitsvorgaben m_Festigkeit = StandardFestigkeitsvorgaben();
};
Rechenstand ErtragsStand(const CRuvekDoc& dokument, int anzeige,
                         const Seitenvorgaben& vorgaben = {});

class Anzeigeergebnisse {
public:
    // The chart buffers, which the engines of this view borrow.
    Kurvenhalter& Kurven() { return m_Kurven; }
    const Kurvenhalter& Kurven() const { return m_Kurven; }
    // Whether the buffers hold the curves of this snapshot.
    bool KurvenAktuell(const Rechenstand& stand) const { return m_KurvenStand == stand; }
    // The buffers hold nothing current from a run's start until KurvenBerechnet.
    void VerwirfKurven() { m_KurvenStand.reset(); }
    void KurvenBerechnet(const Rechenstand& stand) { m_KurvenStand = stand; }
    // Empties the five buffers (the interval dialog's OK), keeping the cross-check's.
    void LeereKurven();

    // Whether the yield page of the display holds values of this snapshot.
    bool ErtragAktuell(int anzeige, const Rechenstand& stand) const;
    // Computes the yield page of the display for the design in the yield computations' own
    // surroundings, with the view's profile cache and the program's run. Without an engine (no
    // blade chosen, a design that cannot be computed) the page holds nothing for this snapshot,
    // so it is not tried again until the design changes. Gezeichnet when there was an engine,
    // else KeinFluegel or Ungueltig.
    Malergebnis BerechneErtrag(int anzeige, CRuvekDoc& dokument, ProfilSpeicher& speicher,
                               Programmlauf& lauf, const Seitenvorgaben& vorgaben = {});
    // Draws the yield page on the engine's surface, when it holds anything; a generator page
    // that could not be computed says why.
    void ZeichneErtrag(int anzeige, CBerechneRad& rad) const;

    // The generator's demand with its operating points over the operating field between the
    // speeds von and bis (1/min), computed as the generator page computes; the stand is the
    // operating field's with the generator's key.
    bool GeneratorlinieAktuell(const Rechenstand& stand) const { return m_LinieStand == stand; }
    void BerechneGeneratorlinie(const Rechenstand& stand, CRuvekDoc& dokument,
                                ProfilSpeicher& speicher, Programmlauf& lauf,
                                const Generatorwahl& wahl, double von, double bis);
    // The line for the operating field, when one was computed and could be.
    const Generatorlinie* Linie() const { return m_Linie ? &*m_Linie : nullptr; }

    // The wind and way of running the blade comparison yields at.
    static constexpr double kVergleichswind = 5;
    static constexpr Betriebsart kVergleichsbetrieb = Betriebsart::Variabel;

private:
    Kurvenhalter m_Kurven;
    std::optional<Rechenstand> m_KurvenStand;
    std::optional<Ertragsuebersicht> m_Uebersicht;
    std::optional<Rechenstand> m_UebersichtStand;
    std::optional<std::vector<Fluegelergebnis>> m_Vergleich;
    std::optional<Rechenstand> m_VergleichStand;
    std::optional<Generatorseite> m_Generatorseite;
    std::string m_Generatorgrund; // why there is no generator page
    std::optional<Rechenstand> m_GeneratorStand;
    std::optional<Festigkeitsergebnis> m_Festigkeit;
    std::optional<Rechenstand> m_FestigkeitStand;
    std::optional<Generatorlinie> m_Linie;
    std::optional<Rechenstand> m_LinieStand;
};
