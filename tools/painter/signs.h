#pragma once

#include "emblems.h"

#include <QImage>

#include <span>

enum class Element { Fire, Earth, Air, Water };

struct Sign {
    const char *key; // file name of the sign picture
    char16_t glyph;  // the sign's astrological symbol
    const char *name;
    Element element;
    EmblemPainter emblem;
};

// The twelve signs in zodiac order, the order of the sign picture list.
std::span<const Sign> signs();
// `scale` device pixels to a pixel of the 200 × 200 design.
QImage paintSign(const Sign &sign, qreal scale);
