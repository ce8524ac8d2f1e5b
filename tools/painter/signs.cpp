/*
 * Renders one 200-unit square picture per sign. paintSign picks the sign's colour family from its
 * element and its place on the ring from its glyph. It then paints the background, medallion,
 * emblem, glyph badge and name ribbon in that order, each layer over the earlier ones. The signs
 * come from a fixed table whose glyph codes rise by one from entry to entry, and signs() exposes
 * that table as a read-only span. Each emblem is a function stored in its Sign and drawn inside a
 * DesignFrame placed over the medallion.
 */
#include "signs.h"

#include "drawing.h"
#include "fonts.h"

#include <QPainter>
#include <QRadialGradient>
#include <QtMath>

#include <array>

namespace {

// Twelve signs in ring order. The glyph codes rise by one per entry, which lets paintSign turn a
// glyph into a stud position from 0 to 11. Each element occurs three times.
constexpr std::array signTable{
    Sign{"aries.jpg", u'\u2648', "Aries", Element::Fire, drawRamEmblem},
    Sign{"taurus.jpg", u'\u2649', "Taurus", Element::Earth, drawBullEmblem},
    Sign{"gemini.jpg", u'\u264A', "Gemini", Element::Air, drawTwinsEmblem},
    Sign{"cancer.jpg", u'\u264B', "Cancer", Element::Water, drawCrabEmblem},
    Sign{"leo.jpg", u'\u264C', "Leo", Element::Fire, drawLionEmblem},
    Sign{"virgo.jpg", u'\u264D', "Virgo", Element::Earth, drawMaidenEmblem},
    Sign{"libra.jpg", u'\u264E', "Libra", Element::Air, drawScalesEmblem},
    Sign{"scorpio.jpg", u'\u264F', "Scorpio", Element::Water, drawScorpionEmblem},
    Sign{"sagittarius.jpg", u'\u2650', "Sagittarius", Element::Fire, drawArcherEmblem},
    Sign{"capricorn.jpg", u'\u2651', "Capricorn", Element::Earth, drawSeaGoatEmblem},
    Sign{"aquarius.jpg", u'\u2652', "Aquarius", Element::Air, drawWaterBearerEmblem},
    Sign{"pisces.jpg", u'\u2653', "Pisces", Element::Water, drawFishesEmblem},
};

// Each element has its own colour family: light for the glow behind the
// medallion, mid for the medallion, deep for the edges and the lettering.
struct ElementLook {
    QRgb light;
    QRgb mid;
    QRgb deep;
};

// In the order of the Element enumeration.
constexpr std::array<ElementLook, 4> elementLooks{
    ElementLook{qRgb(255, 206, 110), qRgb(226, 92, 44), qRgb(128, 26, 24)},   // fire
    ElementLook{qRgb(214, 226, 150), qRgb(112, 150, 70), qRgb(78, 60, 32)},   // earth
    ElementLook{qRgb(255, 248, 204), qRgb(126, 186, 232), qRgb(52, 98, 160)}, // air
    ElementLook{qRgb(170, 232, 230), qRgb(34, 132, 168), qRgb(16, 50, 104)},  // water
};

// position in paintSign is the glyph minus this value, for example 4 for the fifth entry.
constexpr char16_t firstGlyph = u'\u2648'; // the Aries symbol; the others follow in order
constexpr int pictureSize = 200;
// The medallion centre sits 8 above the picture's centre, which leaves room for the name band
// below.
constexpr QPointF medallionCentre(100, 92);
constexpr qreal medallionRadius = 76;

void paintBackground(QPainter &painter, const ElementLook &look)
{
    // From the medallion centre, radius 150 reaches every corner (the farthest, (0, 200), is about
    // 147 away), so the whole square lies inside the gradient.
    QRadialGradient glow(medallionCentre, 150);
    glow.setColorAt(0, QColor(look.light));
    glow.setColorAt(0.55, QColor(look.mid).lighter(125));
    glow.setColorAt(1, QColor(look.deep));
    painter.fillRect(QRect(0, 0, pictureSize, pictureSize), glow);
}

void paintMedallion(QPainter &painter, const ElementLook &look, int position)
{
    // The disc's gradient is centred 20 above the medallion with radius 91.2, so the top is lit
    // and the bottom darker.
    QRadialGradient disc(medallionCentre - QPointF(0, 20), medallionRadius * 1.2);
    disc.setColorAt(0, QColor(look.mid).lighter(130));
    disc.setColorAt(1, QColor(look.mid).darker(125));
    drawShape(painter, circle(medallionCentre, medallionRadius), disc, 0);
    QPen ring(Colors::gold, 3);
    painter.setPen(ring);
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(medallionCentre, medallionRadius, medallionRadius);
    painter.setPen(QPen(Colors::cream, 1));
    painter.drawEllipse(medallionCentre, medallionRadius - 5, medallionRadius - 5);
    // Twelve studs on the ring, the sign's own one lit: its place in the zodiac.
    for (int i = 0; i < 12; ++i) {
        // Studs start at the top (angle -90) and go clockwise on screen: i = 0 is at (100, 16) and
        // i = 3 at (176, 92). A position outside 0 to 11 lights no stud.
        const qreal angle = qDegreesToRadians(-90.0 + i * 30.0);
        const QPointF at = medallionCentre + QPointF(qCos(angle), qSin(angle)) * medallionRadius;
        drawShape(painter, circle(at, i == position ? 4.5 : 2.6),
                  i == position ? Colors::cream : Colors::gold, 0.8);
    }
}

void paintGlyph(QPainter &painter, const ElementLook &look, char16_t glyph)
{
    const QPointF centre(28, 28);
    // A badge at (28, 28) with radius 19 in the top-left corner, just clear of the medallion's
    // edge.
    drawShape(painter, circle(centre, 19), QColor(look.deep), 0);
    painter.setPen(QPen(Colors::gold, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, 19, 19);
    QPainterPath outline;
    // The glyph becomes a path at the origin, sitting on its baseline, and is then moved so its
    // bounding box centre lands on the badge centre. This centres it whatever the font's metrics
    // are.
    outline.addText(0, 0, sansFont(24), QString(QChar(glyph)));
    outline.translate(centre - outline.boundingRect().center());
    painter.setPen(Qt::NoPen);
    painter.setBrush(Colors::cream);
    painter.drawPath(outline);
}

void paintName(QPainter &painter, const ElementLook &look, const QString &name)
{
    // The band is 140 wide and 28 high near the bottom of the picture, from y 164 to 192.
    const QRectF band(30, 164, 140, 28);
    QPainterPath ribbon;
    // Ribbon tails: a shape reaching 14 beyond each side of the band, with a notch 6 beyond it. It
    // is drawn darker and before the band, so only the tails show.
    ribbon.moveTo(band.left() - 14, band.top() + 4);
    ribbon.lineTo(band.left() - 6, band.center().y() + 2);
    ribbon.lineTo(band.left() - 14, band.bottom() + 2);
    ribbon.lineTo(band.right() + 14, band.bottom() + 2);
    ribbon.lineTo(band.right() + 6, band.center().y() + 2);
    ribbon.lineTo(band.right() + 14, band.top() + 4);
    ribbon.closeSubpath();
    drawShape(painter, ribbon, QColor(look.deep).darker(130), 0);
    QPainterPath front;
    front.addRoundedRect(band, 4, 4);
    drawShape(painter, front, Colors::cream, 0);
    painter.setPen(QPen(Colors::gold, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(band.adjusted(2, 2, -2, -2), 3, 3);
    // As on the cards' title band: the type shrinks to keep clear of the gold line.
    painter.setFont(fittedFont(serifFont(18, QFont::Bold), name, band.width() - 12));
    painter.setPen(QColor(look.deep));
    painter.drawText(band, Qt::AlignCenter, name);
}

void paintEmblem(QPainter &painter, const Sign &sign)
{
    // The emblem frame is a 108-unit square centred on the medallion and raised by 2, running from
    // (46, 36) to (154, 144).
    const qreal size = 108;
    DesignFrame frame(painter,
                      QRectF(medallionCentre.x() - size / 2, medallionCentre.y() - size / 2 - 2,
                             size, size),
                      {100, 100});
    // The emblem is drawn while frame is still in scope.
    sign.emblem(painter);
}

} // namespace

std::span<const Sign> signs()
{
    // The span refers to the static table, so it stays valid for as long as the program runs.
    return signTable;
}

QImage paintSign(const Sign &sign, const QString &name, qreal scale)
{
    // The sign's place on the ring, from the glyph's distance to the first glyph.
    const int position = sign.glyph - firstGlyph;
    // Indexes elementLooks by the element's value, so the order of the Element enumeration must
    // match this array's order.
    const ElementLook &look = elementLooks[size_t(sign.element)];
    QImage image = canvas(QSize(pictureSize, pictureSize), scale);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    // Layers go back to front, and the name ribbon comes last so nothing covers it. The name shown
    // comes from the caller, not from the table.
    paintBackground(painter, look);
    paintMedallion(painter, look, position);
    paintEmblem(painter, sign);
    paintGlyph(painter, look, sign.glyph);
    paintName(painter, look, name);
    return image;
}
