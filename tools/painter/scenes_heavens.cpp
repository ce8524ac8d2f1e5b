/*
 * Paints six complete scenes, each a free function that draws straight onto the given QPainter in
 * a fixed coordinate space whose ground polygons reach x 120 and y 176. Every scene works back to
 * front: a sky gradient, then distant shapes, a ground band, props, figures and small details
 * last. Each later call covers what came before it, so reordering calls changes what is visible.
 * Figures are described by Figure values and drawn by drawFigure, and some scenes redraw a hand as
 * a skin circle at the same coordinates so it sits over a held prop. Every translate and rotate
 * here is bracketed by save and restore, so later shapes are drawn unrotated.
 */
#include "scenes.h"

#include "creatures.h"
#include "drawing.h"
#include "figure.h"
#include "props.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

namespace {

// Draws a dotted silver curve that sags downward. The control point sits 8 below the midpoint, and
// a quadratic curve reaches half that, so the middle of the chain hangs 4 units below the straight
// line between the ends. It changes the painter's pen and brush and leaves them set.
void drawChain(QPainter &painter, QPointF from, QPointF to)
{
    QPen links(Colors::silver, 1.6, Qt::DotLine, Qt::RoundCap);
    painter.setPen(links);
    painter.setBrush(Qt::NoBrush);
    QPainterPath sag(from);
    sag.quadTo((from + to) / 2 + QPointF(0, 8), to);
    painter.drawPath(sag);
}

void drawHorns(QPainter &painter, QPointF head, qreal size)
{
    for (qreal side : {-1.0, 1.0}) {
        const QPainterPath horn = smoothLine({head + QPointF(side * size * 0.45, -size * 0.75),
                                              head + QPointF(side * size * 0.9, -size * 1.7),
                                              head + QPointF(side * size * 1.9, -size * 1.9)});
        drawShape(painter, taperedLine(horn, size * 0.28, size * 0.08, 16), QColor(236, 226, 200));
    }
}

// Its third star argument is always 0.4 of size, so every small star has the same proportions.
void drawSmallStar(QPainter &painter, QPointF centre, qreal size)
{
    drawShape(painter, star(centre, size, size * 0.4, 8), QColor(250, 250, 255), 0.6);
}

} // namespace

// Sky and red glow, a star, bat wings behind the main figure, ground and pedestal, the horned
// figure with a torch, and last the two bound figures chained to the ring on the pedestal.
void paintDevil(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(36, 18, 30), QColor(18, 10, 16));
    // The glow's outer colour has alpha 0, so the red fades into the sky by radius 70 from (60,
    // 60) instead of ending in a hard edge.
    QRadialGradient glow(QPointF(60, 60), 70);
    glow.setColorAt(0, QColor(170, 40, 30));
    glow.setColorAt(1, QColor(170, 40, 30, 0));
    painter.fillRect(sceneRect, glow);
    drawShape(painter, star({60, 15}, 9, 3.6, 5, 180), QColor(244, 238, 220));
    // Both wings come from one path, built with side -1 for the left and 1 for the right. They are
    // drawn before the figure so its body covers their roots near x 60.
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath wing(QPointF(60 + side * 6, 46));
        wing.lineTo(60 + side * 54, 20);
        // Each step adds one scallop, and its end is where the next one starts. For side 1: step 0
        // curves from (114, 20) through control (110, 34) to (100, 34); step 1 uses control (96,
        // 46) and ends at (86, 46); step 2 uses control (82, 58) and ends at (72, 58). The from
        // point only places the control, and for steps 1 and 2 it lies 2 above the current point.
        for (int i = 0; i < 3; ++i) {
            // Scalloped lower edge between the finger bones of a bat's wing.
            const QPointF from(60 + side * (54 - i * 14), 20 + i * 12);
            wing.quadTo(from + QPointF(-side * 4, 14),
                        QPointF(60 + side * (40 - i * 14), 34 + i * 12));
        }
        wing.lineTo(60 + side * 8, 60);
        wing.closeSubpath();
        drawShape(painter, wing, QColor(128, 64, 80));
    }
    // Painted after the wings and star, so this ground gradient covers whatever of them falls in
    // the area given by sceneBelow(140).
    paintVerticalGradient(painter, sceneBelow(140), QColor(50, 34, 40), QColor(30, 20, 26));
    drawShape(painter, roundedRect(QRectF(42, 98, 36, 44), 2), QColor(64, 58, 68));
    // A ring made by cutting a 1.8-radius circle out of a 3.4-radius one. Its centre (60, 112) is
    // also where both chains start.
    drawShape(painter, circle({60, 112}, 3.4).subtracted(circle({60, 112}, 1.8)), Colors::silver,
              0.6);
    const QPointF head(60, 38);
    const Figure devil{.head = head,
                       .height = 68,
                       .robe = QColor(150, 70, 54),
                       .leftHand = {36, 34},
                       .rightHand = {86, 74},
                       .hemWidth = 0.62};
    drawFigure(painter, devil);
    // Horns come after the figure so they lie over its head rather than behind it.
    drawHorns(painter, head, 7);
    drawShape(painter, polygon({{55, 43}, {65, 43}, {60, 52}}), QColor(110, 50, 40), 0.6);
    // The torch handle runs from the figure's right hand (86, 74) down to (92, 98).
    drawShape(painter, thickLine({86, 74}, {92, 98}, 2.6), QColor(130, 90, 56));
    // The flame is drawn about the origin after moving it to (93, 100), just past the handle's
    // end. rotate(180) turns whatever drawFlame draws upside down about that point, and restore
    // drops both transforms before the next figure.
    painter.save();
    painter.translate(93, 100);
    painter.rotate(180);
    drawFlame(painter, {0, 0}, 12);
    painter.restore();
    // Designated initialisers must name Figure's members in their declared order, so a field added
    // here has to go at its matching place.
    const Figure man{.head = {22, 110},
                     .height = 48,
                     .robe = Colors::skin.darker(112),
                     .leftHand = {12, 134},
                     .rightHand = {32, 132},
                     .hair = QColor(110, 70, 40)};
    const Figure woman{.head = {98, 110},
                       .height = 46,
                       .robe = Colors::skin.darker(112),
                       .leftHand = {88, 132},
                       .rightHand = {108, 134},
                       .hair = QColor(236, 190, 84),
                       .longHair = true};
    // The same steps run for both figures: tail, figure, small horns, chain. The tail comes first
    // so the figure covers its root.
    for (const Figure &bound : {man, woman}) {
        // The tail's three points are offsets from the figure's head, so it follows each figure
        // without its own coordinates.
        drawShape(painter,
                  thickLine(smoothLine({bound.head + QPointF(8, 36), bound.head + QPointF(16, 44),
                                        bound.head + QPointF(12, 30)}),
                            1.6),
                  QColor(200, 90, 50), 0.6);
        drawFigure(painter, bound);
        drawHorns(painter, bound.head, 2.4);
        // Each chain ends 1.6 head radii below the head centre, so it follows the figure if its
        // values change.
        drawChain(painter, {60, 112}, bound.head + QPointF(0, headRadius(bound) * 1.6));
    }
}

// A night sky, a rocky base, a brick tower with flames at its windows and top, a tilted crown, a
// yellow zigzag polygon, drops and two falling figures.
void paintTower(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(22, 20, 44), QColor(76, 60, 96));
    drawShape(painter,
              polygon({{16, 176},
                       {22, 152},
                       {34, 140},
                       {50, 146},
                       {70, 136},
                       {88, 144},
                       {100, 156},
                       {106, 176}}),
              QColor(118, 98, 90));
    const QRectF tower(44, 50, 32, 92);
    drawShape(painter, roundedRect(tower, 0), QColor(176, 166, 156));
    QPen mortar(QColor(130, 120, 112), 0.8);
    painter.setPen(mortar);
    // Mortar lines start 8 below the top and repeat every 8 while above the bottom. With top 50
    // and bottom 142 that gives 11 lines, from y 58 to 138, each inset 1 from both sides.
    for (qreal y = tower.top() + 8; y < tower.bottom(); y += 8)
        painter.drawLine(QPointF(tower.left() + 1, y), QPointF(tower.right() - 1, y));
    for (const QPointF window : {QPointF(60, 66), QPointF(52, 96), QPointF(68, 116)}) {
        drawShape(painter, roundedRect(QRectF(window.x() - 4, window.y() - 6, 8, 12), 3),
                  QColor(60, 30, 30));
        // Flames at windows left of x 60 lean by -30 and the rest by 30; the window at exactly x
        // 60 takes 30.
        drawFlame(painter, window + QPointF(0, 4), 13, window.x() < 60 ? -30 : 30);
    }
    // Four flames along the top at x 46, 55, 64 and 73, with sizes alternating 14 and 18 and the
    // last argument stepping through -20, -8, 4 and 16.
    for (int i = 0; i < 4; ++i)
        drawFlame(painter, {46.0 + i * 9, 52}, 14 + (i % 2) * 4, -20 + i * 12);
    // The crown is drawn at the origin after moving to (74, 34) and rotating 32 degrees, so it
    // sits tilted beside the tower top. restore keeps the rotation from reaching later shapes.
    painter.save();
    painter.translate(74, 34);
    painter.rotate(32);
    drawCrown(painter, {0, 0}, 22, 13, 3);
    painter.restore();
    // The zigzag's first and last points lie at y 0 and x -2, so it comes in from the top-left
    // corner, partly outside the scene. The drops and figures drawn later lie over it.
    drawShape(painter,
              polygon({{4, 0},
                       {34, 18},
                       {27, 21},
                       {56, 32},
                       {49, 35},
                       {72, 46},
                       {42, 40},
                       {48, 37},
                       {18, 26},
                       {25, 23},
                       {-2, 8}}),
              QColor(255, 234, 100));
    for (const QPointF drop : {QPointF(14, 54), QPointF(100, 30), QPointF(94, 78), QPointF(12, 112),
                               QPointF(108, 104), QPointF(30, 80), QPointF(88, 130)})
        drawDrop(painter, drop, 4);
    // Each falling figure is built around a head at the origin. translate places the head, and the
    // rotation of 150 or 205 degrees swings the whole body around it, so a non-zero head field
    // would move the figure off that pivot.
    painter.save();
    painter.translate(24, 96);
    painter.rotate(150);
    drawFigure(painter, Figure{.head = {0, 0},
                               .height = 34,
                               .robe = QColor(70, 110, 190),
                               .leftHand = {-10, 14},
                               .rightHand = {10, 14},
                               .hair = QColor(110, 70, 40)});
    painter.restore();
    painter.save();
    painter.translate(98, 120);
    painter.rotate(205);
    drawFigure(painter, Figure{.head = {0, 0},
                               .height = 34,
                               .robe = QColor(196, 50, 50),
                               .leftHand = {-12, 10},
                               .rightHand = {12, 10},
                               .hair = QColor(236, 190, 84)});
    painter.restore();
}

// A night sky with a large star and seven small ones, green ground, a pool, and a kneeling figure
// pouring from two jugs.
void paintStar(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(14, 22, 72), QColor(70, 96, 170));
    drawShape(painter, star({60, 36}, 26, 9, 8), QColor(252, 220, 80));
    // A smaller, paler star on the same centre, drawn second so it shows over the middle of the
    // large one.
    drawShape(painter, star({60, 36}, 13, 6, 8, 22.5), QColor(255, 244, 170), 0.6);
    // Seven stars on the upper half of an ellipse around (60, 62) with radii 48 and 46. Angles run
    // from 180 to 360 degrees in 30-degree steps, and y grows downward, so i = 0 lands at (12,
    // 62), i = 3 at (60, 16) and i = 6 at (108, 62).
    for (int i = 0; i < 7; ++i) {
        const qreal angle = qDegreesToRadians(180.0 + i * 30.0);
        const QPointF at(60 + 48 * qCos(angle), 62 + 46 * qSin(angle));
        drawSmallStar(painter, at, 6);
    }
    drawShape(painter, polygon({{0, 116}, {40, 108}, {80, 118}, {120, 112}, {120, 176}, {0, 176}}),
              QColor(96, 156, 90));
    drawShape(painter, ellipse({88, 162}, 44, 16), QColor(70, 130, 204));
    const Figure maiden{.head = {56, 102},
                        .height = 56,
                        .robe = QColor(230, 230, 246),
                        .leftHand = {32, 128},
                        .rightHand = {80, 130},
                        .hair = QColor(236, 190, 84),
                        .longHair = true,
                        .hemWidth = 0.9};
    drawFigure(painter, maiden);
    QPen stream(QColor(150, 210, 250), 1.6, Qt::SolidLine, Qt::RoundCap);
    painter.setPen(stream);
    painter.setBrush(Qt::NoBrush);
    // Three strands per jug, each fanning further out. The left ones end at x 24, 19 and 14, the
    // right ones at 86, 91 and 96.
    for (int i = 0; i < 3; ++i) {
        painter.drawPath(smoothLine({{30, 140}, {26.0 - i * 3, 150}, {24.0 - i * 5, 164}}));
        painter.drawPath(smoothLine({{84, 140}, {86.0 + i * 3, 150}, {86.0 + i * 5, 160}}));
    }
    // Jugs are drawn after the streams so they hide where the strands start.
    drawJug(painter, {30, 138}, 14, 160);
    drawJug(painter, {84, 139}, 14, -160);
    // These circles repeat the maiden's leftHand and rightHand so her hands show over the jugs
    // instead of under them.
    drawShape(painter, circle({32, 128}, 2.6), Colors::skin);
    drawShape(painter, circle({80, 130}, 2.6), Colors::skin);
}

// Rays, a disc and a crescent, drops, two towers, a winding path, two dogs, and a pool with a
// crayfish on top.
void paintMoon(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(28, 36, 90), QColor(96, 104, 164));
    // Rays, disc and crescent share the centre (60, 38) and are drawn in that order, so the disc
    // covers the rays' inner ends and the crescent sits on the disc.
    drawShape(painter, rays({60, 38}, 22, 32, 16, 5), QColor(246, 226, 150), 0.6);
    drawShape(painter, circle({60, 38}, 22), QColor(226, 222, 196));
    drawShape(painter, crescent({60, 38}, 20, {9, -3}), QColor(250, 214, 90));
    dot(painter, {49, 33}, 1.4);
    for (const QPointF drop :
         {QPointF(38, 70), QPointF(52, 76), QPointF(68, 74), QPointF(82, 68), QPointF(60, 86)})
        drawDrop(painter, drop, 3.6);
    paintVerticalGradient(painter, sceneBelow(118), QColor(92, 130, 110), QColor(54, 92, 84));
    // The two towers are mirror images about x 60: the left spans 4 to 24 and the right 96 to 116.
    drawTower(painter, QRectF(4, 72, 20, 70), QColor(160, 160, 178), 2);
    drawTower(painter, QRectF(96, 72, 20, 70), QColor(160, 160, 178), 2);
    // A path winding up from (60, 156) to (60, 118). It is drawn before the dogs and the pool, so
    // both cover parts of it.
    drawShape(painter,
              taperedLine(smoothLine({{60, 156}, {44, 142}, {66, 132}, {56, 124}, {60, 118}}), 6,
                          1.2, 40),
              QColor(226, 206, 150), 0.6);
    // The two dogs share a size but differ in colour and in the final flag.
    drawHowlingDog(painter, QRectF(22, 110, 24, 30), QColor(240, 230, 212), true);
    drawHowlingDog(painter, QRectF(74, 110, 24, 30), QColor(120, 122, 138), false);
    // The pool goes down before the crayfish so the creature sits on the water.
    drawShape(painter, ellipse({60, 164}, 54, 14), QColor(50, 104, 186));
    drawCrayfish(painter, QRectF(51, 146, 18, 24));
}

// A sun with a face, a brick wall with flowers, ground, and a child on a horse holding a banner.
void paintSun(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(100, 176, 240), QColor(206, 232, 250));
    const QPointF sun(60, 44);
    // Two ray sets on the same centre. The shorter, yellower set is drawn second so it lies over
    // the longer orange one.
    drawShape(painter, rays(sun, 22, 42, 12, 7), QColor(248, 160, 40), 0.6);
    drawShape(painter, rays(sun, 22, 34, 12, 5, 15), QColor(255, 220, 80), 0.6);
    drawShape(painter, circle(sun, 24), QColor(254, 212, 64));
    drawFace(painter, sun + QPointF(0, 2), 20);
    const QRectF wall(0, 104, 120, 26);
    drawShape(painter, roundedRect(wall, 0), QColor(196, 140, 104));
    QPen mortar(QColor(150, 100, 74), 0.8);
    painter.setPen(mortar);
    // Three brick rows 8.7 high fill the 26-high wall. Vertical joints start at x 0 on even rows
    // and x 8 on odd rows and repeat every 16, so each row's joints fall halfway between the ones
    // above.
    for (int row = 0; row < 3; ++row) {
        const qreal y = wall.top() + row * 8.7;
        painter.drawLine(QPointF(0, y), QPointF(120, y));
        for (qreal x = (row % 2) * 8; x < 120; x += 16)
            painter.drawLine(QPointF(x, y), QPointF(x, y + 8.7));
    }
    // Stems run from each flower head down to y 106, 2 below the wall top, so each stem overlaps
    // the top of the wall drawn before it.
    for (const QPointF flower :
         {QPointF(12, 90), QPointF(34, 86), QPointF(86, 86), QPointF(108, 90)}) {
        drawShape(painter, thickLine(flower, QPointF(flower.x(), 106), 2), QColor(80, 150, 60),
                  0.6);
        drawFlower(painter, flower, 8, QColor(255, 206, 40), QColor(130, 80, 40), 12);
    }
    paintVerticalGradient(painter, sceneBelow(130), QColor(130, 196, 100), QColor(90, 160, 80));
    drawHorse(painter, QRectF(22, 114, 72, 56), QColor(248, 246, 240));
    const Figure child{.head = {62, 102},
                       .height = 34,
                       .robe = Colors::skin,
                       .leftHand = {46, 110},
                       .rightHand = {82, 98},
                       .hair = QColor(240, 196, 80),
                       .hemWidth = 0.5};
    // The leg is drawn before the child so the figure covers its top end.
    drawShape(painter, thickLine(smoothLine({{64, 128}, {70, 136}, {64, 146}}), 5), Colors::skin);
    drawFigure(painter, child);
    drawDrop(painter, {62, 96}, 4, QColor(214, 50, 50));
    // The banner is drawn after the figure, and a skin circle at the child's right hand (82, 98)
    // is drawn last so the hand sits over the banner.
    drawBanner(painter, {82, 72}, 44, 18, QColor(214, 50, 50), true);
    drawShape(painter, circle({82, 98}, 1.6), Colors::skin);
}

// Corner creatures on clouds, an oval wreath with red loops at top and bottom, and a dancer
// holding two wands with a sash drawn over her.
void paintWorld(QPainter &painter)
{
    paintVerticalGradient(painter, sceneRect, QColor(56, 84, 168), QColor(118, 156, 216));
    // The four corner creatures use the same rectangles as in paintWheelOfFortune.
    drawCreatureOnCloud(painter, QRectF(2, 2, 36, 31), LivingCreature::Angel);
    drawCreatureOnCloud(painter, QRectF(82, 2, 36, 31), LivingCreature::Eagle);
    drawCreatureOnCloud(painter, QRectF(2, 142, 36, 31), LivingCreature::Bull);
    drawCreatureOnCloud(painter, QRectF(82, 142, 36, 31), LivingCreature::Lion);
    const QPointF centre(60, 88);
    const qreal rx = 32;
    const qreal ry = 52;
    QPainterPath wreath;
    // Forty leaves at 9-degree steps go once round an ellipse with radii 32 and 52. Each leaf is
    // turned to the curve's tangent, the atan2 of the derivative (-rx sin t, ry cos t). Even
    // leaves are pushed out by 6% and tilted -25, odd ones pulled in and tilted +25, so they
    // alternate. For i = 0: t = 0, at = (92, 88), tangent 90, leaf centre (93.92, 88), angle 65.
    for (int i = 0; i < 40; ++i) {
        const qreal t = qDegreesToRadians(i * 9.0);
        const QPointF at = centre + QPointF(rx * qCos(t), ry * qSin(t));
        const qreal tangent = qRadiansToDegrees(qAtan2(ry * qCos(t), -rx * qSin(t)));
        const qreal outwards = i % 2 == 0 ? 1.06 : 0.94;
        wreath.addPath(
            ellipse(centre + (at - centre) * outwards, 5.2, 2.4, tangent + (i % 2 ? 25 : -25)));
    }
    // All 40 leaves are in one path, so they are filled in a single call.
    drawShape(painter, wreath, QColor(76, 156, 84), 0.7);
    // Red loops at the top and bottom of the wreath, at y 36 and 140.
    for (qreal y : {centre.y() - ry, centre.y() + ry})
        drawShape(painter, lemniscate({centre.x(), y}, 8, 3.5), QColor(214, 52, 52), 0.8);
    // The wands pass close to the dancer's hands at (37, 78) and (83, 78).
    drawWand(painter, {36, 84}, {38, 70}, 2.2);
    drawWand(painter, {84, 84}, {82, 70}, 2.2);
    // The legs are drawn before the dancer so her figure covers where they meet the body.
    drawShape(painter, thickLine(smoothLine({{56, 110}, {57, 120}, {56, 128}}), 3), Colors::skin);
    drawShape(painter, thickLine(smoothLine({{63, 110}, {72, 116}, {58, 122}}), 3), Colors::skin);
    const Figure dancer{.head = {60, 60},
                        .height = 54,
                        .robe = Colors::skin,
                        .leftHand = {37, 78},
                        .rightHand = {83, 78},
                        .hair = QColor(130, 80, 44),
                        .hemWidth = 0.36};
    drawFigure(painter, dancer);
    drawShape(painter,
              thickLine(smoothLine({{50, 70}, {72, 82}, {62, 98}, {48, 104}, {66, 112}}), 6),
              QColor(140, 74, 176));
}
