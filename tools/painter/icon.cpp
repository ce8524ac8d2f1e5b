#include "icon.h"

#include "drawing.h"
#include "swatches.h"

#include <QPainter>

namespace {

// The icon is designed on a 256 x 256 grid and scaled to each size.
constexpr qreal designSize = 256;
constexpr QRectF cardRect(48, 10, 160, 236);
constexpr QRectF windowRect(66, 30, 124, 126);

void paintCardBody(QPainter &painter)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRoundedRect(cardRect.translated(4, 6), 20, 20);
    painter.setPen(QPen(Colors::gold, 8));
    painter.setBrush(Colors::navy);
    painter.drawRoundedRect(cardRect.adjusted(4, 4, -4, -4), 18, 18);
}

// Small icons leave out the thin rays, which would only blur the star.
void paintStarWindow(QPainter &painter, bool withRays)
{
    QRadialGradient sky(windowRect.center(), windowRect.width() * 0.7);
    sky.setColorAt(0, QColor(86, 120, 210));
    sky.setColorAt(1, QColor(40, 52, 120));
    painter.setPen(Qt::NoPen);
    painter.setBrush(sky);
    painter.drawRoundedRect(windowRect, 10, 10);
    const QPointF centre = windowRect.center();
    if (withRays) {
        painter.setBrush(QColor(255, 226, 110));
        painter.drawPath(rays(centre, 30, 58, 16, 5, 11.25));
    }
    painter.setPen(QPen(QColor(150, 100, 20), 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Colors::gold);
    painter.drawPath(star(centre, 52, withRays ? 18 : 24, 8));
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 246, 200));
    painter.drawPath(star(centre, 20, 9, 8, 22.5));
}

void paintColourBands(QPainter &painter)
{
    // The four element colours, each a swatch of the reading's colour table.
    const char *const elementSwatches[] = {"red.jpg", "yellow.jpg", "green.jpg", "blue.jpg"};
    const qreal width = windowRect.width() / 4;
    const QRectF bandArea(windowRect.left(), 172, windowRect.width(), 54);
    painter.save();
    QPainterPath clip;
    clip.addRoundedRect(bandArea, 10, 10);
    painter.setClipPath(clip);
    for (int i = 0; i < 4; ++i)
        painter.fillRect(QRectF(bandArea.left() + i * width, bandArea.top(), width,
                                bandArea.height()),
                         QColor(swatchColour(elementSwatches[i])));
    painter.restore();
}

} // namespace

QImage paintIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / designSize, size / designSize);
    paintCardBody(painter);
    paintStarWindow(painter, size >= 128);
    paintColourBands(painter);
    return image;
}
