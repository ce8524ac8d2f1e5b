#pragma once

#include "scenes.h"

#include <QImage>

#include <span>

struct Card {
    const char *key;     // file name of the card picture
    const char *title;   // as the reading names the card, in English
    const char *numeral; // its place among the major arcana
    ScenePainter scene;
};

// The program's translations give the titles' words in this context.
inline constexpr char cardTitleContext[] = "TarotCard";

// The nineteen cards in the order of the card picture list.
std::span<const Card> cards();
// The card with `title` on it (its own, or a translation), at `scale` device pixels to a
// pixel of the 142 × 250 design.
QImage paintCard(const Card &card, const QString &title, qreal scale);
