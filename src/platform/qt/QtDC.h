#pragma once

// The drawing surface over a QPainter: screen paints, printer and preview pages, PDF, SVG and
// PNG pages all draw through it. One logical unit is 0.1 mm, x to the right, y upwards; the
// surface adds that mapping to whatever transform the painter already has (scrolling, preview
// scaling), so a page printed at true size measures true size.

#include "platform/CDC.h"

#include <QFont>
#include <QPointF>
#include <QPolygonF>

class QPainter;
class QPaintDevice;

// What GetDeviceCaps reports for TECHNOLOGY, HORZSIZE and VERTSIZE.
struct QtGeraet {
    int m_Technologie = DT_RASDISPLAY;
    int m_BreiteMm = 0; // printable width in mm
    int m_HoeheMm = 0;  // printable height in mm
};

class CQtDC : public CDC {
public:
    // Cell height of the stock system font in logical units.
    static constexpr int kSystemschriftHoehe = 40;

    // maler must be active and outlive the surface. rollLage is the scroll position in device
    // pixels: the logical origin appears that far up and to the left. The device's values come
    // from GeraetVon(maler.device()).
    explicit CQtDC(QPainter& maler, QPointF rollLage = {});
    // The same with the device's values given, e.g. for preview pages that the program treats
    // as the screen.
    CQtDC(QPainter& maler, const QtGeraet& geraet, QPointF rollLage = {});
    // Puts the painter's state back as it was before the surface was made.
    ~CQtDC() override;

    // A paged device (printer, PDF writer) is a raster printer with its printable size in
    // whole millimetres (truncated); anything else reports the screen.
    static QtGeraet GeraetVon(const QPaintDevice* geraet);

    int GetDeviceCaps(int index) const override;
    // The mapping stays 0.1 mm whatever mode is set; the mode is only remembered.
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

    // The Qt font that the selected font became (pixel size in logical units).
    const QFont& QtSchrift() const { return m_Schrift; }
    // The font a CFont becomes: the face if installed, else a font of its family.
    static QFont SchriftFuer(const CFont& schrift);
    static QFont Systemschrift();

private:
    void Richte(QPointF rollLage);

    // Whether the painter draws pixels (a screen or an image), not a page that keeps vectors.
    bool IstRaster() const;
    // Device pixels per logical pixel on a raster device, 0 on a page.
    double Rasterpixel() const;
    // Draws the lines gathered since the last move, pen change or other drawing.
    void ZieheLinienzug();
    // One segment of a patterned (or solid) line, its pattern running on from the one before.
    void ZieheStrichsegment(QPointF von, QPointF bis);

    QPainter& m_Maler;
    QtGeraet m_Geraet;
    double m_MinBreite = 0; // one device pixel in logical units
    int m_MapMode = MM_LOMETRIC;
    CPoint m_Position;
    // Consecutive lines of a solid pen on a raster device, drawn as one.
    QPolygonF m_Linienzug;
    bool m_Zuege = false;
    // How far the pen's pattern has run along the segments since the last move, in pen widths.
    double m_Strichlauf = 0;
    QFont m_Schrift;
    unsigned m_Ausrichtung = TA_TOP | TA_LEFT;
    COLORREF m_Textfarbe = RGB(0, 0, 0);
    int m_Hintergrund = OPAQUE;
};
