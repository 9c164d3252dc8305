#include "platform/qt/Fertigungssvg.h"

#include "drawings/Schablone.h"
#include "platform/Text.h"
#include "platform/qt/Seitenausgabe.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QSvgGenerator>

#include <algorithm>
#include <functional>
#include <limits>

namespace {

constexpr double kRandMm = 10;
// Room to the right of the sections for their labels.
constexpr double kBeschriftungMm = 80;
constexpr double kEinheitenJeMm = 10;
constexpr double kTexthoeheMm = 3.5;

// The sheet's extent in mm, with room for the labels' text.
using Bereich = Blattausdehnung;

Bereich BereichVon(const Fertigungsblatt& blatt) {
    Bereich b = AusdehnungDes(blatt);
    for (const Punkt& p : blatt.m_Beschriftung) {
        b.Nimm(Punkt{p.x + kBeschriftungMm, p.y - kTexthoeheMm});
    }
    b.links -= kRandMm;
    b.rechts += kRandMm;
    b.unten -= kRandMm;
    b.oben += kRandMm;
    return b;
}

// The viewBox point of a sheet point: 0.1 mm, y down.
struct Abbildung {
    Bereich b;
    QPointF operator()(const Punkt& p) const {
        return {(p.x - b.links) * kEinheitenJeMm, (b.oben - p.y) * kEinheitenJeMm};
    }
};

QPen Stift(Qt::GlobalColor farbe) {
    QPen stift(farbe);
    stift.setWidthF(2); // 0.2 mm
    stift.setCosmetic(false);
    return stift;
}

void Umriss(QPainter& maler, const Abbildung& abb, const std::vector<Punkt>& punkte) {
    if (punkte.empty()) {
        return;
    }
    QPainterPath pfad(abb(punkte.front()));
    for (std::size_t i = 1; i < punkte.size(); ++i) {
        pfad.lineTo(abb(punkte[i]));
    }
    pfad.closeSubpath();
    maler.setPen(Stift(Qt::black));
    maler.setBrush(Qt::NoBrush);
    maler.drawPath(pfad);
}

void MaleSchnitt(QPainter& maler, const Abbildung& abb, const Fertigungsschnitt& f,
                 const Punkt& beschriftung) {
    Umriss(maler, abb, f.m_Kontur);
    maler.setPen(Stift(Qt::red));
    maler.drawLine(abb(f.m_SehneVorn), abb(f.m_SehneHinten));
    maler.setPen(Stift(Qt::blue));
    maler.drawLine(abb(f.m_RotorebeneAnfang), abb(f.m_RotorebeneEnde));
    QFont schrift("DejaVu Sans");
    schrift.setPixelSize(static_cast<int>(kTexthoeheMm * kEinheitenJeMm));
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(abb(beschriftung), QString::fromStdString(Formatiere(
                                          "r/R = %.3f  Einbauwinkel = %.2f°", f.m_Station.m_Lage,
                                          f.m_Station.m_EinbauwinkelGrad)));
}

void MaleSchablone(QPainter& maler, const Abbildung& abb, const Schablone& s) {
    Umriss(maler, abb, s.m_Rahmen);
    Umriss(maler, abb, s.m_Ausschnitt);
    QFont schrift("DejaVu Sans");
    schrift.setPixelSize(static_cast<int>(kTexthoeheMm * kEinheitenJeMm));
    maler.setFont(schrift);
    maler.setPen(Qt::black);
    maler.drawText(abb(s.m_Text), QString::fromStdString(Schablonentext(s.m_Lage)));
}

// One whole SVG document of what male paints on the sheet's page.
QByteArray Dokument(const Bereich& b, const std::function<void(QPainter&)>& male) {
    QBuffer puffer;
    QSvgGenerator svg;
    svg.setOutputDevice(&puffer);
    svg.setResolution(254);
    const QSize groesse(static_cast<int>((b.rechts - b.links) * kEinheitenJeMm) + 1,
                        static_cast<int>((b.oben - b.unten) * kEinheitenJeMm) + 1);
    svg.setSize(groesse);
    svg.setViewBox(QRect(QPoint(0, 0), groesse));
    svg.setTitle("Fertigungsblatt");
    QPainter maler;
    if (!maler.begin(&svg)) {
        return {};
    }
    male(maler);
    maler.end();
    return puffer.data();
}

// The drawing of a generated document, between its definitions and its end.
QByteArray Inhalt(const QByteArray& dokument) {
    const QByteArray defs = "</defs>\n";
    const auto anfang = dokument.indexOf(defs);
    const auto ende = dokument.lastIndexOf("</svg>");
    if (anfang < 0 || ende < anfang) {
        return {};
    }
    const auto von = anfang + defs.size();
    return dokument.mid(von, ende - von);
}

} // namespace

std::string FertigungsSvg(const Fertigungsblatt& blatt) {
    if (blatt.m_Schnitte.size() != blatt.m_Beschriftung.size()) {
        return {};
    }
    SichereQtAnwendung(); // fonts need one
    const Bereich b = BereichVon(blatt);
    const Abbildung abb{b};
    // The generator cannot name its groups: each section is generated alone and its drawing
    // wrapped in a named group of the one document.
    const QByteArray rahmen = Dokument(b, [](QPainter&) {});
    const auto defs = rahmen.indexOf("</defs>\n");
    if (defs < 0) {
        return {};
    }
    QByteArray svg = rahmen.left(defs + 8);
    auto gruppe = [&](const std::string& id, const std::function<void(QPainter&)>& male) {
        const QByteArray inhalt = Inhalt(Dokument(b, male));
        svg += "<g id=\"" + QByteArray::fromStdString(id) + "\">\n" + inhalt + "</g>\n";
        return !inhalt.isEmpty();
    };
    bool gut = true;
    const std::vector<std::string> gruppen = Schnittnamen(blatt);
    for (std::size_t i = 0; i < blatt.m_Schnitte.size(); ++i) {
        gut = gruppe(gruppen[i],
                     [&](QPainter& m) {
                         MaleSchnitt(m, abb, blatt.m_Schnitte[i], blatt.m_Beschriftung[i]);
                     }) &&
              gut;
    }
    gut = gruppe(kGrundrissname, [&](QPainter& m) { Umriss(m, abb, blatt.m_Grundriss); }) && gut;
    for (std::size_t i = 0; i < blatt.m_Schablonen.size(); ++i) {
        const Schablone& s = blatt.m_Schablonen[i];
        gut = gruppe(gruppen[blatt.m_Schnitte.size() + i],
                     [&](QPainter& m) { MaleSchablone(m, abb, s); }) &&
              gut;
    }
    svg += "</svg>\n";
    return gut ? svg.toStdString() : std::string();
}
