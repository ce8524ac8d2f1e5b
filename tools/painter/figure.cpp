#include "figure.h"

#include "drawing.h"

#include <QPainter>

qreal headRadius(const Figure &figure)
{
    return figure.height * 0.085;
}

static qreal shoulderY(const Figure &figure)
{
    return figure.head.y() + headRadius(figure) * 1.75;
}

static qreal shoulderHalfWidth(const Figure &figure)
{
    return figure.height * 0.15;
}

static QPointF leftShoulder(const Figure &figure)
{
    return {figure.head.x() - shoulderHalfWidth(figure) * 0.8,
            shoulderY(figure) + headRadius(figure) * 0.3};
}

static QPointF rightShoulder(const Figure &figure)
{
    return {figure.head.x() + shoulderHalfWidth(figure) * 0.8,
            shoulderY(figure) + headRadius(figure) * 0.3};
}

static QPainterPath garment(const Figure &figure, qreal shoulderShare, qreal hemShare)
{
    const qreal x = figure.head.x();
    const qreal r = headRadius(figure);
    const qreal neckY = figure.head.y() + r * 0.9;
    const qreal sy = shoulderY(figure);
    const qreal sw = shoulderHalfWidth(figure) * shoulderShare;
    const qreal hemY = figure.head.y() - r + figure.height;
    const qreal hw = figure.height * figure.hemWidth / 2 * hemShare;

    QPainterPath path(QPointF(x - sw * 0.45, neckY));
    path.cubicTo(x - sw * 0.9, neckY, x - sw, sy, x - sw, sy + r * 0.6);
    path.lineTo(x - hw, hemY);
    path.quadTo(x, hemY + r * 0.35, x + hw, hemY);
    path.lineTo(x + sw, sy + r * 0.6);
    path.cubicTo(x + sw, sy, x + sw * 0.9, neckY, x + sw * 0.45, neckY);
    path.closeSubpath();
    return path;
}

static void drawArm(QPainter &painter, const Figure &figure, QPointF shoulder, QPointF hand)
{
    // Bend the arm a little outwards so it does not look like a stick.
    const QPointF middle = (shoulder + hand) / 2;
    const qreal outwards = shoulder.x() < figure.head.x() ? -1 : 1;
    QPainterPath line(shoulder);
    line.quadTo(middle + QPointF(outwards * figure.height * 0.05, 0), hand);
    drawShape(painter, thickLine(line, figure.height * 0.08), figure.robe);
    drawShape(painter, circle(hand, figure.height * 0.034), Colors::skin);
}

void drawFace(QPainter &painter, QPointF centre, qreal radius)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colors::ink);
    const qreal eye = qMax(0.55, radius * 0.11);
    painter.drawEllipse(centre + QPointF(-radius * 0.36, -radius * 0.05), eye, eye);
    painter.drawEllipse(centre + QPointF(radius * 0.36, -radius * 0.05), eye, eye);
    QPen mouth(QColor(170, 80, 70), qMax(0.6, radius * 0.1), Qt::SolidLine, Qt::RoundCap);
    painter.setPen(mouth);
    painter.setBrush(Qt::NoBrush);
    QPainterPath smile(centre + QPointF(-radius * 0.22, radius * 0.42));
    smile.quadTo(centre + QPointF(0, radius * 0.56),
                 centre + QPointF(radius * 0.22, radius * 0.42));
    painter.drawPath(smile);
}

static void drawHead(QPainter &painter, const Figure &figure)
{
    const qreal r = headRadius(figure);
    const QPointF c = figure.head;
    drawShape(painter, circle(c, r), Colors::skin);
    drawFace(painter, c + QPointF(0, r * 0.1), r);
    if (!figure.hair.isValid())
        return;
    QPainterPath cap = circle(c, r * 1.08).subtracted(circle(c + QPointF(0, r * 0.55), r * 0.95));
    drawShape(painter, cap, figure.hair);
}

void drawFigure(QPainter &painter, const Figure &figure)
{
    const qreal r = headRadius(figure);
    if (figure.hair.isValid() && figure.longHair) {
        const QRectF hairBox(figure.head.x() - r * 1.3, figure.head.y() - r * 1.1, r * 2.6,
                             r * 3.6);
        QPainterPath hair;
        hair.addRoundedRect(hairBox, r * 1.2, r * 1.2);
        drawShape(painter, hair, figure.hair);
    }
    const QPainterPath robe = garment(figure, 1, 1);
    drawShape(painter, robe, figure.robe);
    if (figure.inner.isValid())
        drawShape(painter, garment(figure, 0.38, 0.3).intersected(robe), figure.inner);
    drawArm(painter, figure, leftShoulder(figure), figure.leftHand);
    drawArm(painter, figure, rightShoulder(figure), figure.rightHand);
    drawHead(painter, figure);
}
