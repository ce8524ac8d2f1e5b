#include "props.h"

#include "drawing.h"

#include <QPainter>
#include <QtMath>

void drawPillar(QPainter &painter, const QRectF &area, const QColor &colour)
{
    const qreal cap = area.width() * 0.45;
    const QRectF shaft = area.adjusted(area.width() * 0.12, cap, -area.width() * 0.12, -cap);
    QPainterPath body;
    body.addRect(shaft);
    drawShape(painter, body, colour);
    QPainterPath top;
    top.addRect(QRectF(area.left(), area.top(), area.width(), cap));
    QPainterPath base;
    base.addRect(QRectF(area.left(), area.bottom() - cap, area.width(), cap));
    drawShape(painter, top, colour.darker(112));
    drawShape(painter, base, colour.darker(112));
}

void drawTower(QPainter &painter, const QRectF &area, const QColor &colour, int windows)
{
    const qreal merlon = area.width() / 5;
    QPainterPath body;
    body.moveTo(area.left(), area.bottom());
    body.lineTo(area.left(), area.top());
    for (int i = 0; i < 5; ++i) {
        const qreal x = area.left() + i * merlon;
        const qreal y = i % 2 == 0 ? area.top() : area.top() + merlon * 0.8;
        body.lineTo(x, y);
        body.lineTo(x + merlon, y);
    }
    body.lineTo(area.right(), area.bottom());
    body.closeSubpath();
    drawShape(painter, body, colour);
    const qreal step = (area.height() - merlon * 2) / (windows + 1);
    for (int i = 1; i <= windows; ++i) {
        const QPointF centre(area.center().x(), area.top() + merlon + step * i);
        QPainterPath window;
        window.addRoundedRect(QRectF(centre.x() - merlon * 0.45, centre.y() - merlon * 0.7,
                                     merlon * 0.9, merlon * 1.4),
                              merlon * 0.45, merlon * 0.45);
        drawShape(painter, window, QColor(250, 214, 110), 0.8);
    }
}

void drawCrown(QPainter &painter, QPointF baseCentre, qreal width, qreal height, int points)
{
    const qreal left = baseCentre.x() - width / 2;
    const qreal bandTop = baseCentre.y() - height * 0.35;
    QPainterPath crown(QPointF(left, baseCentre.y()));
    const qreal step = width / (2 * points);
    crown.lineTo(left, bandTop - height * 0.4);
    for (int i = 0; i < points; ++i) {
        crown.lineTo(left + step * (2 * i + 1), baseCentre.y() - height);
        crown.lineTo(left + step * (2 * i + 2), bandTop - (i + 1 < points ? 0 : height * 0.4));
    }
    crown.lineTo(left + width, baseCentre.y());
    crown.closeSubpath();
    drawShape(painter, crown, Colors::gold);
    drawShape(painter,
              circle(QPointF(baseCentre.x(), baseCentre.y() - height * 0.18), height * 0.14),
              QColor(200, 40, 50), 0.6);
}

void drawCup(QPainter &painter, QPointF rimCentre, qreal size, qreal tiltDegrees)
{
    painter.save();
    painter.translate(rimCentre);
    painter.rotate(tiltDegrees);
    const qreal w = size / 2;
    QPainterPath bowl(QPointF(-w, 0));
    bowl.cubicTo(-w, size * 0.55, w, size * 0.55, w, 0);
    bowl.closeSubpath();
    drawShape(painter,
              unite({bowl,
                     roundedRect(QRectF(-size * 0.07, size * 0.35, size * 0.14, size * 0.4), 0),
                     ellipse(QPointF(0, size * 0.78), w * 0.6, size * 0.09)}),
              Colors::gold);
    painter.restore();
}

void drawJug(QPainter &painter, QPointF mouth, qreal size, qreal tiltDegrees)
{
    painter.save();
    painter.translate(mouth);
    painter.rotate(tiltDegrees);
    drawShape(painter,
              unite({roundedRect(QRectF(-size * 0.14, 0, size * 0.28, size * 0.3), 0),
                     ellipse(QPointF(0, size * 0.62), size * 0.34, size * 0.38)}),
              QColor(214, 120, 60));
    painter.restore();
}

void drawSword(QPainter &painter, QPointF hilt, QPointF tip, qreal width)
{
    const QLineF blade(hilt, tip);
    const QPointF along = (tip - hilt) / blade.length();
    const QPointF across(-along.y(), along.x());
    const QPointF base = hilt + along * width * 1.2;
    drawShape(painter,
              polygon({base + across * width / 2, tip - along * width + across * width / 2, tip,
                       tip - along * width - across * width / 2, base - across * width / 2}),
              Colors::silver);
    drawShape(painter,
              thickLine(base + across * width * 1.8, base - across * width * 1.8, width * 0.7),
              Colors::gold);
    drawShape(painter, thickLine(hilt, base, width * 0.6), QColor(120, 70, 40));
    drawShape(painter, circle(hilt - along * width * 0.2, width * 0.45), Colors::gold);
}

void drawWand(QPainter &painter, QPointF from, QPointF to, qreal width)
{
    drawShape(painter, thickLine(from, to, width), Colors::cream);
    drawShape(painter, circle(to, width * 0.75), Colors::cream);
    drawShape(painter, circle(from, width * 0.75), Colors::cream);
}

void drawScales(QPainter &painter, QPointF top, qreal width)
{
    const qreal w = width / 2;
    const QPointF pivot = top + QPointF(0, width * 0.1);
    const qreal panY = pivot.y() + width * 0.5;
    const QPen chain = fineLine(painter, Colors::ink, 0.8);
    for (qreal side : {-1.0, 1.0}) {
        const QPointF end = pivot + QPointF(side * w * 0.9, 0);
        painter.setPen(chain);
        painter.drawLine(end, QPointF(end.x() - w * 0.32, panY));
        painter.drawLine(end, QPointF(end.x() + w * 0.32, panY));
        QPainterPath pan(QPointF(end.x() - w * 0.38, panY));
        pan.quadTo(end.x(), panY + width * 0.28, end.x() + w * 0.38, panY);
        pan.closeSubpath();
        drawShape(painter, pan, Colors::gold);
    }
    drawShape(painter,
              thickLine(pivot - QPointF(w * 0.92, 0), pivot + QPointF(w * 0.92, 0), width * 0.07),
              Colors::gold);
    drawShape(painter, circle(top, width * 0.07), Colors::gold);
}

void drawKey(QPainter &painter, QPointF bow, QPointF tip, qreal size, const QColor &metal)
{
    const QLineF shaft(bow, tip);
    const QPointF along = (tip - bow) / shaft.length();
    const QPointF across(-along.y(), along.x());
    const QPainterPath key =
        unite({thickLine(bow + along * size * 0.3, tip, size * 0.12), circle(bow, size * 0.24),
               polygon({tip - along * size * 0.05, tip - along * size * 0.35,
                        tip - along * size * 0.35 + across * size * 0.22,
                        tip - along * size * 0.05 + across * size * 0.22})});
    drawShape(painter, key.subtracted(circle(bow, size * 0.11)), metal);
}

void drawLantern(QPainter &painter, QPointF top, qreal size)
{
    const QPointF centre = top + QPointF(0, size * 0.62);
    QRadialGradient glow(centre, size * 1.8);
    glow.setColorAt(0, QColor(255, 236, 150, 200));
    glow.setColorAt(1, QColor(255, 236, 150, 0));
    painter.setPen(Qt::NoPen);
    painter.setBrush(glow);
    painter.drawEllipse(centre, size * 1.8, size * 1.8);
    drawShape(painter,
              polygon({top + QPointF(-size * 0.25, size * 0.2),
                       top + QPointF(size * 0.25, size * 0.2), top + QPointF(0, 0)}),
              QColor(90, 80, 70), 0.8);
    QPainterPath body;
    body.addRoundedRect(QRectF(top.x() - size * 0.32, top.y() + size * 0.2, size * 0.64,
                               size * 0.84),
                        size * 0.1, size * 0.1);
    drawShape(painter, body, QColor(255, 226, 120));
    drawShape(painter, star(centre, size * 0.26, size * 0.15, 6), Colors::cream, 0.7);
}

void drawAnkh(QPainter &painter, QPointF centre, qreal size)
{
    const QPointF loop = centre + QPointF(0, -size * 0.3);
    const QPainterPath ankh = unite(
        {ellipse(loop, size * 0.17, size * 0.22),
         roundedRect(
             QRectF(centre.x() - size * 0.3, centre.y() - size * 0.1, size * 0.6, size * 0.1), 0),
         roundedRect(QRectF(centre.x() - size * 0.05, centre.y() - size * 0.1, size * 0.1,
                            size * 0.65),
                     0)});
    drawShape(painter, ankh.subtracted(ellipse(loop, size * 0.08, size * 0.13)), Colors::gold);
}

void drawOrb(QPainter &painter, QPointF centre, qreal radius)
{
    drawShape(painter, circle(centre, radius), Colors::gold);
    drawShape(painter,
              thickLine(centre + QPointF(0, -radius), centre + QPointF(0, -radius * 1.9),
                        radius * 0.3),
              Colors::gold);
    drawShape(painter,
              thickLine(centre + QPointF(-radius * 0.4, -radius * 1.45),
                        centre + QPointF(radius * 0.4, -radius * 1.45), radius * 0.3),
              Colors::gold);
}

void drawWheatEar(QPainter &painter, QPointF base, qreal height, qreal leanDegrees)
{
    painter.save();
    painter.translate(base);
    painter.rotate(leanDegrees);
    const QColor straw(222, 178, 70);
    QPen stalk(straw.darker(130), qMax(0.8, height * 0.04));
    painter.setPen(stalk);
    painter.drawLine(QPointF(0, 0), QPointF(0, -height * 0.6));
    for (int i = 0; i < 4; ++i) {
        const qreal y = -height * (0.62 + i * 0.1);
        drawShape(painter, ellipse(QPointF(-height * 0.05, y), height * 0.045, height * 0.08, -25),
                  straw, 0.6);
        drawShape(painter, ellipse(QPointF(height * 0.05, y), height * 0.045, height * 0.08, 25),
                  straw, 0.6);
    }
    drawShape(painter, ellipse(QPointF(0, -height * 0.99), height * 0.04, height * 0.08), straw,
              0.6);
    painter.restore();
}

void drawFlower(QPainter &painter, QPointF centre, qreal radius, const QColor &petals,
                const QColor &heart, int petalCount)
{
    QPainterPath flower;
    for (int i = 0; i < petalCount; ++i) {
        const qreal angle = i * 360.0 / petalCount;
        const qreal a = qDegreesToRadians(angle);
        flower = flower.united(ellipse(centre + QPointF(qCos(a), qSin(a)) * radius * 0.55,
                                       radius * 0.5, radius * 0.25, angle));
    }
    drawShape(painter, flower, petals, 0.7);
    drawShape(painter, circle(centre, radius * 0.38), heart, 0.7);
}

void drawPentacle(QPainter &painter, QPointF centre, qreal radius)
{
    drawShape(painter, circle(centre, radius), Colors::gold);
    drawShape(painter, star(centre, radius * 0.8, radius * 0.32, 5), QColor(250, 236, 170), 0.7);
}

void drawVenusSign(QPainter &painter, QPointF centre, qreal size, const QColor &colour)
{
    QPen pen(colour, size * 0.14, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre + QPointF(0, -size * 0.18), size * 0.24, size * 0.24);
    painter.drawLine(centre + QPointF(0, size * 0.06), centre + QPointF(0, size * 0.48));
    painter.drawLine(centre + QPointF(-size * 0.16, size * 0.28),
                     centre + QPointF(size * 0.16, size * 0.28));
}

void drawBanner(QPainter &painter, QPointF poleTop, qreal poleLength, qreal flagSize,
                const QColor &flag, bool flagToRight)
{
    const qreal side = flagToRight ? 1 : -1;
    QPainterPath cloth(poleTop);
    cloth.cubicTo(poleTop + QPointF(side * flagSize * 0.4, -flagSize * 0.2),
                  poleTop + QPointF(side * flagSize * 0.7, flagSize * 0.2),
                  poleTop + QPointF(side * flagSize * 1.2, 0));
    cloth.lineTo(poleTop + QPointF(side * flagSize * 1.05, flagSize * 0.35));
    cloth.lineTo(poleTop + QPointF(side * flagSize * 1.2, flagSize * 0.7));
    cloth.cubicTo(poleTop + QPointF(side * flagSize * 0.7, flagSize * 0.9),
                  poleTop + QPointF(side * flagSize * 0.4, flagSize * 0.5),
                  poleTop + QPointF(0, flagSize * 0.7));
    cloth.closeSubpath();
    drawShape(painter, thickLine(poleTop, poleTop + QPointF(0, poleLength), flagSize * 0.08),
              QColor(140, 90, 50));
    drawShape(painter, cloth, flag);
}

void drawDrop(QPainter &painter, QPointF centre, qreal size, const QColor &colour)
{
    QPainterPath drop(centre + QPointF(0, -size));
    drop.cubicTo(centre + QPointF(size * 0.2, -size * 0.4),
                 centre + QPointF(size * 0.6, size * 0.1), centre + QPointF(0, size * 0.5));
    drop.cubicTo(centre + QPointF(-size * 0.6, size * 0.1),
                 centre + QPointF(-size * 0.2, -size * 0.4), centre + QPointF(0, -size));
    drawShape(painter, drop, colour, 0.6);
}

static QPainterPath flameShape(qreal size)
{
    QPainterPath flame(QPointF(-size * 0.35, 0));
    flame.cubicTo(-size * 0.5, -size * 0.4, -size * 0.1, -size * 0.5, 0, -size);
    flame.cubicTo(size * 0.1, -size * 0.6, size * 0.5, -size * 0.45, size * 0.35, 0);
    flame.quadTo(0, size * 0.15, -size * 0.35, 0);
    return flame;
}

void drawFlame(QPainter &painter, QPointF base, qreal size, qreal leanDegrees)
{
    painter.save();
    painter.translate(base);
    painter.rotate(leanDegrees);
    drawShape(painter, flameShape(size), QColor(236, 90, 40), 0.7);
    drawShape(painter, flameShape(size * 0.55), QColor(255, 210, 80), 0);
    painter.restore();
}
