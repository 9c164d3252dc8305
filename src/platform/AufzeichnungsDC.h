#pragma once

// A drawing surface that records every call with its arguments and answers the device
// capabilities and text metrics deterministically. It carries the tests of every drawing and
// the protocol output of ruvek-cli.

#include "platform/CDC.h"

#include <string>
#include <vector>

struct Aufruf {
    std::string m_Name;       // e.g. "LineTo"
    std::vector<int> m_Werte; // integer arguments in order
    std::string m_Text;       // text argument (TextOut, font face), UTF-8
    bool m_HatText = false;

    // One protocol line: name, arguments separated by blanks, a text in double quotes.
    std::string Zeile() const;
};

class CAufzeichnungsDC : public CDC {
public:
    // A screen surface (technology raster display).
    static CAufzeichnungsDC Bildschirm();
    // A raster printer with the given printable size in millimetres.
    static CAufzeichnungsDC Drucker(int breiteMm, int hoeheMm);

    CAufzeichnungsDC(int technologie, int breiteMm, int hoeheMm);

    int GetDeviceCaps(int index) const override;
    int SetMapMode(int modus) override;

    CPoint MoveTo(int x, int y) override;
    bool LineTo(int x, int y) override;
    CPoint GetCurrentPosition() const override { return m_Position; }
    bool Rectangle(int links, int oben, int rechts, int unten) override;
    bool Ellipse(int links, int oben, int rechts, int unten) override;

    bool TextOut(int x, int y, const std::string& text, int laenge) override;
    using CDC::TextOut;
    CSize GetTextExtent(const std::string& text) const override;
    bool GetTextMetrics(TEXTMETRIC* metrik) const override;

    void SelectObject(const CPen& stift) override;
    void SelectObject(const CFont& schrift) override;
    void SelectStockObject(int objekt) override;

    unsigned SetTextAlign(unsigned ausrichtung) override;
    COLORREF SetTextColor(COLORREF farbe) override;
    int SetBkMode(int modus) override;

    const std::vector<Aufruf>& Aufrufe() const { return m_Aufrufe; }
    // All calls of one name, in order.
    std::vector<Aufruf> Aufrufe(const std::string& name) const;
    // The whole protocol, one line per call.
    std::string Protokoll() const;
    void Leere() { m_Aufrufe.clear(); }

    const CPen& Stift() const { return m_Stift; }
    const CFont& Schrift() const { return m_Schrift; }
    unsigned Ausrichtung() const { return m_Ausrichtung; }

    // Cell height of the stock system font.
    static constexpr int kSystemschriftHoehe = 40;

private:
    void Zeichne(const char* name, std::initializer_list<int> werte);

    int m_Technologie;
    int m_BreiteMm;
    int m_HoeheMm;
    int m_MapMode = MM_TEXT;
    CPoint m_Position;
    CPen m_Stift;
    CFont m_Schrift;
    bool m_Systemschrift = true;
    unsigned m_Ausrichtung = TA_TOP | TA_LEFT;
    COLORREF m_Textfarbe = RGB(0, 0, 0);
    int m_Hintergrund = OPAQUE;
    std::vector<Aufruf> m_Aufrufe;
};
