#include "app/Startbild.h"

#include "doc/RadDaten.h"
#include "doc/RuvekDoc.h"
#include "engine/BerechneRad.h"
#include "engine/Fluegelmethode.h"
#include "engine/ProfilSpeicher.h"
#include "platform/AufzeichnungsDC.h"
#include "platform/Meldung.h"
#include "platform/qt/QtDC.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace {

// Where the rotor stands in the picture and how large it is, in picture pixels.
constexpr QPointF kNabe(218, 126);
constexpr double kRotorradius = 102;
// The front view draws one blade pointing down; turned half round, one points up and the mast
// stands between the other two.
constexpr double kRotordrehung = 180;
// The top of the ground below the mast.
constexpr double kBoden = 252;

// The largest picture drawn, in device pixels a side, and the pixel ratios taken.
constexpr int kGroessteSeite = 8192;
constexpr qreal kKleinstesVerhaeltnis = 0.25;
constexpr qreal kGroesstesVerhaeltnis = 8;

// The 500 W example design: 3 blades, tip-speed ratio 6, design wind 8 m/s, overall efficiency
// 0.5, angle of attack 5 degrees with lift coefficient 1.01 and glide ratio 74.1, hub ratio
// 0.1, the optimal blade. Built in, so the picture needs no file.
RadDaten Beispielentwurf() {
    RadDaten d = StandardRadDaten();
    d.m_Leistung = 500;
    d.m_AnzahlFluegel = 3;
    d.m_Schnellaufzahl = 6;
    d.m_Windgeschwindigkeit = 8;
    d.m_Wirkungsgrad = 0.5;
    d.m_Anstellwinkel = 5;
    d.m_Auftriebsbeiwert = 1.01;
    d.m_Gleitzahl = 74.1;
    d.m_Nabe = 0.1;
    d.m_Methode = static_cast<std::int32_t>(Fluegelmethode::Optimal);
    return d;
}

// The rotor's front view as the data-sheet page draws it, moved so that its centre lies at
// kNabe and its tip circle has kRotorradius.
void MaleRotor(QPainter& maler) {
    // The front view takes the chord of the optimal blade from the data sheet alone; the
    // design names no profile, and the engine's report of the missing file is not for the user.
    const CMeldungsHandlerBereich still([](const std::string&, Knoepfe) { return Antwort::OK; });
    CRuvekDoc dokument;
    dokument.m_Daten = Beispielentwurf();
    ProfilSpeicher speicher;
    // The engine sizes the rotor for the screen page; the picture's scale follows from that
    // size, so the sizing runs on a screen-like surface before the picture's surface exists.
    CAufzeichnungsDC bildschirm = CAufzeichnungsDC::Bildschirm();
    Radumgebung umgebung;
    umgebung.m_Dokument = &dokument;
    umgebung.m_pDC = &bildschirm;
    umgebung.m_Speicher = &speicher;
    CBerechneRad rad(umgebung);
    if (rad.IstGueltig() == 0 || !(rad.m_Radius > 0)) {
        return;
    }

    maler.save();
    // The surface maps a logical unit to s pixels, y downwards; the page's rotor centre is
    // brought to the origin, scaled to the picture's radius, turned and moved to the hub.
    const double s = maler.device()->logicalDpiX() / 254.0;
    const int mx = rad.m_SeitenBreite / 2;
    const auto my = static_cast<int>(4.0 * rad.m_SeitenHoehe / 6);
    maler.translate(kNabe);
    maler.rotate(kRotordrehung);
    maler.scale(kRotorradius / (rad.m_Radius * s), kRotorradius / (rad.m_Radius * s));
    maler.translate(-mx * s, my * s);
    {
        CQtDC flaeche(maler);
        rad.m_pDC = &flaeche;
        rad.ZeichneRad();
        rad.m_pDC = &bildschirm;
    }
    maler.restore();
}

// The sky runs from the top to the bottom of the picture in ziel and fills flaeche.
void MaleHimmel(QPainter& maler, const QRectF& ziel, const QRectF& flaeche) {
    QLinearGradient himmel(ziel.topLeft(), ziel.bottomLeft());
    himmel.setColorAt(0, QColor(0x8d, 0xb9, 0xe4));
    himmel.setColorAt(1, QColor(0xf4, 0xf8, 0xfc));
    maler.fillRect(flaeche, himmel);
}

// A low hill; wide enough to fill a target wider than the picture.
void MaleBoden(QPainter& maler) {
    QPainterPath huegel(QPointF(-400, kBoden + 6));
    huegel.cubicTo(QPointF(60, kBoden - 10), QPointF(240, kBoden - 4), QPointF(728, kBoden + 4));
    huegel.lineTo(728, 800);
    huegel.lineTo(-400, 800);
    huegel.closeSubpath();
    QLinearGradient gras(QPointF(0, kBoden - 10), QPointF(0, kStartbildHoehe));
    gras.setColorAt(0, QColor(0xa9, 0xcc, 0x86));
    gras.setColorAt(1, QColor(0x86, 0xb0, 0x63));
    maler.fillPath(huegel, gras);
}

// The area the blades sweep, as a faint glow, and the tower behind the hub.
void MaleTurm(QPainter& maler) {
    QRadialGradient scheibe(kNabe, kRotorradius);
    scheibe.setColorAt(0, QColor(255, 255, 255, 110));
    scheibe.setColorAt(0.8, QColor(255, 255, 255, 40));
    scheibe.setColorAt(1, QColor(255, 255, 255, 0));
    maler.setPen(Qt::NoPen);
    maler.setBrush(scheibe);
    maler.drawEllipse(kNabe, kRotorradius, kRotorradius);

    QPolygonF turm;
    turm << QPointF(kNabe.x() - 3, kNabe.y()) << QPointF(kNabe.x() + 3, kNabe.y())
         << QPointF(kNabe.x() + 6, kBoden + 2) << QPointF(kNabe.x() - 6, kBoden + 2);
    QLinearGradient licht(QPointF(kNabe.x() - 6, 0), QPointF(kNabe.x() + 6, 0));
    licht.setColorAt(0, QColor(0xf6, 0xf7, 0xf8));
    licht.setColorAt(1, QColor(0xb8, 0xc0, 0xc8));
    maler.setPen(QPen(QColor(0x70, 0x7a, 0x84), 0.8));
    maler.setBrush(licht);
    maler.drawPolygon(turm);
}

void MaleText(QPainter& maler, const QString& text, QPointF grundlinie, int pixel,
              QFont::Weight gewicht, const QColor& farbe) {
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setStyleHint(QFont::SansSerif);
    schrift.setPixelSize(pixel);
    schrift.setWeight(gewicht);
    maler.setFont(schrift);
    maler.setPen(farbe);
    maler.drawText(grundlinie, text);
}

void MaleName(QPainter& maler) {
    const QColor dunkel(0x17, 0x37, 0x5e);
    MaleText(maler, QStringLiteral("Ruvek"), QPointF(16, 54), 42, QFont::Bold, dunkel);
    maler.setPen(QPen(dunkel, 1.2));
    maler.drawLine(QPointF(18, 64), QPointF(90, 64));
    const QColor mittel(0x2b, 0x4f, 0x7a);
    MaleText(maler, QString::fromUtf8("Rotoren kleiner"), QPointF(18, 82), 12, QFont::Normal,
             mittel);
    MaleText(maler, QString::fromUtf8("Windräder auslegen"), QPointF(18, 97), 12, QFont::Normal,
             mittel);
}

} // namespace

namespace {

// Maps the picture's pixels into ziel: scaled to fit, centred.
void Richte(QPainter& maler, const QRectF& ziel) {
    const double f = std::min(ziel.width() / kStartbildBreite, ziel.height() / kStartbildHoehe);
    maler.translate(ziel.center());
    maler.scale(f, f);
    maler.translate(-kStartbildBreite / 2.0, -kStartbildHoehe / 2.0);
}

} // namespace

void MaleStartgrund(QPainter& maler, const QRectF& ziel, const QRectF& flaeche) {
    if (!ziel.isValid() || !flaeche.isValid()) {
        return;
    }
    maler.save();
    maler.setClipRect(flaeche);
    maler.setRenderHint(QPainter::Antialiasing);
    MaleHimmel(maler, ziel, flaeche);
    Richte(maler, ziel);
    MaleBoden(maler);
    maler.restore();
}

void MaleStartbild(QPainter& maler, const QRectF& ziel) {
    if (!ziel.isValid()) {
        return;
    }
    MaleStartgrund(maler, ziel, ziel);
    maler.save();
    maler.setClipRect(ziel);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setRenderHint(QPainter::TextAntialiasing);
    Richte(maler, ziel);
    MaleTurm(maler);
    MaleRotor(maler);
    MaleName(maler);
    maler.restore();
}

QImage Startbild(QSize groesse, qreal pixelverhaeltnis) {
    if (groesse.isEmpty() || !std::isfinite(pixelverhaeltnis)) {
        return {};
    }
    const qreal v = std::clamp(pixelverhaeltnis, kKleinstesVerhaeltnis, kGroesstesVerhaeltnis);
    const QSize pixel(static_cast<int>(std::ceil(groesse.width() * v)),
                      static_cast<int>(std::ceil(groesse.height() * v)));
    if (pixel.width() > kGroessteSeite || pixel.height() > kGroessteSeite) {
        return {};
    }
    QImage bild(pixel, QImage::Format_RGB32);
    bild.setDevicePixelRatio(v);
    bild.fill(Qt::white);
    {
        QPainter maler(&bild);
        MaleStartbild(maler, QRectF(QPointF(0, 0), QSizeF(groesse)));
    }
    return bild;
}

QImage Startbild(qreal pixelverhaeltnis) {
    return Startbild(QSize(kStartbildBreite, kStartbildHoehe), pixelverhaeltnis);
}
