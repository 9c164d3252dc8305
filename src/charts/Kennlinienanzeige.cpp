// The engine's chart displays: refuse what no chart can be made of, build the chart of the
// display on the plot rectangle of the page and run it.

#include "charts/Diagrammbericht.h"
#include "charts/Grafik.h"
#include "charts/Grafiken.h"

#include "doc/RadDaten.h"
#include "engine/BerechneRad.h"
#include "engine/Seite.h"
#include "platform/Meldung.h"

#include <cstdint>
#include <optional>

namespace {

constexpr const char* kKeinePolaren =
    "Kennlinie kann nicht berechnet werden, da keine Profilkennliniendaten vorhanden sind !";
constexpr const char* kGrenzenX =
    "Die Grenzen für die X-Achse dürfen\nnicht kleiner oder gleich Null sein !";

enum class Art {
    Kennlinie, // computed over the tip-speed ratio or the rotational speed
    Polare,    // looked up in the profile's polar
};

// The refusals before a chart is built; the result to return, or nullopt to build the chart.
std::optional<int> Vorpruefung(CBerechneRad& rad, Diagrammbericht* bericht, Art art) {
    if (bericht != nullptr) {
        *bericht = Diagrammbericht();
    }
    // A paint that the message pump of a run delivers draws nothing: it would start a second
    // run or read the buffers half filled. The run's own paint draws the chart when it ends.
    if (art == Art::Kennlinie && rad.Lauf().m_LaufAktiv) {
        return kDiagrammGezeichnet;
    }
    // An engine without a design has said why when it was built.
    if (!rad.IstGueltig()) {
        return kDiagrammNichtGezeichnet;
    }
    if (rad.m_AnzahlAuftrieb <= 0 || rad.m_AnzahlWiderstand <= 0) {
        ZeigeMeldung(kKeinePolaren, Knoepfe::OK);
        return kDiagrammNichtGezeichnet;
    }
    const RadDaten& d = *rad.m_Daten;
    // A limit that is not a number is as unusable as one at or below 0.
    if (art == Art::Kennlinie && d.m_Automatik == 0 && !(d.m_MinX > 0 && d.m_MaxX > 0)) {
        ZeigeMeldung(kGrenzenX, Knoepfe::OK);
        return kDiagrammNichtGezeichnet;
    }
    return std::nullopt;
}

// What a display operation does with its chart: the whole display (compute when the record
// asks, then draw), or one of its halves.
enum class Schritt { Ganz, Rechnen, Zeichnen };

template <class Grafik>
int ZeigeDiagramm(CBerechneRad& rad, Diagrammbericht* bericht, Art art,
                  Schritt schritt = Schritt::Ganz) {
    if (const std::optional<int> ergebnis = Vorpruefung(rad, bericht, art)) {
        return *ergebnis;
    }
    Grafik grafik(Anteil(0.9, rad.m_SeitenBreite), Anteil(0.5, rad.m_SeitenHoehe),
                  Anteil(0.2, rad.m_SeitenBreite), Anteil(0.15, rad.m_SeitenHoehe), &rad);
    grafik.SetzeBericht(bericht);
    switch (schritt) {
    case Schritt::Rechnen:
        return grafik.Vorausberechne();
    case Schritt::Zeichnen:
        return grafik.ZeichneVorhandene();
    case Schritt::Ganz:
        break;
    }
    return grafik.Zeichne();
}

int Diagrammschritt(CBerechneRad& rad, Kennlinienart art, Diagrammbericht* bericht,
                    Schritt schritt) {
    switch (art) {
    case Kennlinienart::Cp:
        return ZeigeDiagramm<CGrafik>(rad, bericht, Art::Kennlinie, schritt);
    case Kennlinienart::Cm:
        return ZeigeDiagramm<CGrafik2>(rad, bericht, Art::Kennlinie, schritt);
    case Kennlinienart::Cs:
        return ZeigeDiagramm<CGrafik3>(rad, bericht, Art::Kennlinie, schritt);
    case Kennlinienart::Auftrieb:
        return ZeigeDiagramm<CGrafik1>(rad, bericht, Art::Polare, schritt);
    case Kennlinienart::Betrieb:
        return ZeigeDiagramm<CGrafik4>(rad, bericht, Art::Kennlinie, schritt);
    case Kennlinienart::Widerstand:
        return ZeigeDiagramm<CGrafik5>(rad, bericht, Art::Polare, schritt);
    }
    return kDiagrammNichtGezeichnet;
}

} // namespace

int CBerechneRad::ZeichneCpKennlinie(Diagrammbericht* bericht) {
    return ZeigeDiagramm<CGrafik>(*this, bericht, Art::Kennlinie);
}

int CBerechneRad::ZeichneCmKennlinie(Diagrammbericht* bericht) {
    return ZeigeDiagramm<CGrafik2>(*this, bericht, Art::Kennlinie);
}

int CBerechneRad::ZeichneCsKennlinie(Diagrammbericht* bericht) {
    return ZeigeDiagramm<CGrafik3>(*this, bericht, Art::Kennlinie);
}

int CBerechneRad::ZeichneAuftriebskennlinie(Diagrammbericht* bericht) {
    return ZeigeDiagramm<CGrafik1>(*this, bericht, Art::Polare);
}

int CBerechneRad::ZeichneBetriebskennlinien(Diagrammbericht* bericht) {
    return ZeigeDiagramm<CGrafik4>(*this, bericht, Art::Kennlinie);
}

int CBerechneRad::ZeichneWiderstandskennlinie(Diagrammbericht* bericht) {
    return ZeigeDiagramm<CGrafik5>(*this, bericht, Art::Polare);
}

int CBerechneRad::BerechneKennlinie(Kennlinienart art) {
    return Diagrammschritt(*this, art, nullptr, Schritt::Rechnen);
}

int CBerechneRad::ZeichneKennlinie(Kennlinienart art, Diagrammbericht* bericht) {
    return Diagrammschritt(*this, art, bericht, Schritt::Ganz);
}

int CBerechneRad::MaleKennlinie(Kennlinienart art, Diagrammbericht* bericht) {
    return Diagrammschritt(*this, art, bericht, Schritt::Zeichnen);
}
