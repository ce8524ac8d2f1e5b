#include "scenes.h"

#include "drawing.h"
#include "figure.h"
#include "fonts.h"
#include "props.h"
#include "creatures.h"

#include <QPainter>
#include <QtMath>

namespace {

const QColor crimson(196, 40, 46);

void paintLetter(QPainter &painter, QPointF centre, const QString &letter, const QColor &colour)
{
    painter.setFont(serifFont(11, QFont::Bold));
    painter.setPen(colour);
    painter.drawText(QRectF(centre.x() - 8, centre.y() - 8, 16, 16), Qt::AlignCenter, letter);
}

void drawHeart(QPainter &painter, QPointF centre, qreal size, const QColor &colour)
{
    QPainterPath heart(centre + QPointF(0, size * 0.5));
    heart.cubicTo(centre + QPointF(-size * 0.9, -size * 0.05),
                  centre + QPointF(-size * 0.45, -size * 0.75), centre + QPointF(0, -size * 0.3));
    heart.cubicTo(centre + QPointF(size * 0.45, -size * 0.75),
                  centre + QPointF(size * 0.9, -size * 0.05), centre + QPointF(0, size * 0.5));
    drawShape(painter, heart, colour);
}

void drawBeard(QPainter &painter, QPointF head, qreal radius, qreal length)
{
    QPainterPath beard(head + QPointF(-radius * 0.95, radius * 0.1));
    beard.quadTo(head + QPointF(-radius * 0.8, length * 0.8), head + QPointF(0, length));
    beard.quadTo(head + QPointF(radius * 0.8, length * 0.8),
                 head + QPointF(radius * 0.95, radius * 0.1));
    beard.quadTo(head + QPointF(0, radius * 0.55), head + QPointF(-radius * 0.95, radius * 0.1));
    drawShape(painter, beard, QColor(246, 244, 240));
}

// The triple crown: a tall dome ringed by three crowns, a cross on top.
void drawTiara(QPainter &painter, QPointF base, qreal width, qreal height)
{
    const qreal half = width / 2;
    QPainterPath dome(base + QPointF(-half, 0));
    dome.lineTo(base + QPointF(-half * 0.8, -height * 0.55));
    dome.quadTo(base + QPointF(-half * 0.6, -height), base + QPointF(0, -height));
    dome.quadTo(base + QPointF(half * 0.6, -height), base + QPointF(half * 0.8, -height * 0.55));
    dome.lineTo(base + QPointF(half, 0));
    dome.closeSubpath();
    drawShape(painter, dome, Colors::cream);
    painter.save();
    painter.setClipPath(dome);
    for (int ring = 0; ring < 3; ++ring) {
        const qreal y = base.y() - height * (0.12 + ring * 0.3);
        QPainterPath crown(QPointF(base.x() - width, y + 2));
        for (int i = 0; i < 8; ++i)
            crown.lineTo(base.x() - width + (i + 0.5) * width / 4, y - (i % 2 ? 1.5 : 3.5));
        crown.lineTo(base.x() + width, y + 2);
        crown.closeSubpath();
        drawShape(painter, crown, Colors::gold, 0.8);
    }
    painter.restore();
    drawShape(painter, dome, Qt::NoBrush);
    const QPointF top = base - QPointF(0, height);
    drawShape(painter, thickLine(top, top - QPointF(0, 6), 1.6), Colors::gold, 0.6);
    drawShape(painter, thickLine(top - QPointF(2.6, 4), top - QPointF(-2.6, 4), 1.6), Colors::gold,
              0.6);
}

} // namespace

void paintMagician(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(255, 232, 140), QColor(250, 198, 96));
    paintVerticalGradient(painter, sceneBelow(138), QColor(120, 176, 90), QColor(84, 140, 70));
    for (int i = 0; i < 7; ++i) {
        const QPointF at(6 + i * 18, 6 + (i % 2) * 5);
        drawShape(painter, ellipse(at + QPointF(6, 4), 5, 2.5, 30), QColor(80, 150, 70), 0.7);
        drawFlower(painter, at, 6, QColor(214, 52, 62), QColor(250, 210, 90), 5);
    }
    drawShape(painter, thickLine(lemniscate({60, 28}, 13, 5), 2.4), Colors::gold);
    const Figure magician{.head = {60, 50},
                          .height = 98,
                          .robe = crimson,
                          .leftHand = {34, 38},
                          .rightHand = {86, 96},
                          .inner = Colors::cream,
                          .hair = QColor(86, 54, 34)};
    drawFigure(painter, magician);
    drawWand(painter, {34, 44}, {32, 12}, 3.4);
    drawShape(painter, thickLine({87, 98}, {89, 108}, 1.6), Colors::skin);
    drawShape(painter, roundedRect(QRectF(8, 112, 104, 8), 2), QColor(176, 112, 58));
    drawShape(painter, roundedRect(QRectF(14, 120, 92, 24), 1), QColor(140, 86, 44));
    drawCup(painter, {24, 99}, 13);
    drawPentacle(painter, {46, 105}, 6.5);
    drawSword(painter, {104, 109}, {62, 109}, 3.2);
    for (int i = 0; i < 5; ++i)
        drawFlower(painter, {12 + i * 24.0, 158 + (i % 2) * 8.0}, 6, Colors::cream,
                   QColor(240, 200, 80), 6);
}

void paintHighPriestess(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(46, 62, 130), QColor(26, 36, 84));
    QPainterPath veil;
    veil.addRect(QRectF(24, 20, 72, 118));
    drawShape(painter, veil, QColor(96, 132, 100));
    for (int row = 0; row < 6; ++row) {
        for (int column = 0; column < 4; ++column) {
            const QPointF at(32 + column * 18 + (row % 2) * 9, 28 + row * 18);
            drawShape(painter, circle(at, 3.2), QColor(206, 60, 60), 0.6);
        }
    }
    paintVerticalGradient(painter, sceneBelow(138), QColor(70, 84, 140), QColor(40, 50, 96));
    drawPillar(painter, QRectF(4, 16, 20, 130), QColor(48, 48, 58));
    drawPillar(painter, QRectF(96, 16, 20, 130), QColor(238, 232, 218));
    paintLetter(painter, {14, 62}, QStringLiteral("B"), Colors::cream);
    paintLetter(painter, {106, 62}, QStringLiteral("J"), Colors::ink);
    const Figure priestess{.head = {60, 52},
                           .height = 90,
                           .robe = QColor(74, 116, 206),
                           .leftHand = {50, 94},
                           .rightHand = {70, 94},
                           .inner = Colors::cream,
                           .hemWidth = 0.62};
    drawFigure(painter, priestess);
    drawShape(painter, crescent({60, 40}, 10, {0, -4.5}), Colors::silver);
    drawShape(painter, circle({60, 35}, 4.8), Colors::silver);
    drawShape(painter, thickLine({60, 68}, {60, 80}, 2.4), Colors::gold, 0.6);
    drawShape(painter, thickLine({55, 73}, {65, 73}, 2.4), Colors::gold, 0.6);
    drawShape(painter, roundedRect(QRectF(47, 89, 26, 9), 3), Colors::cream);
    drawShape(painter, crescent({60, 146}, 16, {0, -6}), QColor(250, 226, 130));
}

void paintEmpress(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(255, 236, 170), QColor(236, 206, 120));
    for (const QPointF tree :
         {QPointF(10, 44), QPointF(110, 40), QPointF(20, 88), QPointF(102, 86)}) {
        drawShape(painter, roundedRect(QRectF(tree.x() - 2.5, tree.y(), 5, 60), 2),
                  QColor(120, 80, 48));
        drawShape(painter, cloud(QRectF(tree.x() - 18, tree.y() - 26, 36, 34)),
                  QColor(70, 136, 70));
    }
    drawShape(painter, roundedRect(QRectF(36, 48, 48, 94), 10), QColor(180, 52, 66));
    const Figure empress{.head = {60, 60},
                         .height = 84,
                         .robe = QColor(250, 246, 232),
                         .leftHand = {40, 94},
                         .rightHand = {80, 104},
                         .hair = QColor(232, 180, 76),
                         .longHair = true,
                         .hemWidth = 0.62};
    drawFigure(painter, empress);
    for (const QPointF fruit :
         {QPointF(56, 88), QPointF(66, 96), QPointF(52, 108), QPointF(64, 116), QPointF(48, 126),
          QPointF(60, 130), QPointF(72, 128)})
        drawShape(painter, circle(fruit, 2.3), QColor(210, 60, 60), 0.6);
    for (int i = 0; i < 7; ++i) {
        const qreal angle = qDegreesToRadians(-165.0 + i * 25.0);
        drawShape(painter,
                  star(QPointF(60, 60) + QPointF(qCos(angle), qSin(angle)) * 15, 3.6, 1.5, 6),
                  Colors::gold, 0.6);
    }
    drawShape(painter, thickLine({40, 106}, {37, 66}, 2.2), Colors::gold);
    drawShape(painter, circle({37, 64}, 3.4), Colors::gold);
    drawShape(painter, circle({40, 94}, 2.9), Colors::skin);
    drawHeart(painter, {88, 122}, 22, QColor(222, 176, 70));
    drawVenusSign(painter, {88, 119}, 14, Colors::ink);
    paintVerticalGradient(painter, sceneBelow(142), QColor(236, 204, 110), QColor(214, 170, 70));
    for (int i = 0; i < 11; ++i)
        drawWheatEar(painter, {4 + i * 11.2, 180}, 32 + (i % 3) * 5, -14 + (i % 4) * 9);
}

void paintEmperor(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(240, 128, 64), QColor(252, 200, 120));
    drawShape(painter,
              polygon({{0, 112},
                       {16, 72},
                       {34, 98},
                       {54, 58},
                       {72, 92},
                       {92, 66},
                       {120, 104},
                       {120, 176},
                       {0, 176}}),
              QColor(160, 88, 58));
    drawShape(painter, roundedRect(QRectF(20, 34, 80, 116), 3), QColor(178, 172, 166));
    for (const QPointF ram : {QPointF(22, 28), QPointF(80, 28), QPointF(14, 96), QPointF(88, 96)})
        drawRamHead(painter, QRectF(ram, QSizeF(18, 18)));
    const Figure emperor{.head = {60, 56},
                         .height = 92,
                         .robe = crimson,
                         .leftHand = {38, 86},
                         .rightHand = {84, 96},
                         .inner = QColor(150, 156, 170),
                         .hemWidth = 0.62};
    drawFigure(painter, emperor);
    drawBeard(painter, {60, 56}, headRadius(emperor), 24);
    drawCrown(painter, {60, 49}, 17, 10, 3);
    drawAnkh(painter, {38, 72}, 24);
    drawShape(painter, circle({38, 86}, 3.1), Colors::skin);
    drawOrb(painter, {84, 91}, 5.5);
    paintVerticalGradient(painter, sceneBelow(150), QColor(140, 84, 56), QColor(110, 62, 44));
}

void paintHierophant(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(210, 200, 186), QColor(160, 148, 138));
    drawPillar(painter, QRectF(4, 12, 22, 132), QColor(150, 146, 152));
    drawPillar(painter, QRectF(94, 12, 22, 132), QColor(150, 146, 152));
    paintVerticalGradient(painter, sceneBelow(140), QColor(160, 44, 48), QColor(120, 30, 36));
    const qreal staffX = 88;
    drawShape(painter, thickLine({staffX, 24}, {staffX, 146}, 2.4), Colors::gold);
    for (int i = 0; i < 3; ++i)
        drawShape(painter,
                  thickLine({staffX - 4.0 - i * 2, 28.0 + i * 6},
                            {staffX + 4.0 + i * 2, 28.0 + i * 6}, 2.2),
                  Colors::gold);
    const Figure hierophant{.head = {60, 60},
                            .height = 90,
                            .robe = crimson,
                            .leftHand = {36, 52},
                            .rightHand = {staffX, 96},
                            .inner = Colors::cream,
                            .hemWidth = 0.6};
    drawFigure(painter, hierophant);
    drawShape(painter, thickLine({35, 50}, {34, 44}, 1.6), Colors::skin, 0.6);
    drawShape(painter, thickLine({38, 50}, {38, 44}, 1.6), Colors::skin, 0.6);
    drawTiara(painter, {60, 53}, 20, 26);
    drawKey(painter, {40, 148}, {80, 170}, 22, Colors::gold);
    drawKey(painter, {80, 148}, {40, 170}, 22, Colors::silver);
}

void paintJustice(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(196, 190, 184), QColor(150, 144, 140));
    QPainterPath veil;
    veil.addRect(QRectF(22, 14, 76, 132));
    drawShape(painter, veil, QColor(118, 66, 146));
    drawPillar(painter, QRectF(4, 12, 20, 134), QColor(160, 156, 160));
    drawPillar(painter, QRectF(96, 12, 20, 134), QColor(160, 156, 160));
    paintVerticalGradient(painter, sceneBelow(146), QColor(150, 144, 138), QColor(110, 104, 100));
    const Figure justice{.head = {60, 54},
                         .height = 92,
                         .robe = crimson,
                         .leftHand = {36, 90},
                         .rightHand = {86, 80},
                         .inner = QColor(70, 140, 90),
                         .hemWidth = 0.62};
    drawFigure(painter, justice);
    drawCrown(painter, {60, 47}, 16, 9, 3);
    drawSword(painter, {36, 98}, {36, 18}, 4.4);
    drawShape(painter, circle({36, 90}, 3.1), Colors::skin);
    drawScales(painter, {86, 78}, 38);
    drawShape(painter, circle({86, 80}, 3.1), Colors::skin);
}
