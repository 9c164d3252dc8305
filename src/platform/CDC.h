#pragma once

// The drawing surface. Logical units of 0.1 mm, x to the right, y upwards, whole units.
// Every drawing and chart draws through this interface only, so the same code serves the
// screen, the printer, PDF/SVG/PNG pages and the recording surface of the tests.

#include <cstdint>
#include <string>

// Device capabilities asked through GetDeviceCaps.
enum DeviceCap : int {
    HORZSIZE = 4,   // printable width in mm
    VERTSIZE = 6,   // printable height in mm
    TECHNOLOGY = 2, // kind of device
};

// Values of TECHNOLOGY.
enum Technologie : int {
    DT_PLOTTER = 0,
    DT_RASDISPLAY = 1,
    DT_RASPRINTER = 2,
};

enum MapMode : int { MM_TEXT = 1, MM_LOMETRIC = 2 };

enum PenStyle : int { PS_SOLID = 0, PS_DASH = 1, PS_DOT = 2, PS_DASHDOT = 3 };

enum StockObject : int { BLACK_PEN = 7, SYSTEM_FONT = 13 };

// Text alignment flags (reference point of TextOut).
enum TextAlign : unsigned {
    TA_TOP = 0,
    TA_LEFT = 0,
    TA_BASELINE = 24,
};

enum BkMode : int { TRANSPARENT = 1, OPAQUE = 2 };

using COLORREF = std::uint32_t;
constexpr COLORREF RGB(int r, int g, int b) {
    return static_cast<COLORREF>((r & 0xff) | ((g & 0xff) << 8) | ((b & 0xff) << 16));
}
constexpr int GetRValue(COLORREF c) {
    return static_cast<int>(c & 0xff);
}
constexpr int GetGValue(COLORREF c) {
    return static_cast<int>((c >> 8) & 0xff);
}
constexpr int GetBValue(COLORREF c) {
    return static_cast<int>((c >> 16) & 0xff);
}

// The system's window-text colour (what the data-sheet page writes with).
constexpr COLORREF FensterTextFarbe = RGB(0, 0, 0);

struct CPoint {
    int x = 0;
    int y = 0;
    friend bool operator==(const CPoint&, const CPoint&) = default;
};

struct CSize {
    int cx = 0;
    int cy = 0;
    friend bool operator==(const CSize&, const CSize&) = default;
};

// A pen as created by the drawing code. The surface copies what it needs on selection,
// so a pen may be destroyed once the stock pen is selected again.
struct CPen {
    int m_Stil = PS_SOLID;
    int m_Breite = 1; // logical units
    COLORREF m_Farbe = RGB(0, 0, 0);

    CPen() = default;
    CPen(int stil, int breite, COLORREF farbe) : m_Stil(stil), m_Breite(breite), m_Farbe(farbe) {}
    void CreatePen(int stil, int breite, COLORREF farbe) {
        m_Stil = stil;
        m_Breite = breite;
        m_Farbe = farbe;
    }
    friend bool operator==(const CPen&, const CPen&) = default;
};

// Pitch-and-family and weight values used by the program.
enum FontWerte : int {
    FW_NORMAL = 400,
    FW_MEDIUM = 500,
    DEFAULT_PITCH = 0,
    FIXED_PITCH = 1,
    FF_ROMAN = 0x10,
    FF_MODERN = 0x30,
    ANSI_CHARSET = 0,
};

// A font as created by the drawing code (logical units for the height: the cell height).
struct CFont {
    int m_Hoehe = 0;
    int m_Breite = 0;
    int m_Escapement = 0;
    int m_Orientierung = 0;
    int m_Gewicht = FW_NORMAL;
    bool m_Kursiv = false;
    bool m_Unterstrichen = false;
    bool m_Durchgestrichen = false;
    int m_Zeichensatz = ANSI_CHARSET;
    int m_PitchUndFamilie = 0;
    std::string m_Name; // face name, empty for none

    void CreateFont(int hoehe, int breite, int escapement, int orientierung, int gewicht,
                    bool kursiv, bool unterstrichen, bool durchgestrichen, int zeichensatz,
                    int pitchUndFamilie, const std::string& name) {
        m_Hoehe = hoehe;
        m_Breite = breite;
        m_Escapement = escapement;
        m_Orientierung = orientierung;
        m_Gewicht = gewicht;
        m_Kursiv = kursiv;
        m_Unterstrichen = unterstrichen;
        m_Durchgestrichen = durchgestrichen;
        m_Zeichensatz = zeichensatz;
        m_PitchUndFamilie = pitchUndFamilie;
        m_Name = name;
    }
    friend bool operator==(const CFont&, const CFont&) = default;
};

// Metrics of the selected font, in logical units.
struct TEXTMETRIC {
    int tmHeight = 0;       // character cell height
    int tmAscent = 0;       // cell top to baseline
    int tmDescent = 0;      // baseline to cell bottom
    int tmAveCharWidth = 0; // average character width
    int tmMaxCharWidth = 0; // widest character
};

class CDC {
public:
    CDC() = default;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;
    virtual ~CDC() = default;

    virtual int GetDeviceCaps(int index) const = 0;
    virtual int SetMapMode(int modus) = 0;

    virtual CPoint MoveTo(int x, int y) = 0;
    virtual bool LineTo(int x, int y) = 0;
    virtual CPoint GetCurrentPosition() const = 0;
    virtual bool Rectangle(int links, int oben, int rechts, int unten) = 0;
    virtual bool Ellipse(int links, int oben, int rechts, int unten) = 0;

    // text is UTF-8; laenge counts characters (code points) from the start, -1 = all of it.
    // A length beyond the text draws the whole text.
    virtual bool TextOut(int x, int y, const std::string& text, int laenge) = 0;
    bool TextOut(int x, int y, const std::string& text) { return TextOut(x, y, text, -1); }
    virtual CSize GetTextExtent(const std::string& text) const = 0;
    virtual bool GetTextMetrics(TEXTMETRIC* metrik) const = 0;

    // Selecting copies the object's attributes into the surface.
    virtual void SelectObject(const CPen& stift) = 0;
    virtual void SelectObject(const CFont& schrift) = 0;
    virtual void SelectStockObject(int objekt) = 0;

    virtual unsigned SetTextAlign(unsigned ausrichtung) = 0;
    virtual COLORREF SetTextColor(COLORREF farbe) = 0;
    virtual int SetBkMode(int modus) = 0;
};
