#pragma once

#include <QColor>
#include <QRectF>

class QPainter;

// Animals, each drawn into `box`; side views face left unless mirrored.
void drawLion(QPainter &painter, const QRectF &box, bool facingRight = false);
void drawHorse(QPainter &painter, const QRectF &box, const QColor &coat, bool facingRight = false);
// The horse without neck and head, for a rider's torso to rise from.
void drawHorseBody(QPainter &painter, const QRectF &box, const QColor &coat,
                   bool facingRight = false);
// A dog or wolf sitting on its haunches and howling upwards.
void drawHowlingDog(QPainter &painter, const QRectF &box, const QColor &coat, bool facingRight);
void drawFish(QPainter &painter, const QRectF &box, const QColor &scales, bool facingRight);
// A sphinx lying down, seen from the front.
void drawSphinx(QPainter &painter, const QRectF &box, const QColor &body);
void drawCrayfish(QPainter &painter, const QRectF &box);
void drawRamHead(QPainter &painter, const QRectF &box);
void drawSnake(QPainter &painter, const QRectF &box, const QColor &colour);

// The four winged creatures seen in the corners of some cards.
enum class LivingCreature { Angel, Eagle, Bull, Lion };
void drawCreatureOnCloud(QPainter &painter, const QRectF &box, LivingCreature creature);
