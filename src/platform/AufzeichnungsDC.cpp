#include "platform/AufzeichnungsDC.h"

#include "platform/Text.h"

#include <cstdlib>
#include <utility>

namespace {

// Printable area of an A4 page with the printer's default margins, truncated to millimetres.
constexpr int kA4BreiteMm = 202;
constexpr int kA4HoeheMm = 289;

// The screen's physical size as the display reports it.
constexpr int kBildschirmBreiteMm = 320;
constexpr int kBildschirmHoeheMm = 240;

std::string MitAnfuehrung(const std::string& text) {
    std::string aus = "\"";
    for (char c : text) {
        if (c == '"' || c == '\\') {
            aus += '\\';
        }
        if (c == '\n') {
            aus += "\\n";
            continue;
        }
        aus += c;
    }
    aus += '"';
    return aus;
}

} // namespace

std::string Aufruf::Zeile() const {
    std::string zeile = m_Name;
    for (int w : m_Werte) {
        zeile += ' ';
        zeile += std::to_string(w);
    }
    if (m_HatText) {
        zeile += ' ';
        zeile += MitAnfuehrung(m_Text);
    }
    return zeile;
}

CAufzeichnungsDC CAufzeichnungsDC::Bildschirm() {
    return {DT_RASDISPLAY, kBildschirmBreiteMm, kBildschirmHoeheMm};
}

CAufzeichnungsDC CAufzeichnungsDC::Drucker(int breiteMm, int hoeheMm) {
    return {DT_RASPRINTER, breiteMm > 0 ? breiteMm : kA4BreiteMm,
            hoeheMm > 0 ? hoeheMm : kA4HoeheMm};
}

CAufzeichnungsDC::CAufzeichnungsDC(int technologie, int breiteMm, int hoeheMm)
    : m_Technologie(technologie), m_BreiteMm(breiteMm), m_HoeheMm(hoeheMm) {}

int CAufzeichnungsDC::GetDeviceCaps(int index) const {
    switch (index) {
    case TECHNOLOGY:
        return m_Technologie;
    case HORZSIZE:
        return m_BreiteMm;
    case VERTSIZE:
        return m_HoeheMm;
    default:
        return 0;
    }
}

void CAufzeichnungsDC::Zeichne(const char* name, std::initializer_list<int> werte) {
    m_Aufrufe.push_back(Aufruf{name, std::vector<int>(werte), {}, false});
}

int CAufzeichnungsDC::SetMapMode(int modus) {
    Zeichne("SetMapMode", {modus});
    return std::exchange(m_MapMode, modus);
}

CPoint CAufzeichnungsDC::MoveTo(int x, int y) {
    Zeichne("MoveTo", {x, y});
    return std::exchange(m_Position, CPoint{x, y});
}

bool CAufzeichnungsDC::LineTo(int x, int y) {
    Zeichne("LineTo", {x, y});
    m_Position = CPoint{x, y};
    return true;
}

bool CAufzeichnungsDC::Rectangle(int links, int oben, int rechts, int unten) {
    Zeichne("Rectangle", {links, oben, rechts, unten});
    return true;
}

bool CAufzeichnungsDC::Ellipse(int links, int oben, int rechts, int unten) {
    Zeichne("Ellipse", {links, oben, rechts, unten});
    return true;
}

bool CAufzeichnungsDC::TextOut(int x, int y, const std::string& text, int laenge) {
    std::string gezeigt = laenge < 0 ? text : Utf8Anfang(text, static_cast<std::size_t>(laenge));
    m_Aufrufe.push_back(Aufruf{"TextOut", {x, y}, gezeigt, true});
    return true;
}

bool CAufzeichnungsDC::GetTextMetrics(TEXTMETRIC* metrik) const {
    if (metrik == nullptr) {
        return false;
    }
    // A fixed-pitch cell: 0.8 of the height above the baseline, characters 0.6 of it wide.
    // A proportional (roman) font has narrower average and wider widest characters.
    int h = m_Systemschrift ? kSystemschriftHoehe : std::abs(m_Schrift.m_Hoehe);
    bool fest = m_Systemschrift || (m_Schrift.m_PitchUndFamilie & 0xF0) == FF_MODERN;
    metrik->tmHeight = h;
    metrik->tmAscent = h * 4 / 5;
    metrik->tmDescent = h - metrik->tmAscent;
    metrik->tmAveCharWidth = fest ? h * 3 / 5 : h / 2;
    metrik->tmMaxCharWidth = fest ? h * 3 / 5 : h;
    return true;
}

CSize CAufzeichnungsDC::GetTextExtent(const std::string& text) const {
    TEXTMETRIC tm;
    GetTextMetrics(&tm);
    return {static_cast<int>(Utf8Laenge(text)) * tm.tmAveCharWidth, tm.tmHeight};
}

void CAufzeichnungsDC::SelectObject(const CPen& stift) {
    m_Stift = stift;
    m_Aufrufe.push_back(Aufruf{"SelectObject Pen",
                               {stift.m_Stil, stift.m_Breite, GetRValue(stift.m_Farbe),
                                GetGValue(stift.m_Farbe), GetBValue(stift.m_Farbe)},
                               {},
                               false});
}

void CAufzeichnungsDC::SelectObject(const CFont& schrift) {
    m_Schrift = schrift;
    m_Systemschrift = false;
    m_Aufrufe.push_back(
        Aufruf{"SelectObject Font",
               {schrift.m_Hoehe, schrift.m_Breite, schrift.m_Escapement, schrift.m_Orientierung,
                schrift.m_Gewicht, schrift.m_Kursiv ? 1 : 0, schrift.m_PitchUndFamilie},
               schrift.m_Name,
               true});
}

void CAufzeichnungsDC::SelectStockObject(int objekt) {
    if (objekt == BLACK_PEN) {
        m_Stift = CPen(PS_SOLID, 0, RGB(0, 0, 0));
    } else if (objekt == SYSTEM_FONT) {
        m_Schrift = CFont{};
        m_Systemschrift = true;
    }
    Zeichne("SelectStockObject", {objekt});
}

unsigned CAufzeichnungsDC::SetTextAlign(unsigned ausrichtung) {
    Zeichne("SetTextAlign", {static_cast<int>(ausrichtung)});
    return std::exchange(m_Ausrichtung, ausrichtung);
}

COLORREF CAufzeichnungsDC::SetTextColor(COLORREF farbe) {
    Zeichne("SetTextColor", {GetRValue(farbe), GetGValue(farbe), GetBValue(farbe)});
    return std::exchange(m_Textfarbe, farbe);
}

int CAufzeichnungsDC::SetBkMode(int modus) {
    Zeichne("SetBkMode", {modus});
    return std::exchange(m_Hintergrund, modus);
}

std::vector<Aufruf> CAufzeichnungsDC::Aufrufe(const std::string& name) const {
    std::vector<Aufruf> aus;
    for (const auto& a : m_Aufrufe) {
        if (a.m_Name == name) {
            aus.push_back(a);
        }
    }
    return aus;
}

std::string CAufzeichnungsDC::Protokoll() const {
    std::string aus;
    for (const auto& a : m_Aufrufe) {
        aus += a.Zeile();
        aus += '\n';
    }
    return aus;
}
