#pragma once

// The picture of the splash window and the about box: the rotor of a 500 W design as the
// program's own front view draws it, before a sky, with the program's name. It is drawn when
// asked for, at the pixel ratio of the screen it is shown on, so it is sharp at any scaling.

#include <QImage>
#include <QRectF>
#include <QSize>

class QPainter;

// The picture's size in device-independent pixels.
inline constexpr int kStartbildBreite = 328;
inline constexpr int kStartbildHoehe = 284;

// Draws the picture into ziel: the sky and the ground fill it, the rotor and the name keep
// their proportions, scaled to fit and centred.
void MaleStartbild(QPainter& maler, const QRectF& ziel);
// Only the sky and the ground of the picture placed in ziel, drawn over flaeche: a window that
// is larger than its picture continues the picture's surroundings to its edges.
void MaleStartgrund(QPainter& maler, const QRectF& ziel, const QRectF& flaeche);

// The picture at 328 x 284 device-independent pixels, with pixelverhaeltnis device pixels to
// each of them (the image carries that ratio).
QImage Startbild(qreal pixelverhaeltnis = 1.0);
// The same at groesse device-independent pixels.
QImage Startbild(QSize groesse, qreal pixelverhaeltnis);
