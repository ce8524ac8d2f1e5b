/*
 * Paints seven more complete scenes, in the same coordinate space and back-to-front order as the
 * other scene functions: a sky gradient first, then distant shapes, ground, props and figures,
 * each later call covering earlier ones. Two local helpers serve them. drawWing builds a scalloped
 * wing as a closed path relative to a root point and mirrors it with a side of -1 or 1, and
 * drawSpokes draws evenly spaced radial lines. Props held in a hand are often followed by a skin
 * circle at the figure's hand position so the hand shows on top.
 */
#include "scenes.h"

#include "creatures.h"
#include "drawing.h"
#include "figure.h"
#include "fonts.h"
#include "props.h"

#include <QPainter>
#include <QtMath>

namespace {

// A wing spreading from the shoulder; mirrored for the right side.
void drawWing(QPainter &painter, QPointF root, qreal span, qreal side, const QColor &colour)
{
    // Every point is an offset from root with its x multiplied by side. For span 42 and side 1,
    // the top edge curves up to the tip at (42, -10.5) and the three scallops end at (33.6, 2.1),
    // (24.36, 10.5) and (15.12, 18.9). The last curve returns to (0, 16.8), and closeSubpath joins
    // it to root.
    QPainterPath wing(root);
    wing.cubicTo(root + QPointF(side * span * 0.4, -span * 0.55),
                 root + QPointF(side * span * 0.9, -span * 0.5),
                 root + QPointF(side * span, -span * 0.25));
    for (int i = 0; i < 3; ++i) {
        const qreal x = side * span * (0.9 - i * 0.22);
        const qreal y = span * (0.05 + i * 0.2);
        // Each scallop's control sits a little outward and 0.1 span above its end, which bows the
        // edge between the feather points.
        wing.quadTo(root + QPointF(x + side * span * 0.05, y - span * 0.1),
                    root + QPointF(x - side * span * 0.1, y));
    }
    wing.quadTo(root + QPointF(side * span * 0.2, span * 0.5), root + QPointF(0, span * 0.4));
    wing.closeSubpath();
    drawShape(painter, wing, colour);
}

// Spokes start at angle 0, pointing right, and step by 360 / count, so a count of 8 puts one every
// 45 degrees. A count of zero or less draws nothing, because the loop body, where the division
// happens, never runs. The pen set here stays set afterward.
void drawSpokes(QPainter &painter, QPointF centre, qreal inner, qreal outer, int count)
{
    painter.setPen(fineLine(painter, Colors::ink, 1.2));
    for (int i = 0; i < count; ++i) {
        const qreal angle = qDegreesToRadians(i * 360.0 / count);
        const QPointF direction(qCos(angle), qSin(angle));
        painter.drawLine(centre + direction * inner, centre + direction * outer);
    }
}

} // namespace

// A sun, a mountain, a winged figure above a cloud, and two figures on the ground between two
// trees, one with a snake.
void paintLovers(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(104, 166, 230), QColor(224, 238, 248));
    drawShape(painter, rays({60, 30}, 20, 36, 16, 6), QColor(255, 226, 110), 0.6);
    drawShape(painter, circle({60, 30}, 20), QColor(252, 206, 70));
    // The cream polygon shares the apex (60, 84) with the mountain and is drawn after it, capping
    // the peak.
    drawShape(painter, polygon({{30, 150}, {60, 84}, {90, 150}}), QColor(150, 112, 82));
    drawShape(painter, polygon({{50, 106}, {60, 84}, {70, 106}, {64, 102}, {58, 108}}),
              Colors::cream, 0.6);
    // Wings are rooted 4 units either side of the angel's head x and are drawn before the figure
    // so its body hides the roots.
    drawWing(painter, {56, 46}, 42, -1, QColor(220, 72, 62));
    drawWing(painter, {64, 46}, 42, 1, QColor(220, 72, 62));
    const Figure angel{.head = {60, 30},
                       .height = 46,
                       .robe = QColor(140, 84, 176),
                       .leftHand = {34, 40},
                       .rightHand = {86, 40},
                       .hair = QColor(232, 120, 60)};
    drawFigure(painter, angel);
    // The cloud is drawn after the angel, so it covers the part of the figure between y 60 and 80.
    drawShape(painter, cloud(QRectF(26, 60, 68, 20)), QColor(250, 250, 252));
    paintVerticalGradient(painter, sceneBelow(146), QColor(120, 180, 96), QColor(80, 140, 70));
    // Left tree: a trunk topped by five flames whose x steps by 5, whose y alternates between 96
    // and 90, and whose last argument steps from -10 to 10.
    drawShape(painter, roundedRect(QRectF(12, 92, 5, 60), 2), QColor(120, 80, 48));
    for (int i = 0; i < 5; ++i)
        drawFlame(painter, {6.0 + i * 5, 96.0 - (i % 2) * 6}, 12, -10 + i * 5);
    drawShape(painter, roundedRect(QRectF(102, 92, 6, 60), 2), QColor(120, 80, 48));
    // Right tree: a trunk, a cloud used as foliage, three apples on it, and the snake drawn over
    // the trunk.
    drawShape(painter, cloud(QRectF(88, 70, 34, 28)), QColor(70, 140, 70));
    for (const QPointF apple : {QPointF(96, 86), QPointF(106, 80), QPointF(114, 90)})
        drawShape(painter, circle(apple, 2.4), QColor(220, 50, 50), 0.6);
    drawSnake(painter, QRectF(98, 96, 14, 54), QColor(90, 170, 80));
    const Figure man{.head = {30, 104},
                     .height = 56,
                     .robe = QColor(70, 110, 186),
                     .leftHand = {18, 134},
                     .rightHand = {44, 124},
                     .hair = QColor(110, 70, 40)};
    const Figure woman{.head = {88, 104},
                       .height = 54,
                       .robe = QColor(232, 124, 146),
                       .leftHand = {76, 124},
                       .rightHand = {100, 134},
                       .hair = QColor(236, 190, 84),
                       .longHair = true};
    // The two figures are drawn last so they stand in front of the trees.
    drawFigure(painter, man);
    drawFigure(painter, woman);
}

// Towers, a wall and ground, a canopy on posts, the charioteer in the car, and two sphinxes in
// front.
void paintChariot(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(255, 222, 110), QColor(252, 242, 196));
    drawTower(painter, QRectF(2, 70, 16, 50), QColor(176, 168, 160), 2);
    drawTower(painter, QRectF(102, 66, 16, 54), QColor(176, 168, 160), 2);
    // The wall runs from x -2 to 122, past both edges, so no gap shows at the sides.
    drawShape(painter, roundedRect(QRectF(-2, 104, 124, 18), 0), QColor(196, 186, 170));
    paintVerticalGradient(painter, sceneBelow(120), QColor(200, 188, 140), QColor(160, 150, 110));
    drawShape(painter, roundedRect(QRectF(20, 30, 4, 66), 1), Colors::gold);
    drawShape(painter, roundedRect(QRectF(96, 30, 4, 66), 1), Colors::gold);
    drawShape(painter, roundedRect(QRectF(14, 16, 92, 15), 2), QColor(40, 58, 130));
    // Five stars at x 26, 43, 60, 77 and 94, centred on the canopy, which spans 14 to 106.
    for (int i = 0; i < 5; ++i)
        drawShape(painter, star({26.0 + i * 17, 23.5}, 3.6, 1.5, 6), Colors::cream, 0.5);
    const Figure charioteer{.head = {60, 50},
                            .height = 68,
                            .robe = QColor(126, 144, 176),
                            .leftHand = {40, 76},
                            .rightHand = {80, 82},
                            .inner = Colors::gold};
    drawFigure(painter, charioteer);
    // Drawn over the charioteer: a star at (60, 38) and crescents at x 49 and 71, y 66.
    drawShape(painter, star({60, 38}, 6, 2.4, 8), Colors::gold);
    for (qreal side : {-1.0, 1.0})
        drawShape(painter, crescent({60 + side * 11, 66}, 4.5, {0, -2.5}), Colors::cream, 0.6);
    // The wand runs from (40, 86) up to (37, 54), passing close to the charioteer's left hand at
    // (40, 76).
    drawWand(painter, {40, 86}, {37, 54}, 2.6);
    // Wheels are drawn before the car body, which spans x 20 to 100 and so covers their inner
    // edges.
    for (qreal x : {16.0, 104.0}) {
        drawShape(painter, ellipse({x, 124}, 6, 15), QColor(190, 140, 70));
        drawShape(painter, ellipse({x, 124}, 2, 5), QColor(120, 80, 48));
    }
    // The car front is painted after the charioteer, so it hides whatever of the figure lies
    // within x 20 to 100, y 92 to 134.
    drawShape(painter, roundedRect(QRectF(20, 92, 80, 42), 3), QColor(206, 200, 192));
    drawShape(painter,
              thickLine(smoothLine({{44, 104}, {52, 100}, {60, 106}, {68, 100}, {76, 104}}), 2.2),
              Colors::gold, 0.6);
    drawShape(painter, circle({60, 108}, 4), QColor(210, 60, 60));
    // Two sphinxes in contrasting colours, side by side below the car.
    drawSphinx(painter, QRectF(12, 136, 44, 32), QColor(54, 54, 66));
    drawSphinx(painter, QRectF(64, 136, 44, 32), QColor(244, 242, 234));
}

// A mountain, ground, a lion, and a tall woman over it with a loop above her head and two rows of
// flowers.
void paintStrength(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(255, 224, 112), QColor(252, 240, 200));
    drawShape(painter, polygon({{34, 122}, {72, 80}, {110, 122}}), QColor(120, 150, 200));
    paintVerticalGradient(painter, sceneBelow(120), QColor(150, 196, 104), QColor(100, 160, 80));
    // The lion goes down before the woman, so her figure and hands lie over it.
    drawLion(painter, QRectF(40, 92, 80, 52));
    const Figure woman{.head = {32, 50},
                       .height = 98,
                       .robe = QColor(250, 248, 240),
                       .leftHand = {56, 97},
                       .rightHand = {52, 118},
                       .hair = QColor(236, 186, 80),
                       .longHair = true,
                       .hemWidth = 0.44};
    drawFigure(painter, woman);
    // A loop at (32, 30), 20 above the woman's head centre.
    drawShape(painter, thickLine(lemniscate({32, 30}, 11, 4.5), 2.2), Colors::gold);
    // A chain of flowers at x 22 to 43 with y alternating 74 and 75, then a second row of three at
    // y 43.
    for (int i = 0; i < 4; ++i)
        drawFlower(painter, {22.0 + i * 7, 74.0 + (i % 2)}, 3, QColor(220, 70, 80), Colors::gold,
                   5);
    for (int i = 0; i < 3; ++i)
        drawFlower(painter, {25.0 + i * 7, 43}, 2.6, QColor(220, 70, 80), Colors::gold, 5);
}

// A night sky with sparks, a snowy slope, a staff, a hooded bearded figure, and a lantern in the
// left hand.
void paintHermit(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(24, 32, 70), QColor(74, 88, 136));
    for (const QPointF spark : {QPointF(10, 12), QPointF(100, 20), QPointF(84, 8), QPointF(112, 52),
                                QPointF(20, 40), QPointF(54, 14), QPointF(102, 84)})
        dot(painter, spark, 1, Colors::cream);
    // The slope. The second polygon repeats its right part from (62, 132) in a darker tone to
    // shade that face.
    drawShape(painter, polygon({{0, 176}, {0, 138}, {30, 122}, {62, 132}, {120, 104}, {120, 176}}),
              QColor(214, 224, 238));
    drawShape(painter, polygon({{62, 132}, {120, 104}, {120, 176}, {80, 176}}),
              QColor(180, 192, 214), 0);
    // The staff is drawn before the figure and passes close to the right hand at (87, 90), so the
    // hand is drawn over it.
    drawShape(painter, thickLine({86, 46}, {92, 172}, 3.2), QColor(150, 104, 62));
    const Figure hermit{.head = {60, 56},
                        .height = 106,
                        .robe = QColor(134, 130, 146),
                        .leftHand = {30, 72},
                        .rightHand = {87, 90},
                        .hemWidth = 0.5};
    drawFigure(painter, hermit);
    // Hood sizes come from headRadius of the hermit, so they follow whatever that returns for the
    // figure's values.
    const qreal r = headRadius(hermit);
    // The hood is a ring: an outer ellipse centred 3 above the head, minus an inner one 2 below it
    // that leaves the face open.
    QPainterPath hood =
        ellipse({60, 53}, r * 1.55, r * 1.7).subtracted(ellipse({60, 58}, r * 0.95, r * 1.1));
    drawShape(painter, hood, QColor(116, 112, 128));
    // Beard outline: down the left side to the point at (60, 90), up the right side, then a
    // shallow curve back across the top.
    QPainterPath beard(QPointF(53, 60));
    beard.quadTo(52, 80, 60, 90);
    beard.quadTo(68, 80, 67, 60);
    beard.quadTo(60, 64, 53, 60);
    drawShape(painter, beard, QColor(244, 244, 244));
    drawLantern(painter, {30, 74}, 18);
    // A skin circle at (30, 72) redraws the hand over the lantern.
    drawShape(painter, circle({30, 72}, 3.6), Colors::skin);
}

// Corner creatures on clouds, a wheel with spokes and four letters, a sword and sphinx above it, a
// snake at left and a figure at right.
void paintWheelOfFortune(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(84, 128, 200), QColor(172, 202, 238));
    drawCreatureOnCloud(painter, QRectF(2, 2, 36, 31), LivingCreature::Angel);
    drawCreatureOnCloud(painter, QRectF(82, 2, 36, 31), LivingCreature::Eagle);
    drawCreatureOnCloud(painter, QRectF(2, 142, 36, 31), LivingCreature::Bull);
    drawCreatureOnCloud(painter, QRectF(82, 142, 36, 31), LivingCreature::Lion);
    const QPointF hub(60, 94);
    const QColor rim(236, 148, 60);
    // The wheel is drawn from the outside in: a rim ring from 29 to 38, the face up to 29, a hub
    // ring from 11 to 16, spokes joining the hub ring to the rim's inner edge, then a cap of
    // radius 5.
    drawShape(painter, circle(hub, 38).subtracted(circle(hub, 29)), rim);
    drawShape(painter, circle(hub, 29), QColor(252, 230, 176));
    drawShape(painter, circle(hub, 16).subtracted(circle(hub, 11)), rim);
    drawSpokes(painter, hub, 16, 29, 8);
    drawShape(painter, circle(hub, 5), QColor(252, 230, 176));
    painter.setFont(serifFont(9, QFont::Bold));
    painter.setPen(QColor(90, 30, 20));
    // Four letters at the compass points of the rim. Angles -90, 0, 90 and 180 degrees give top,
    // right, bottom and left. The radius 33.5 is the middle of the 29-to-38 rim, and each letter
    // is centred in a 12-unit box.
    const char *letters[] = {"T", "A", "R", "O"};
    for (int i = 0; i < 4; ++i) {
        const qreal angle = qDegreesToRadians(-90.0 + i * 90);
        const QPointF at = hub + QPointF(qCos(angle), qSin(angle)) * 33.5;
        painter.drawText(QRectF(at.x() - 6, at.y() - 6, 12, 12), Qt::AlignCenter,
                         QLatin1String(letters[i]));
    }
    drawSword(painter, {69, 48}, {69, 16}, 3);
    // The sphinx sits on top of the wheel: the rim's top is at y 56 and the sphinx's box ends at
    // 54.
    drawSphinx(painter, QRectF(44, 31, 32, 23), QColor(90, 130, 200));
    drawSnake(painter, QRectF(10, 60, 12, 70), QColor(236, 200, 70));
    // The figure at right gets two pointed triangles rising from its head, in its robe colour.
    const Figure jackal{.head = {106, 106},
                        .height = 34,
                        .robe = QColor(200, 70, 50),
                        .leftHand = {98, 96},
                        .rightHand = {114, 120}};
    drawFigure(painter, jackal);
    drawShape(painter, polygon({{102, 102}, {103, 93}, {106, 100}}), QColor(200, 70, 50), 0.6);
    drawShape(painter, polygon({{110, 102}, {109, 93}, {106, 100}}), QColor(200, 70, 50), 0.6);
}

// A low sun between towers, dark ground, a cloaked figure with a scythe, and a skull face drawn
// over the hood.
void paintDeath(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(252, 214, 160), QColor(182, 116, 124));
    // The sun and towers come first, and the ground is painted after them, so it overlaps their
    // lower parts.
    drawShape(painter, circle({103, 120}, 8), QColor(255, 226, 120), 0.6);
    drawTower(painter, QRectF(88, 92, 8, 30), QColor(110, 100, 120), 1);
    drawTower(painter, QRectF(110, 92, 8, 30), QColor(110, 100, 120), 1);
    paintVerticalGradient(painter, sceneBelow(120), QColor(96, 84, 96), QColor(56, 48, 60));
    const QColor cloak(36, 32, 44);
    const Figure reaper{.head = {50, 50},
                        .height = 114,
                        .robe = cloak,
                        .leftHand = {80, 78},
                        .rightHand = {84, 108},
                        .hemWidth = 0.52};
    drawFigure(painter, reaper);
    // The scythe handle runs from (88, 20) to (80, 174); the blade path starts at its top.
    drawShape(painter, thickLine(smoothLine({{88, 20}, {82, 100}, {80, 174}}), 3.2),
              QColor(140, 96, 58));
    // The blade is closed from two cubic curves meeting at (14, 26). The first bows up to the tip
    // and the second returns lower, leaving a curved blade shape.
    QPainterPath blade(QPointF(88, 22));
    blade.cubicTo(72, 6, 40, 6, 14, 26);
    blade.cubicTo(40, 16, 66, 18, 86, 34);
    blade.closeSubpath();
    drawShape(painter, blade, Colors::silver);
    const QColor bone(236, 232, 216);
    // Bone-coloured hands are drawn over the handle, close to the figure's hand positions.
    drawShape(painter, circle({81, 78}, 3.4), bone);
    drawShape(painter, circle({83, 108}, 3.4), bone);
    const qreal r = headRadius(reaper);
    // The hood and then the skull, both sized by the head radius and drawn after the figure so
    // they replace its head. Eyes, nose and teeth follow on top.
    drawShape(painter, ellipse({50, 48}, r * 1.6, r * 1.75), cloak);
    drawShape(painter, ellipse({50, 51}, r * 0.95, r * 1.1), bone);
    dot(painter, {46.5, 49}, 2.2);
    dot(painter, {53.5, 49}, 2.2);
    drawShape(painter, polygon({{50, 52}, {48.6, 55.5}, {51.4, 55.5}}), Colors::ink, 0);
    QPen teeth(Colors::ink, 0.7);
    painter.setPen(teeth);
    for (qreal x : {47.0, 49.0, 51.0, 53.0})
        painter.drawLine(QPointF(x, 57), QPointF(x, 59.5));
}

// A mountain with a sun at its peak, a path, a pool, a winged figure pouring between two cups, and
// irises by the water.
void paintTemperance(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(146, 192, 236), QColor(226, 238, 246));
    drawShape(painter, polygon({{70, 128}, {100, 96}, {130, 124}}), QColor(132, 150, 196));
    // The sun sits on the mountain's apex (100, 96), with rays first and the disc on top.
    drawShape(painter, rays({100, 96}, 7, 11, 8, 12), QColor(252, 212, 90), 0.6);
    drawShape(painter, circle({100, 96}, 6), QColor(252, 212, 90), 0.6);
    paintVerticalGradient(painter, sceneBelow(124), QColor(140, 192, 110), QColor(90, 150, 80));
    // A path from below the bottom edge up to the same apex.
    drawShape(painter,
              taperedLine(smoothLine({{90, 180}, {108, 150}, {96, 126}, {100, 104}}), 5, 1, 30),
              QColor(236, 220, 170), 0.6);
    drawShape(painter, ellipse({28, 160}, 40, 13), QColor(80, 150, 214));
    // The wings are rooted 6 units either side of x 60 and drawn before the angel.
    drawWing(painter, {54, 58}, 48, -1, QColor(214, 82, 70));
    drawWing(painter, {66, 58}, 48, 1, QColor(214, 82, 70));
    const Figure angel{.head = {60, 40},
                       .height = 104,
                       .robe = QColor(250, 248, 242),
                       .leftHand = {35, 82},
                       .rightHand = {86, 106},
                       .hair = QColor(240, 190, 80)};
    drawFigure(painter, angel);
    // A square with a triangle inside it on the robe around (60, 65), and a gold dot 6 above the
    // head centre.
    drawShape(painter, roundedRect(QRectF(55, 60, 10, 10), 0), Colors::cream, 0.6);
    drawShape(painter, polygon({{60, 61.5}, {64, 68.5}, {56, 68.5}}), QColor(240, 140, 50), 0.6);
    dot(painter, {60, 34}, 1.8, Colors::gold);
    // One path drawn twice: first with thickLine 4 in blue, then with thickLine 1.2 in a pale
    // colour on top.
    const QPainterPath stream = smoothLine({{40, 80}, {64, 74}, {85, 99}});
    drawShape(painter, thickLine(stream, 4), QColor(130, 206, 250), 0);
    drawShape(painter, thickLine(stream, 1.2), QColor(240, 250, 255), 0);
    // Cups go over the stream's ends at (40, 80) and (85, 99). Skin circles at the figure's hand
    // positions follow, so the hands sit over the cups.
    drawCup(painter, {33, 75}, 15, 35);
    drawCup(painter, {86, 99}, 15, -8);
    drawShape(painter, circle({35, 82}, 3.4), Colors::skin);
    drawShape(painter, circle({86, 106}, 3.4), Colors::skin);
    // Three irises beside the pool, each with a stem 10 long drawn before its flower.
    for (const QPointF iris : {QPointF(8, 138), QPointF(20, 144), QPointF(10, 150)}) {
        drawShape(painter, thickLine(iris, iris + QPointF(0, 10), 1.4), QColor(80, 150, 60), 0.5);
        drawFlower(painter, iris, 5, QColor(250, 214, 70), QColor(230, 140, 40), 3);
    }
}
