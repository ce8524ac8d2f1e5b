#pragma once

#include <QColor>
#include <QImage>
#include <QPen>
#include <QPainterPath>
#include <QRectF>

#include <initializer_list>

class QPainter;

// Colours shared by every picture, so the sign pictures, card faces and
// icon read as one set.
namespace Colors {
inline const QColor ink{46, 34, 52};
inline const QColor skin{243, 204, 166};
inline const QColor gold{236, 190, 70};
inline const QColor silver{214, 218, 228};
inline const QColor cream{251, 244, 226};
inline const QColor navy{30, 34, 66};
} // namespace Colors

// A picture of `size` in design pixels, painted at `scale` device pixels to
// one design pixel: the painter draws in design pixels at every scale.
QImage canvas(QSize size, qreal scale, QImage::Format format = QImage::Format_RGB32);

// A fine line whose width stays the same however far a drawing is scaled, in
// design pixels: a picture painted at twice the size gets lines twice as wide.
QPen fineLine(const QPainter &painter, const QColor &colour, qreal width);

// Fills a shape and outlines it with a fine ink line, so scaled creatures keep
// the same line weight as everything else.
void drawShape(QPainter &painter, const QPainterPath &shape, const QBrush &fill,
               qreal lineWidth = 1.1);

// The union of overlapping shapes, outlined as one.
QPainterPath unite(std::initializer_list<QPainterPath> parts);
QPainterPath circle(QPointF centre, qreal radius);
QPainterPath ellipse(QPointF centre, qreal rx, qreal ry, qreal rotationDegrees = 0);
QPainterPath polygon(std::initializer_list<QPointF> points);
// A stroke of the given width around a centre line, as a closed shape.
QPainterPath thickLine(const QPainterPath &centreLine, qreal width);
QPainterPath thickLine(QPointF from, QPointF to, qreal width);
// Circles strung along a line, shrinking from start to end; with few steps
// the result looks segmented, like a scorpion's tail.
QPainterPath taperedLine(const QPainterPath &centreLine, qreal startRadius, qreal endRadius,
                         int steps);
QPainterPath star(QPointF centre, qreal outer, qreal inner, int points, qreal rotationDegrees = 0);
// A crescent: a disc with a shifted disc cut away; `shift` points to the cut.
QPainterPath crescent(QPointF centre, qreal radius, QPointF shift);
QPainterPath rays(QPointF centre, qreal inner, qreal outer, int count, qreal halfAngleDegrees,
                  qreal rotationDegrees = 0);
QPainterPath cloud(const QRectF &box);
QPainterPath lemniscate(QPointF centre, qreal halfWidth, qreal halfHeight);
QPainterPath waves(qreal left, qreal right, qreal y, qreal amplitude, qreal wavelength);

QPainterPath roundedRect(const QRectF &rect, qreal radius);
// A smooth line through the points, each inner point acting as a control.
QPainterPath smoothLine(std::initializer_list<QPointF> points);
void dot(QPainter &painter, QPointF centre, qreal radius, const QColor &colour = Colors::ink);

void paintVerticalGradient(QPainter &painter, const QRectF &area, const QColor &top,
                           const QColor &bottom);

// Maps a drawing's design box onto a target box (mirrored if asked) and
// restores the painter when it goes out of scope.
class DesignFrame
{
public:
    DesignFrame(QPainter &painter, const QRectF &box, QSizeF design, bool mirrored = false);
    ~DesignFrame();

private:
    QPainter &m_painter;
};
