#include "app/Profilvorschau.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

namespace {

constexpr int kRand = 6;
constexpr int kTextHoehe = 14;

struct Bereich {
    double xMin, xMax, yMin, yMax;
};

// Maps the values of b into the rectangle r, y upwards.
QPointF Abbilde(const QRectF& r, const Bereich& b, double x, double y) {
    const double sx = b.xMax > b.xMin ? r.width() / (b.xMax - b.xMin) : 1;
    const double sy = b.yMax > b.yMin ? r.height() / (b.yMax - b.yMin) : 1;
    return {r.left() + (x - b.xMin) * sx, r.bottom() - (y - b.yMin) * sy};
}

void ZeichneLinie(QPainter& maler, const QRectF& r, const Bereich& b,
                  const std::vector<QPointF>& werte) {
    QPainterPath pfad;
    for (std::size_t i = 0; i < werte.size(); ++i) {
        const QPointF p = Abbilde(r, b, werte[i].x(), werte[i].y());
        if (i == 0) {
            pfad.moveTo(p);
        } else {
            pfad.lineTo(p);
        }
    }
    maler.drawPath(pfad);
}

// A framed panel with its title and the zero lines; returns the plotting rectangle.
QRectF Tafel(QPainter& maler, const QRectF& aussen, const QString& titel, const Bereich& b) {
    maler.setPen(QPen(Qt::gray, 0));
    maler.drawRect(aussen);
    maler.drawText(aussen.adjusted(kRand, 2, -kRand, 0), Qt::AlignLeft | Qt::AlignTop, titel);
    const QRectF innen = aussen.adjusted(kRand, kTextHoehe + 2, -kRand, -kRand);
    maler.setPen(QPen(Qt::lightGray, 0, Qt::DashLine));
    if (b.yMin < 0 && b.yMax > 0) {
        maler.drawLine(Abbilde(innen, b, b.xMin, 0), Abbilde(innen, b, b.xMax, 0));
    }
    if (b.xMin < 0 && b.xMax > 0) {
        maler.drawLine(Abbilde(innen, b, 0, b.yMin), Abbilde(innen, b, 0, b.yMax));
    }
    return innen;
}

Bereich Umfang(const std::vector<QPointF>& werte) {
    Bereich b{0, 0, 0, 0};
    for (const QPointF& p : werte) {
        b.xMin = std::min(b.xMin, p.x());
        b.xMax = std::max(b.xMax, p.x());
        b.yMin = std::min(b.yMin, p.y());
        b.yMax = std::max(b.yMax, p.y());
    }
    const double luft = 0.05 * (b.yMax - b.yMin);
    return {b.xMin, b.xMax, b.yMin - luft, b.yMax + luft};
}

} // namespace

CProfilvorschau::CProfilvorschau(QWidget* eltern) : QWidget(eltern) {
    setMinimumSize(420, 300);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CProfilvorschau::Zeige(const Profilkontur& kontur, const ErweitertePolare& polare) {
    m_Oben = kontur.m_Oben;
    m_Unten = kontur.m_Unten;
    m_Polare = polare.m_Punkte;
    update();
}

void CProfilvorschau::Leere() {
    m_Oben.clear();
    m_Unten.clear();
    m_Polare.clear();
    update();
}

void CProfilvorschau::paintEvent(QPaintEvent* /*ereignis*/) {
    QPainter maler(this);
    maler.fillRect(rect(), Qt::white);
    maler.setRenderHint(QPainter::Antialiasing);
    if (!HatKontur()) {
        maler.setPen(Qt::gray);
        maler.drawText(rect(), Qt::AlignCenter, QStringLiteral("Noch keine Vorschau"));
        return;
    }
    const QRectF ganz = QRectF(rect()).adjusted(1, 1, -1, -1);
    const double oben = HatPolaren() ? ganz.height() * 0.4 : ganz.height();
    const QRectF konturTafel(ganz.left(), ganz.top(), ganz.width(), oben);

    // The contour at its true proportions: as high as the panel allows at the panel's width.
    std::vector<QPointF> kontur;
    for (const Punkt& p : m_Oben) {
        kontur.emplace_back(p.x, p.y);
    }
    std::transform(m_Unten.rbegin(), m_Unten.rend(), std::back_inserter(kontur),
                   [](const Punkt& p) { return QPointF(p.x, p.y); });
    const QRectF innen = Tafel(maler, konturTafel, QStringLiteral("Kontur"), {0, 1, -1, 1});
    const double halb = 0.5 * innen.height() / std::max(innen.width(), 1.0);
    maler.setPen(QPen(Qt::black, 1.2));
    ZeichneLinie(maler, innen, {-0.02, 1.02, -halb * 1.04, halb * 1.04}, kontur);
    if (!HatPolaren()) {
        return;
    }
    std::vector<QPointF> auftrieb;
    std::vector<QPointF> widerstand;
    for (const Polarpunkt& p : m_Polare) {
        auftrieb.emplace_back(p.m_Alpha, p.m_Ca);
        widerstand.emplace_back(p.m_Alpha, p.m_Cw);
    }
    const double breite = ganz.width() / 2;
    const QRectF links(ganz.left(), ganz.top() + oben, breite, ganz.height() - oben);
    const QRectF rechts(ganz.left() + breite, ganz.top() + oben, breite, ganz.height() - oben);
    for (const auto& [tafel, titel, werte, farbe] :
         {std::tuple{links, QString::fromUtf8("Auftriebsbeiwert cA(α)"), &auftrieb,
                     QColor(Qt::darkBlue)},
          std::tuple{rechts, QString::fromUtf8("Widerstandsbeiwert cW(α)"), &widerstand,
                     QColor(Qt::darkRed)}}) {
        const Bereich b = Umfang(*werte);
        const QRectF feld = Tafel(maler, tafel, titel, b);
        maler.setPen(QPen(farbe, 1.2));
        ZeichneLinie(maler, feld, b, *werte);
    }
}
