#include "creatures.h"

#include "drawing.h"

#include <QPainter>

namespace {

void drawLionHead(QPainter &painter, QPointF centre, qreal size)
{
    const QColor mane(190, 100, 38);
    const QColor fur(236, 172, 80);
    drawShape(painter, star(centre, size, size * 0.75, 16), mane);
    drawShape(painter, circle(centre + QPointF(size * 0.1, -size * 0.5), size * 0.18), fur);
    drawShape(painter,
              ellipse(centre + QPointF(-size * 0.25, size * 0.12), size * 0.5, size * 0.55), fur);
    drawShape(painter,
              ellipse(centre + QPointF(-size * 0.7, size * 0.38), size * 0.32, size * 0.25),
              QColor(248, 218, 160));
    dot(painter, centre + QPointF(-size * 0.48, -size * 0.1), size * 0.07);
    drawShape(painter,
              polygon({centre + QPointF(-size * 1.02, size * 0.2),
                       centre + QPointF(-size * 0.8, size * 0.18),
                       centre + QPointF(-size * 0.92, size * 0.34)}),
              Colors::ink, 0.5);
}

QColor maneOf(const QColor &coat)
{
    return coat.lightness() > 180 ? QColor(190, 186, 176) : coat.darker(160);
}

// The horse's body, legs and tail, in its 100 x 80 design box facing left.
void drawHindquarters(QPainter &painter, const QColor &coat)
{
    drawShape(painter, thickLine(smoothLine({{86, 32}, {100, 44}, {94, 68}}), 5), maneOf(coat));
    for (qreal x : {72.0, 82.0, 30.0, 41.0}) {
        drawShape(painter, roundedRect(QRectF(x, 44, 7, 34), 3), coat);
        drawShape(painter, roundedRect(QRectF(x - 0.5, 74, 8, 5), 1.5), QColor(110, 100, 110));
    }
    drawShape(painter, roundedRect(QRectF(24, 24, 68, 30), 15), coat);
}

} // namespace

void drawLion(QPainter &painter, const QRectF &box, bool facingRight)
{
    DesignFrame frame(painter, box, {100, 64}, facingRight);
    const QColor fur(232, 164, 72);
    drawShape(painter, thickLine(smoothLine({{90, 30}, {102, 26}, {96, 8}}), 3), fur);
    drawShape(painter, ellipse({96, 8}, 4, 5), QColor(190, 100, 38));
    for (qreal x : {74.0, 84.0, 30.0, 42.0}) {
        drawShape(painter, roundedRect(QRectF(x, 36, 8, 26), 3), fur);
        drawShape(painter, ellipse({x + 3, 61}, 5.5, 3), fur);
    }
    drawShape(painter, roundedRect(QRectF(28, 16, 68, 30), 14), fur);
    drawLionHead(painter, {30, 24}, 22);
}

void drawHorseBody(QPainter &painter, const QRectF &box, const QColor &coat, bool facingRight)
{
    DesignFrame frame(painter, box, {100, 80}, facingRight);
    drawHindquarters(painter, coat);
}

void drawHorse(QPainter &painter, const QRectF &box, const QColor &coat, bool facingRight)
{
    DesignFrame frame(painter, box, {100, 80}, facingRight);
    drawHindquarters(painter, coat);
    const QPainterPath head =
        unite({polygon({{28, 38}, {15, 10}, {27, 2}, {46, 30}}), ellipse({13, 14}, 12, 6.5, -50),
               polygon({{21, 5}, {25, -4}, {28, 5}})});
    drawShape(painter, head, coat);
    drawShape(painter, thickLine(smoothLine({{26, 0}, {32, 10}, {40, 26}}), 4), maneOf(coat));
    dot(painter, {15, 10}, 1.4);
}

void drawHowlingDog(QPainter &painter, const QRectF &box, const QColor &coat, bool facingRight)
{
    DesignFrame frame(painter, box, {40, 50}, facingRight);
    const QPainterPath dog = unite(
        {ellipse({26, 40}, 11, 10), polygon({{9, 50}, {11, 24}, {18, 12}, {30, 28}, {34, 50}}),
         ellipse({11, 12}, 9, 5, -55), polygon({{14, 4}, {21, 1}, {20, 12}}),
         thickLine(smoothLine({{34, 46}, {42, 46}, {40, 36}}), 4)});
    drawShape(painter, dog, coat);
    dot(painter, {13, 9}, 1.1);
    drawShape(painter, roundedRect(QRectF(10, 34, 7, 16), 3), coat);
}

void drawFish(QPainter &painter, const QRectF &box, const QColor &scales, bool facingRight)
{
    DesignFrame frame(painter, box, {60, 30}, !facingRight);
    QPainterPath body(QPointF(58, 15));
    body.quadTo(36, -5, 12, 15);
    body.quadTo(36, 35, 58, 15);
    QPainterPath tail = polygon({{17, 15}, {1, 2}, {6, 15}, {1, 28}});
    drawShape(painter, tail, scales.darker(120));
    drawShape(painter, body, scales);
    drawShape(painter, polygon({{34, 7}, {28, 0}, {24, 8}}), scales.darker(120));
    painter.setPen(fineLine(painter, Colors::ink, 0.8));
    painter.setBrush(Qt::NoBrush);
    QPainterPath gillLine(QPointF(44, 8));
    gillLine.quadTo(40, 15, 44, 22);
    painter.drawPath(gillLine);
    dot(painter, {50, 13}, 1.6);
}

void drawSphinx(QPainter &painter, const QRectF &box, const QColor &body)
{
    DesignFrame frame(painter, box, {50, 36});
    drawShape(painter, roundedRect(QRectF(3, 20, 44, 14), 6), body);
    drawShape(painter, roundedRect(QRectF(9, 28, 9, 8), 3), body);
    drawShape(painter, roundedRect(QRectF(32, 28, 9, 8), 3), body);
    drawShape(painter, polygon({{15, 6}, {35, 6}, {41, 26}, {9, 26}}), body.darker(115));
    QPainterPath face = ellipse({25, 14}, 7, 9);
    drawShape(painter, face, body);
    drawShape(painter, roundedRect(QRectF(16, 2, 18, 7), 3), body.darker(115));
    const QColor eyes = body.lightness() > 128 ? Colors::ink : Colors::cream;
    painter.setPen(Qt::NoPen);
    painter.setBrush(eyes);
    painter.drawEllipse(QPointF(22, 13), 1.1, 1.1);
    painter.drawEllipse(QPointF(28, 13), 1.1, 1.1);
}

void drawCrayfish(QPainter &painter, const QRectF &box)
{
    DesignFrame frame(painter, box, {30, 40});
    const QColor shell(222, 92, 60);
    QPainterPath animal = unite({polygon({{15, 34}, {8, 40}, {22, 40}}),
                                 thickLine(smoothLine({{11, 14}, {5, 10}, {6, 3}}), 2.5),
                                 thickLine(smoothLine({{19, 14}, {25, 10}, {24, 3}}), 2.5),
                                 ellipse({6, 3}, 3, 4.5), ellipse({24, 3}, 3, 4.5)});
    for (int i = 0; i < 4; ++i)
        animal = animal.united(ellipse({15, 17.0 + i * 5}, 6.0 - i * 0.6, 3.2));
    drawShape(painter, animal, shell);
    dot(painter, {13, 13}, 0.9);
    dot(painter, {17, 13}, 0.9);
}

void drawRamHead(QPainter &painter, const QRectF &box)
{
    DesignFrame frame(painter, box, {20, 20});
    const QColor horn(226, 200, 140);
    drawShape(painter, ellipse({10, 12}, 4.5, 7.5), QColor(238, 232, 214));
    for (qreal side : {-1.0, 1.0}) {
        const QPainterPath spiral = smoothLine(
            {{10 + side * 3, 6}, {10 + side * 11, 2}, {10 + side * 9, 12}, {10 + side * 5, 11}});
        drawShape(painter, thickLine(spiral, 2.6), horn, 0.8);
    }
    dot(painter, {8, 10}, 0.8);
    dot(painter, {12, 10}, 0.8);
}

void drawSnake(QPainter &painter, const QRectF &box, const QColor &colour)
{
    DesignFrame frame(painter, box, {20, 80});
    const QPainterPath body = smoothLine(
        {{10, 6}, {20, 16}, {10, 26}, {0, 36}, {10, 46}, {20, 56}, {10, 66}, {4, 74}, {8, 80}});
    drawShape(painter, thickLine(body, 4), colour);
    drawShape(painter, ellipse({10, 5}, 4, 5), colour);
    dot(painter, {9, 4}, 0.8);
}

void drawCreatureOnCloud(QPainter &painter, const QRectF &box, LivingCreature creature)
{
    DesignFrame frame(painter, box, {40, 34});
    const QPointF head(20, 13);
    switch (creature) {
    case LivingCreature::Angel:
        drawShape(painter, ellipse({10, 14}, 8, 4, -20), Colors::cream);
        drawShape(painter, ellipse({30, 14}, 8, 4, 20), Colors::cream);
        drawShape(painter, circle(head, 7), Colors::skin);
        drawShape(painter, circle(head, 7.4).subtracted(circle(head + QPointF(0, 4), 6.6)),
                  QColor(240, 200, 80));
        break;
    case LivingCreature::Eagle:
        drawShape(painter, circle(head, 7.5), QColor(130, 84, 52));
        drawShape(painter, circle(head, 7.5).subtracted(circle(head + QPointF(0, 5), 7)),
                  Colors::cream);
        drawShape(painter, polygon({{14, 12}, {5, 14}, {8, 19}, {15, 17}}), QColor(240, 190, 60));
        break;
    case LivingCreature::Bull:
        drawShape(painter, thickLine(smoothLine({{14, 10}, {6, 8}, {7, 1}}), 2.5), Colors::cream);
        drawShape(painter, thickLine(smoothLine({{26, 10}, {34, 8}, {33, 1}}), 2.5), Colors::cream);
        drawShape(painter, ellipse(head, 7, 8), QColor(150, 90, 56));
        drawShape(painter, ellipse(head + QPointF(0, 5), 4.5, 3.2), QColor(216, 170, 140));
        break;
    case LivingCreature::Lion:
        drawShape(painter, star(head, 9, 7, 14), QColor(190, 100, 38));
        drawShape(painter, circle(head, 6), QColor(236, 172, 80));
        break;
    }
    dot(painter, head + QPointF(-2.4, -1), 0.9);
    dot(painter, head + QPointF(2.4, -1), 0.9);
    drawShape(painter, cloud(QRectF(0, 16, 40, 18)), QColor(250, 250, 252));
}
