#pragma once

#include <QColor>
#include <QPointF>

class QPainter;

// A standing or seated person in a long garment, seen from the front.
// Scenes place the head and the hands; crowns, beards and props are drawn
// on top using the anchor functions below.
struct Figure {
    QPointF head;       // centre of the head
    qreal height = 100; // from the top of the head to the hem
    QColor robe;
    QPointF leftHand;  // on the viewer's left
    QPointF rightHand; // on the viewer's right
    QColor inner = {}; // garment showing down the middle, if valid
    QColor hair = {};  // no hair if invalid
    bool longHair = false;
    qreal hemWidth = 0.48; // width at the hem, as a share of the height
};

qreal headRadius(const Figure &figure);
void drawFigure(QPainter &painter, const Figure &figure);
// A simple face: two eyes and a small mouth.
void drawFace(QPainter &painter, QPointF centre, qreal radius);
