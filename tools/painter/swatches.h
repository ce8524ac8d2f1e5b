#pragma once

#include <QImage>
#include <QRgb>

#include <span>

struct Swatch {
    const char *key; // file name of the swatch picture
    QRgb rgb;
};

// The twelve reading colours, in the order of the swatch picture list.
std::span<const Swatch> swatches();
QRgb swatchColour(const char *key);
// `scale` device pixels to a pixel of the 25 × 25 design.
QImage paintSwatch(const Swatch &swatch, qreal scale);
