#include "platform/qt/QtDC.h"

#include "platform/Text.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Limits far beyond any page, so that no value makes Qt rasterise a giant glyph or pen.
constexpr int kGroessteZelle = 10000;  // 1 m
constexpr int kGroessteBreite = 10000; // 1 m

// The stock black pen: one device pixel wide.
const CPen kSchwarzerStift(PS_SOLID, 0, RGB(0, 0, 0));

// A measure rounded to whole units; NaN and values beyond any page cannot reach the int.
int Ganz(double wert) {
    if (!std::isfinite(wert)) {
        return 0;
    }
    return static_cast<int>(std::lround(std::clamp(wert, -1e9, 1e9)));
}

int GanzeMm(double mm) {
    if (!std::isfinite(mm)) {
        return 0;
    }
    return static_cast<int>(std::clamp(mm, -1e9, 1e9));
}

QColor Farbe(COLORREF farbe) {
    return {GetRValue(farbe), GetGValue(farbe), GetBValue(farbe)};
}

bool IstFesterAbstand(const CFont& schrift) {
    return (schrift.m_PitchUndFamilie & 0x03) == FIXED_PITCH ||
           (schrift.m_PitchUndFamilie & 0xF0) == FF_MODERN || schrift.m_Name == "LinePrinter";
}

// The face first, then what stands in for it. "LinePrinter" is no installed font: its stand-in
// is pinned to DejaVu Sans Mono so that layouts come out the same on every machine. A roman
// font without a face needs the alias "serif": the style hint alone still gives a sans font.
QStringList Familien(const CFont& schrift) {
    QStringList familien;
    if (!schrift.m_Name.empty()) {
        familien << QString::fromStdString(schrift.m_Name);
    }
    if (IstFesterAbstand(schrift)) {
        familien << "DejaVu Sans Mono"
                 << "monospace";
    } else if ((schrift.m_PitchUndFamilie & 0xF0) == FF_ROMAN) {
        familien << "serif";
    } else {
        familien << "DejaVu Sans"
                 << "sans-serif";
    }
    return familien;
}

QFont::StyleHint Stilhinweis(const CFont& schrift) {
    if (IstFesterAbstand(schrift)) {
        return QFont::TypeWriter;
    }
    return (schrift.m_PitchUndFamilie & 0xF0) == FF_ROMAN ? QFont::Serif : QFont::SansSerif;
}

// Qt's pixel size is the em; the program asks for the cell height (ascent plus descent), which
// is a fixed multiple of the em for a given face.
int PixelFuerZelle(QFont schrift, int zelle) {
    schrift.setPixelSize(zelle);
    const double hoehe = QFontMetricsF(schrift).height();
    if (!(hoehe > 0)) {
        return zelle;
    }
    return std::max(1, Ganz(zelle * (zelle / hoehe)));
}

// rasterPixel: on a screen or an image the device pixels in one logical pixel (the display
// scaling), else 0. There a line that comes to one logical pixel (up to one and a half) is
// drawn as Qt's cosmetic line of one logical pixel, without its costly outline; a cosmetic
// width counts device pixels, so at 200 % it is two. Pages (printer, PDF, SVG) keep the
// stroke, whose width they write.
QPen StiftFuer(const CPen& stift, double minBreite, double rasterPixel) {
    QPen pen(Farbe(stift.m_Farbe));
    const double breite =
        std::max(static_cast<double>(std::clamp(stift.m_Breite, 0, kGroessteBreite)), minBreite);
    pen.setCosmetic(false);
    pen.setWidthF(breite);
    if (rasterPixel > 0 && breite <= 1.5 * minBreite) {
        pen.setCosmetic(true);
        pen.setWidthF(std::max(1.0, rasterPixel));
    }
    pen.setJoinStyle(Qt::RoundJoin);
    switch (stift.m_Stil) {
    case PS_DASH:
        pen.setStyle(Qt::DashLine);
        break;
    case PS_DOT:
        pen.setStyle(Qt::DotLine);
        break;
    case PS_DASHDOT:
        pen.setStyle(Qt::DashDotLine);
        break;
    default:
        pen.setStyle(Qt::SolidLine);
        break;
    }
    // Round ends close the corners of polylines drawn segment by segment; a pattern keeps flat
    // ends, or the dots would grow into dashes.
    pen.setCapStyle(pen.style() == Qt::SolidLine ? Qt::RoundCap : Qt::FlatCap);
    return pen;
}

QRectF Rechteck(int links, int oben, int rechts, int unten) {
    return QRectF(QPointF(links, oben), QPointF(rechts, unten)).normalized();
}

} // namespace

CQtDC::CQtDC(QPainter& maler, QPointF rollLage)
    : CQtDC(maler, GeraetVon(maler.device()), rollLage) {}

CQtDC::CQtDC(QPainter& maler, const QtGeraet& geraet, QPointF rollLage)
    : m_Maler(maler), m_Geraet(geraet) {
    m_Maler.save();
    Richte(rollLage);
}

CQtDC::~CQtDC() {
    ZieheLinienzug();
    m_Maler.restore();
}

void CQtDC::ZieheLinienzug() {
    if (m_Linienzug.size() >= 2) {
        m_Maler.drawPolyline(m_Linienzug);
    }
    m_Linienzug.clear();
}

void CQtDC::Richte(QPointF rollLage) {
    const QPaintDevice* geraet = m_Maler.device();
    const double sx = geraet != nullptr ? geraet->logicalDpiX() / 254.0 : 1.0;
    const double sy = geraet != nullptr ? geraet->logicalDpiY() / 254.0 : 1.0;
    m_Maler.setTransform(QTransform(sx, 0, 0, -sy, -rollLage.x(), -rollLage.y()), true);

    const double pixelJeEinheit = std::sqrt(std::abs(m_Maler.combinedTransform().determinant()));
    m_MinBreite = pixelJeEinheit > 0 ? 1.0 / pixelJeEinheit : 0.0;

    // Rectangles clear what lies under them, as the surface's default white brush does.
    m_Maler.setBrush(Qt::white);
    m_Maler.setBackgroundMode(Qt::TransparentMode);
    m_Maler.setPen(StiftFuer(kSchwarzerStift, m_MinBreite, Rasterpixel()));
    m_Zuege = IstRaster();
    m_Schrift = Systemschrift();
    m_Maler.setFont(m_Schrift);
}

double CQtDC::Rasterpixel() const {
    return IstRaster() ? m_Maler.device()->devicePixelRatioF() : 0.0;
}

bool CQtDC::IstRaster() const {
    const QPaintDevice* geraet = m_Maler.device();
    if (geraet == nullptr) {
        return false;
    }
    const int art = geraet->devType();
    return art == QInternal::Widget || art == QInternal::Image || art == QInternal::Pixmap;
}

QtGeraet CQtDC::GeraetVon(const QPaintDevice* geraet) {
    if (const auto* seite = dynamic_cast<const QPagedPaintDevice*>(geraet)) {
        const QRectF druckbar = seite->pageLayout().paintRect(QPageLayout::Millimeter);
        return {DT_RASPRINTER, GanzeMm(druckbar.width()), GanzeMm(druckbar.height())};
    }
    if (const QScreen* schirm = QGuiApplication::primaryScreen()) {
        const QSizeF mm = schirm->physicalSize();
        if (mm.width() > 0 && mm.height() > 0) {
            return {DT_RASDISPLAY, GanzeMm(mm.width()), GanzeMm(mm.height())};
        }
    }
    if (geraet != nullptr) {
        return {DT_RASDISPLAY, geraet->widthMM(), geraet->heightMM()};
    }
    return {};
}

int CQtDC::GetDeviceCaps(int index) const {
    switch (index) {
    case TECHNOLOGY:
        return m_Geraet.m_Technologie;
    case HORZSIZE:
        return m_Geraet.m_BreiteMm;
    case VERTSIZE:
        return m_Geraet.m_HoeheMm;
    default:
        return 0;
    }
}

int CQtDC::SetMapMode(int modus) {
    return std::exchange(m_MapMode, modus);
}

CPoint CQtDC::MoveTo(int x, int y) {
    if (x != m_Position.x || y != m_Position.y) {
        ZieheLinienzug();
        m_Strichlauf = 0;
    }
    return std::exchange(m_Position, CPoint{x, y});
}

bool CQtDC::LineTo(int x, int y) {
    if (m_Zuege) {
        // A contour drawn segment by segment is stroked once as one line with round joins,
        // which covers what the segments with their round ends cover.
        if (m_Linienzug.isEmpty()) {
            m_Linienzug.append(QPointF(m_Position.x, m_Position.y));
        }
        m_Linienzug.append(QPointF(x, y));
    } else {
        ZieheStrichsegment(QPointF(m_Position.x, m_Position.y), QPointF(x, y));
    }
    m_Position = CPoint{x, y};
    return true;
}

void CQtDC::ZieheStrichsegment(QPointF von, QPointF bis) {
    QPen pen = m_Maler.pen();
    if (pen.style() == Qt::SolidLine) {
        m_Maler.drawLine(von, bis);
        return;
    }
    // The pattern runs on from the segment before, as along one line: a curve of short
    // segments stays dashed instead of starting a dash at every point. The offset counts pen
    // widths, in device pixels for a cosmetic pen.
    const double breite = pen.widthF() > 0 ? pen.widthF() : 1.0;
    const double einheit = pen.isCosmetic() && m_MinBreite > 0 ? 1.0 / m_MinBreite : 1.0;
    pen.setDashOffset(m_Strichlauf);
    m_Maler.setPen(pen);
    m_Maler.drawLine(von, bis);
    m_Strichlauf += std::hypot(bis.x() - von.x(), bis.y() - von.y()) * einheit / breite;
}

bool CQtDC::Rectangle(int links, int oben, int rechts, int unten) {
    ZieheLinienzug();
    m_Maler.drawRect(Rechteck(links, oben, rechts, unten));
    return true;
}

bool CQtDC::Ellipse(int links, int oben, int rechts, int unten) {
    ZieheLinienzug();
    m_Maler.drawEllipse(Rechteck(links, oben, rechts, unten));
    return true;
}

bool CQtDC::TextOut(int x, int y, const std::string& text, int laenge) {
    ZieheLinienzug();
    const QString gezeigt = QString::fromStdString(
        laenge < 0 ? text : Utf8Anfang(text, static_cast<std::size_t>(laenge)));
    const QFontMetricsF metrik(m_Schrift, m_Maler.device());
    const bool grundlinie = (m_Ausrichtung & TA_BASELINE) == TA_BASELINE;
    const double zellenOben = grundlinie ? -metrik.ascent() : 0.0;

    // The surface's y axis points up; glyphs are drawn in a y-down frame at the reference
    // point, or they would come out mirrored.
    m_Maler.save();
    m_Maler.translate(x, y);
    m_Maler.scale(1, -1);
    if (m_Hintergrund == OPAQUE) {
        m_Maler.fillRect(QRectF(0, zellenOben, metrik.horizontalAdvance(gezeigt), metrik.height()),
                         Qt::white);
    }
    m_Maler.setPen(Farbe(m_Textfarbe));
    m_Maler.drawText(QPointF(0, zellenOben + metrik.ascent()), gezeigt);
    m_Maler.restore();
    return true;
}

CSize CQtDC::GetTextExtent(const std::string& text) const {
    const QFontMetricsF metrik(m_Schrift, m_Maler.device());
    return {Ganz(metrik.horizontalAdvance(QString::fromStdString(text))), Ganz(metrik.height())};
}

bool CQtDC::GetTextMetrics(TEXTMETRIC* metrik) const {
    if (metrik == nullptr) {
        return false;
    }
    const QFontMetricsF qt(m_Schrift, m_Maler.device());
    metrik->tmHeight = Ganz(qt.height());
    metrik->tmAscent = Ganz(qt.ascent());
    metrik->tmDescent = metrik->tmHeight - metrik->tmAscent;
    metrik->tmAveCharWidth = Ganz(qt.averageCharWidth());
    metrik->tmMaxCharWidth = Ganz(qt.maxWidth());
    return true;
}

void CQtDC::SelectObject(const CPen& stift) {
    ZieheLinienzug();
    m_Maler.setPen(StiftFuer(stift, m_MinBreite, Rasterpixel()));
    m_Strichlauf = 0;
    // Pages keep their segments as they were drawn; a pattern runs on across them.
    m_Zuege = IstRaster() && stift.m_Stil == PS_SOLID;
}

void CQtDC::SelectObject(const CFont& schrift) {
    m_Schrift = SchriftFuer(schrift);
    m_Maler.setFont(m_Schrift);
}

void CQtDC::SelectStockObject(int objekt) {
    if (objekt == BLACK_PEN) {
        SelectObject(kSchwarzerStift);
    } else if (objekt == SYSTEM_FONT) {
        m_Schrift = Systemschrift();
        m_Maler.setFont(m_Schrift);
    }
}

unsigned CQtDC::SetTextAlign(unsigned ausrichtung) {
    return std::exchange(m_Ausrichtung, ausrichtung);
}

COLORREF CQtDC::SetTextColor(COLORREF farbe) {
    return std::exchange(m_Textfarbe, farbe);
}

int CQtDC::SetBkMode(int modus) {
    return std::exchange(m_Hintergrund, modus);
}

QFont CQtDC::SchriftFuer(const CFont& schrift) {
    QFont qt;
    const QStringList familien = Familien(schrift);
    qt.setFamilies(familien);
    qt.setStyleHint(Stilhinweis(schrift));
    qt.setWeight(static_cast<QFont::Weight>(
        schrift.m_Gewicht > 0 ? std::min(schrift.m_Gewicht, 1000) : static_cast<int>(FW_NORMAL)));
    qt.setItalic(schrift.m_Kursiv);
    qt.setUnderline(schrift.m_Unterstrichen);
    qt.setStrikeOut(schrift.m_Durchgestrichen);
    // Name the face actually used first: an SVG names only the first family, and a viewer
    // does not know the stand-ins.
    qt.setFamilies(QStringList{QFontInfo(qt).family()} + familien);

    // A positive height is the cell height, a negative one the em, 0 the default size.
    const int hoehe = std::clamp(schrift.m_Hoehe, -kGroessteZelle, kGroessteZelle);
    if (hoehe < 0) {
        qt.setPixelSize(-hoehe);
    } else {
        qt.setPixelSize(PixelFuerZelle(qt, hoehe == 0 ? kSystemschriftHoehe : hoehe));
    }
    return qt;
}

QFont CQtDC::Systemschrift() {
    CFont schrift;
    schrift.m_Hoehe = kSystemschriftHoehe;
    schrift.m_Name = "DejaVu Sans";
    return SchriftFuer(schrift);
}
