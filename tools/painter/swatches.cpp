#include "swatches.h"

#include <QColor>

#include <array>
#include <cstring>

namespace {

constexpr std::array swatchTable{
    Swatch{"blue.jpg", qRgb(30, 84, 196)},    Swatch{"coral.jpg", qRgb(250, 128, 96)},
    Swatch{"gold.jpg", qRgb(212, 164, 28)},   Swatch{"green.jpg", qRgb(34, 139, 58)},
    Swatch{"indigo.jpg", qRgb(72, 30, 140)},  Swatch{"magenta.jpg", qRgb(214, 30, 160)},
    Swatch{"olive.jpg", qRgb(128, 128, 20)},  Swatch{"orange.jpg", qRgb(246, 134, 20)},
    Swatch{"red.jpg", qRgb(206, 28, 36)},     Swatch{"turquoise.jpg", qRgb(56, 208, 196)},
    Swatch{"violet.jpg", qRgb(140, 70, 210)}, Swatch{"yellow.jpg", qRgb(252, 222, 30)},
};

constexpr QSize swatchSize(25, 25);

} // namespace

std::span<const Swatch> swatches()
{
    return swatchTable;
}

QRgb swatchColour(const char *key)
{
    for (const Swatch &swatch : swatchTable) {
        if (std::strcmp(swatch.key, key) == 0)
            return swatch.rgb;
    }
    Q_UNREACHABLE();
}

QImage paintSwatch(const Swatch &swatch, qreal scale)
{
    QImage image(swatchSize * scale, QImage::Format_RGB32);
    image.fill(QColor(swatch.rgb));
    return image;
}
