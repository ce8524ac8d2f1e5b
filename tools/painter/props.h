#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>

class QPainter;

// Objects the card figures hold or stand among.
void drawPillar(QPainter &painter, const QRectF &area, const QColor &colour);
void drawTower(QPainter &painter, const QRectF &area, const QColor &colour, int windows);
void drawCrown(QPainter &painter, QPointF baseCentre, qreal width, qreal height, int points);
void drawCup(QPainter &painter, QPointF rimCentre, qreal size, qreal tiltDegrees = 0);
void drawJug(QPainter &painter, QPointF mouth, qreal size, qreal tiltDegrees);
void drawSword(QPainter &painter, QPointF hilt, QPointF tip, qreal width);
void drawWand(QPainter &painter, QPointF from, QPointF to, qreal width);
// A balance hanging from `top`, its beam `width` wide.
void drawScales(QPainter &painter, QPointF top, qreal width);
void drawKey(QPainter &painter, QPointF bow, QPointF tip, qreal size, const QColor &metal);
void drawLantern(QPainter &painter, QPointF top, qreal size);
void drawAnkh(QPainter &painter, QPointF centre, qreal size);
void drawOrb(QPainter &painter, QPointF centre, qreal radius);
void drawWheatEar(QPainter &painter, QPointF base, qreal height, qreal leanDegrees);
void drawFlower(QPainter &painter, QPointF centre, qreal radius, const QColor &petals,
                const QColor &heart, int petalCount);
void drawPentacle(QPainter &painter, QPointF centre, qreal radius);
void drawVenusSign(QPainter &painter, QPointF centre, qreal size, const QColor &colour);
void drawBanner(QPainter &painter, QPointF poleTop, qreal poleLength, qreal flagSize,
                const QColor &flag, bool flagToRight);
// Falling drops of light (the small flames of the tower and moon cards).
void drawDrop(QPainter &painter, QPointF centre, qreal size,
              const QColor &colour = QColor(255, 214, 90));
// A tongue of fire rising from `base`, leaning by the given angle.
void drawFlame(QPainter &painter, QPointF base, qreal size, qreal leanDegrees = 0);
