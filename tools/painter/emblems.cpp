#include "emblems.h"

#include "creatures.h"
#include "drawing.h"
#include "figure.h"
#include "props.h"

#include <QPainter>
#include <QtMath>

namespace {

const QColor ivory = Colors::cream;
const QColor water(90, 170, 225);

QPainterPath pincer(QPointF centre, qreal radius, qreal openingDegrees)
{
    QPainterPath mouth;
    mouth.moveTo(centre);
    mouth.arcTo(QRectF(centre.x() - radius * 2, centre.y() - radius * 2, radius * 4, radius * 4),
                openingDegrees - 22, 44);
    mouth.closeSubpath();
    return circle(centre, radius).subtracted(mouth);
}

} // namespace

void drawRamEmblem(QPainter &painter)
{
    for (qreal x : {34.0, 46.0, 66.0, 78.0}) {
        drawShape(painter, roundedRect(QRectF(x, 62, 6, 24), 2.5), ivory);
        drawShape(painter, roundedRect(QRectF(x - 0.5, 82, 7, 5), 1.5), QColor(90, 70, 60));
    }
    QPainterPath fleece = ellipse({58, 52}, 27, 16);
    for (int i = 0; i < 12; ++i) {
        const qreal angle = i * 30.0;
        const QPointF rim = QPointF(58, 52)
                            + QPointF(27 * qCos(qDegreesToRadians(angle)),
                                      16 * qSin(qDegreesToRadians(angle)));
        fleece = fleece.united(circle(rim, 7.5));
    }
    drawShape(painter, circle({88, 44}, 5), ivory);
    drawShape(painter, fleece, ivory);
    drawShape(painter, ellipse({25, 48}, 9, 13, 35), ivory);
    drawShape(painter,
              thickLine(smoothLine({{24, 34}, {30, 22}, {42, 28}, {42, 42}, {32, 44}, {32, 36}}),
                        5.5),
              Colors::gold);
    dot(painter, {21, 46}, 1.6);
}

void drawBullEmblem(QPainter &painter)
{
    for (qreal side : {-1.0, 1.0}) {
        drawShape(painter,
                  thickLine(smoothLine(
                                {{50 + side * 14, 38}, {50 + side * 40, 38}, {50 + side * 34, 12}}),
                            7),
                  Colors::gold);
        drawShape(painter, ellipse({50 + side * 25, 48}, 9, 4.5, side * 25), ivory);
    }
    QPainterPath head(QPointF(34, 34));
    head.quadTo(50, 28, 66, 34);
    head.quadTo(68, 58, 62, 74);
    head.lineTo(38, 74);
    head.quadTo(32, 58, 34, 34);
    drawShape(painter, head, ivory);
    drawShape(painter, ellipse({50, 78}, 14, 10), QColor(238, 206, 190));
    drawShape(painter, polygon({{44, 32}, {48, 40}, {50, 33}, {53, 40}, {56, 32}}),
              QColor(230, 220, 200));
    dot(painter, {42, 52}, 2);
    dot(painter, {58, 52}, 2);
    dot(painter, {45, 78}, 1.8);
    dot(painter, {55, 78}, 1.8);
    QPen ring(Colors::gold, 2.5);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(QPointF(50, 88), 5, 4);
}

void drawTwinsEmblem(QPainter &painter)
{
    const Figure left{.head = {32, 30},
                      .height = 66,
                      .robe = ivory,
                      .leftHand = {16, 64},
                      .rightHand = {50, 58},
                      .hair = QColor(150, 96, 50)};
    const Figure right{.head = {68, 30},
                       .height = 66,
                       .robe = QColor(250, 226, 160),
                       .leftHand = {50, 58},
                       .rightHand = {84, 64},
                       .hair = QColor(90, 60, 40)};
    drawFigure(painter, left);
    drawFigure(painter, right);
    drawShape(painter, star({32, 9}, 6, 2.6, 5), Colors::gold);
    drawShape(painter, star({68, 9}, 6, 2.6, 5), Colors::gold);
}

void drawCrabEmblem(QPainter &painter)
{
    for (qreal side : {-1.0, 1.0}) {
        for (int i = 0; i < 3; ++i) {
            const qreal y = 60 + i * 7;
            drawShape(painter,
                      thickLine(smoothLine({{50 + side * 18, y},
                                            {50 + side * 38, y - 4},
                                            {50 + side * 42, y + 12}}),
                                3.5),
                      ivory);
        }
        drawShape(painter,
                  thickLine(smoothLine(
                                {{50 + side * 14, 50}, {50 + side * 30, 46}, {50 + side * 30, 32}}),
                            5),
                  ivory);
        drawShape(painter, pincer({50 + side * 30, 26}, 10, 90 - side * 10), Colors::gold);
        drawShape(painter, thickLine({50 + side * 6, 48}, {50 + side * 8, 38}, 2), ivory);
        dot(painter, {50 + side * 8, 37}, 2.4);
    }
    drawShape(painter, unite({ellipse({50, 60}, 25, 16), ellipse({50, 52}, 20, 8)}), ivory);
    QPen line(Colors::ink, 0.8);
    painter.setPen(line);
    painter.setBrush(Qt::NoBrush);
    painter.drawArc(QRectF(36, 54, 28, 12), 200 * 16, 140 * 16);
}

void drawLionEmblem(QPainter &painter)
{
    drawLion(painter, QRectF(4, 20, 92, 62));
}

void drawMaidenEmblem(QPainter &painter)
{
    const Figure maiden{.head = {56, 24},
                        .height = 74,
                        .robe = ivory,
                        .leftHand = {36, 56},
                        .rightHand = {74, 62},
                        .inner = QColor(250, 226, 160),
                        .hair = QColor(176, 110, 50),
                        .longHair = true};
    drawFigure(painter, maiden);
    for (int i = 0; i < 3; ++i)
        drawWheatEar(painter, {36, 70}, 40, -28 + i * 14);
    drawShape(painter, circle({36, 56}, 2.6), Colors::skin);
    drawShape(painter, star({56, 7}, 5, 2.2, 5), Colors::gold);
}

void drawScalesEmblem(QPainter &painter)
{
    drawShape(painter, roundedRect(QRectF(47, 24, 6, 62), 2), Colors::gold);
    drawShape(painter, roundedRect(QRectF(32, 84, 36, 7), 3), Colors::gold);
    drawScales(painter, {50, 18}, 76);
}

void drawScorpionEmblem(QPainter &painter)
{
    for (qreal side : {-1.0, 1.0}) {
        for (int i = 0; i < 4; ++i) {
            const qreal x = 30 + i * 8;
            drawShape(painter,
                      thickLine(smoothLine(
                                    {{x, 64}, {x - 6, 64 + side * 14}, {x - 2, 64 + side * 22}}),
                                2.6),
                      ivory);
        }
        drawShape(painter,
                  thickLine(smoothLine(
                                {{22, 64 + side * 4}, {12, 64 + side * 10}, {12, 64 + side * 18}}),
                            4.5),
                  ivory);
        drawShape(painter, pincer({12, 64 + side * 24}, 7, side > 0 ? 270 : 90), Colors::gold);
    }
    drawShape(painter, ellipse({38, 64}, 18, 9), ivory);
    const QPainterPath tail = smoothLine({{54, 64}, {88, 68}, {88, 36}, {70, 26}, {64, 36}});
    QPainterPath sting(QPointF(66, 34));
    sting.quadTo(54, 36, 58, 48);
    sting.quadTo(60, 40, 68, 40);
    sting.closeSubpath();
    drawShape(painter, sting, Colors::gold);
    drawShape(painter, taperedLine(tail, 6.5, 3.8, 13), ivory);
    dot(painter, {24, 61}, 1.3);
    dot(painter, {24, 67}, 1.3);
}

void drawArcherEmblem(QPainter &painter)
{
    // A man's torso rising where the horse's neck would be: a centaur.
    const Figure archer{.head = {68, 20},
                        .height = 48,
                        .robe = ivory,
                        .leftHand = {56, 32},
                        .rightHand = {95, 31},
                        .hair = QColor(120, 80, 50),
                        .hemWidth = 0.5};
    drawFigure(painter, archer);
    drawHorseBody(painter, QRectF(20, 36, 76, 58), QColor(196, 150, 100), true);
    QPainterPath bow(QPointF(88, 10));
    bow.quadTo(104, 32, 88, 54);
    drawShape(painter, thickLine(bow, 3), Colors::gold);
    QPen string(Colors::ink, 0.8);
    painter.setPen(string);
    painter.drawLine(QPointF(88, 10), QPointF(56, 34));
    painter.drawLine(QPointF(56, 34), QPointF(88, 54));
    drawShape(painter, thickLine({54, 34}, {98, 30}, 2), Colors::gold);
    drawShape(painter, polygon({{98, 26}, {104, 30}, {98, 34}}), Colors::gold);
}

void drawSeaGoatEmblem(QPainter &painter)
{
    const QPainterPath spine = smoothLine({{34, 50}, {58, 70}, {80, 64}, {88, 40}, {74, 34}});
    drawShape(painter, polygon({{74, 34}, {64, 22}, {66, 36}, {62, 44}}), QColor(130, 190, 210));
    drawShape(painter, taperedLine(spine, 14, 4, 40), QColor(150, 206, 220));
    for (qreal x : {28.0, 40.0})
        drawShape(painter, thickLine(smoothLine({{x, 54}, {x - 10, 64}, {x - 4, 78}}), 5), ivory);
    drawShape(painter, ellipse({34, 48}, 14, 12), ivory);
    drawShape(painter, ellipse({33, 28}, 7, 2.6, 25), ivory);
    drawShape(painter, polygon({{14, 40}, {15, 50}, {20, 42}}), ivory);
    drawShape(painter, ellipse({22, 31}, 7, 12.5, 35), ivory);
    drawShape(painter, taperedLine(smoothLine({{27, 22}, {36, 4}, {52, 14}}), 3, 1, 30),
              Colors::gold);
    dot(painter, {21, 28}, 1.6);
}

void drawWaterBearerEmblem(QPainter &painter)
{
    const Figure bearer{.head = {40, 24},
                        .height = 70,
                        .robe = ivory,
                        .leftHand = {26, 56},
                        .rightHand = {58, 32},
                        .inner = QColor(250, 226, 160),
                        .hair = QColor(120, 80, 50)};
    drawFigure(painter, bearer);
    QPen stream(water.lighter(125), 2.2, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(stream);
    painter.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i)
        painter.drawPath(
            smoothLine({{71, 34}, {78.0 + i * 3, 52}, {72.0 + i * 4, 68}, {78.0 + i * 4, 86}}));
    drawJug(painter, {70, 30}, 22, -120);
    QPen wave(water, 3.5, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(wave);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(waves(12, 84, 86, 3.5, 12));
    painter.drawPath(waves(12, 84, 94, 3.5, 12));
}

void drawFishesEmblem(QPainter &painter)
{
    QPen cord(Colors::gold, 2, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(cord);
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(smoothLine({{22, 30}, {6, 52}, {50, 50}, {94, 48}, {78, 70}}));
    drawFish(painter, QRectF(20, 16, 62, 30), ivory, true);
    drawFish(painter, QRectF(18, 56, 62, 30), QColor(250, 226, 160), false);
}
