#include "drawing.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPathStroker>
#include <QtMath>

QImage canvas(QSize size, qreal scale, QImage::Format format)
{
    QImage image(size * scale, format);
    image.setDevicePixelRatio(scale);
    return image;
}

QPen fineLine(const QPainter &painter, const QColor &colour, qreal width)
{
    // Cosmetic pens ignore the device pixel ratio too, so it is applied here.
    QPen pen(colour, width * painter.device()->devicePixelRatio());
    pen.setCosmetic(true);
    return pen;
}

void drawShape(QPainter &painter, const QPainterPath &shape, const QBrush &fill, qreal lineWidth)
{
    QPen pen = fineLine(painter, Colors::ink, lineWidth);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    painter.setPen(lineWidth > 0 ? pen : QPen(Qt::NoPen));
    painter.setBrush(fill);
    painter.drawPath(shape);
}

QPainterPath unite(std::initializer_list<QPainterPath> parts)
{
    QPainterPath result;
    for (const QPainterPath &part : parts)
        result = result.united(part);
    return result;
}

QPainterPath circle(QPointF centre, qreal radius)
{
    QPainterPath path;
    path.addEllipse(centre, radius, radius);
    return path;
}

QPainterPath ellipse(QPointF centre, qreal rx, qreal ry, qreal rotationDegrees)
{
    QPainterPath path;
    path.addEllipse(QPointF(0, 0), rx, ry);
    QTransform transform;
    transform.translate(centre.x(), centre.y());
    transform.rotate(rotationDegrees);
    return transform.map(path);
}

QPainterPath polygon(std::initializer_list<QPointF> points)
{
    QPainterPath path;
    path.addPolygon(QPolygonF(QList<QPointF>(points)));
    path.closeSubpath();
    return path;
}

QPainterPath thickLine(const QPainterPath &centreLine, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    return stroker.createStroke(centreLine).simplified();
}

QPainterPath thickLine(QPointF from, QPointF to, qreal width)
{
    QPainterPath line(from);
    line.lineTo(to);
    return thickLine(line, width);
}

QPainterPath taperedLine(const QPainterPath &centreLine, qreal startRadius, qreal endRadius,
                         int steps)
{
    QPainterPath tube;
    for (int i = 0; i <= steps; ++i) {
        const qreal t = qreal(i) / steps;
        tube = tube.united(
            circle(centreLine.pointAtPercent(t), startRadius + (endRadius - startRadius) * t));
    }
    return tube;
}

QPainterPath star(QPointF centre, qreal outer, qreal inner, int points, qreal rotationDegrees)
{
    QPolygonF outline;
    for (int i = 0; i < 2 * points; ++i) {
        const qreal angle = qDegreesToRadians(rotationDegrees - 90 + i * 180.0 / points);
        const qreal radius = i % 2 == 0 ? outer : inner;
        outline << centre + QPointF(radius * qCos(angle), radius * qSin(angle));
    }
    QPainterPath path;
    path.addPolygon(outline);
    path.closeSubpath();
    return path;
}

QPainterPath crescent(QPointF centre, qreal radius, QPointF shift)
{
    return circle(centre, radius).subtracted(circle(centre + shift, radius));
}

QPainterPath rays(QPointF centre, qreal inner, qreal outer, int count, qreal halfAngleDegrees,
                  qreal rotationDegrees)
{
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    for (int i = 0; i < count; ++i) {
        const qreal angle = rotationDegrees + i * 360.0 / count;
        auto at = [&](qreal degrees, qreal radius) {
            const qreal a = qDegreesToRadians(degrees);
            return centre + QPointF(radius * qCos(a), radius * qSin(a));
        };
        path.addPolygon(QPolygonF{at(angle - halfAngleDegrees, inner), at(angle, outer),
                                  at(angle + halfAngleDegrees, inner)});
        path.closeSubpath();
    }
    return path;
}

QPainterPath cloud(const QRectF &box)
{
    // Five overlapping puffs over a flat base.
    const qreal w = box.width();
    const qreal h = box.height();
    return unite(
        {roundedRect(QRectF(box.left(), box.top() + h * 0.45, w, h * 0.55), h * 0.27),
         ellipse(QPointF(box.left() + w * 0.28, box.top() + h * 0.52), w * 0.2, h * 0.34),
         ellipse(QPointF(box.left() + w * 0.52, box.top() + h * 0.38), w * 0.24, h * 0.38),
         ellipse(QPointF(box.left() + w * 0.75, box.top() + h * 0.55), w * 0.18, h * 0.3)});
}

QPainterPath lemniscate(QPointF centre, qreal halfWidth, qreal halfHeight)
{
    QPainterPath path(centre);
    path.cubicTo(centre + QPointF(halfWidth * 0.55, -halfHeight * 1.3),
                 centre + QPointF(halfWidth * 1.3, -halfHeight * 1.3),
                 centre + QPointF(halfWidth, 0));
    path.cubicTo(centre + QPointF(halfWidth * 0.7, halfHeight * 1.3),
                 centre + QPointF(halfWidth * 0.55, halfHeight * 1.3), centre);
    path.cubicTo(centre + QPointF(-halfWidth * 0.55, -halfHeight * 1.3),
                 centre + QPointF(-halfWidth * 1.3, -halfHeight * 1.3),
                 centre + QPointF(-halfWidth, 0));
    path.cubicTo(centre + QPointF(-halfWidth * 0.7, halfHeight * 1.3),
                 centre + QPointF(-halfWidth * 0.55, halfHeight * 1.3), centre);
    return path;
}

QPainterPath waves(qreal left, qreal right, qreal y, qreal amplitude, qreal wavelength)
{
    QPainterPath path(QPointF(left, y));
    for (qreal x = left; x < right; x += wavelength) {
        path.quadTo(x + wavelength / 4, y - amplitude, x + wavelength / 2, y);
        path.quadTo(x + wavelength * 3 / 4, y + amplitude, x + wavelength, y);
    }
    return path;
}

void paintVerticalGradient(QPainter &painter, const QRectF &area, const QColor &top,
                           const QColor &bottom)
{
    QLinearGradient gradient(area.topLeft(), area.bottomLeft());
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, bottom);
    painter.fillRect(area, gradient);
}

QPainterPath roundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

QPainterPath smoothLine(std::initializer_list<QPointF> points)
{
    const QList<QPointF> p(points);
    QPainterPath path(p.first());
    for (qsizetype i = 1; i + 1 < p.size(); ++i)
        path.quadTo(p[i], i + 2 < p.size() ? (p[i] + p[i + 1]) / 2 : p[i + 1]);
    return path;
}

void dot(QPainter &painter, QPointF centre, qreal radius, const QColor &colour)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawEllipse(centre, radius, radius);
}

DesignFrame::DesignFrame(QPainter &painter, const QRectF &box, QSizeF design, bool mirrored)
    : m_painter(painter)
{
    painter.save();
    painter.translate(box.topLeft());
    painter.scale(box.width() / design.width(), box.height() / design.height());
    if (mirrored) {
        painter.translate(design.width(), 0);
        painter.scale(-1, 1);
    }
}

DesignFrame::~DesignFrame()
{
    m_painter.restore();
}
