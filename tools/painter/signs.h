#pragma once

#include "emblems.h"

#include <QImage>

#include <span>

enum class Element { Fire, Earth, Air, Water };

struct Sign {
    const char *key;  // file name of the sign picture
    char16_t glyph;   // the sign's astrological symbol
    const char *name; // as the reading names the sign, in English
    Element element;
    EmblemPainter emblem;
};

// The program's translations give the names' words in this context.
inline constexpr char signNameContext[] = "Sign";

// The twelve signs in zodiac order, the order of the sign picture list.
std::span<const Sign> signs();
// The sign with `name` on it (its own, or a translation), at `scale` device pixels to a
// pixel of the 200 × 200 design.
QImage paintSign(const Sign &sign, const QString &name, qreal scale);
