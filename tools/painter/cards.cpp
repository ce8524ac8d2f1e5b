#include "cards.h"

#include "drawing.h"
#include "fonts.h"

#include <QFontMetricsF>
#include <QPainter>

#include <array>

namespace {

constexpr std::array cardTable{
    Card{"death.jpg", "Death", "XIII", paintDeath},
    Card{"empress.jpg", "Empress", "III", paintEmpress},
    Card{"highpriestess2.jpg", "High Priestess", "II", paintHighPriestess},
    Card{"justice.jpg", "Justice", "XI", paintJustice},
    Card{"magician.jpg", "Magician", "I", paintMagician},
    Card{"strength.jpg", "Strength", "VIII", paintStrength},
    Card{"sun.jpg", "Sun", "XIX", paintSun},
    Card{"temperance.jpg", "Temperance", "XIV", paintTemperance},
    Card{"thechariot.jpg", "The Chariot", "VII", paintChariot},
    Card{"thedevil.jpg", "The Devil", "XV", paintDevil},
    Card{"theemperor.jpg", "The Emperor", "IV", paintEmperor},
    Card{"thehermit.jpg", "The Hermit", "IX", paintHermit},
    Card{"thehierophant.jpg", "The Hierophant", "V", paintHierophant},
    Card{"thelovers.jpg", "The Lovers", "VI", paintLovers},
    Card{"themoon.jpg", "The Moon", "XVIII", paintMoon},
    Card{"thestar.jpg", "The Star", "XVII", paintStar},
    Card{"tower.jpg", "Tower", "XVI", paintTower},
    Card{"wheeloffortune.jpg", "Wheel of Fortune", "X", paintWheelOfFortune},
    Card{"world.jpg", "World", "XXI", paintWorld},
};

constexpr QSize cardSize(142, 250);
constexpr QRectF innerFrame(4.5, 4.5, 133, 241);
constexpr QRectF numeralBand(10, 7, 122, 21);
constexpr QRectF sceneArea(9, 29, 124, 182);
constexpr QRectF titleBand(9, 216, 124, 25);
const QColor parchment(246, 234, 204);

void paintFrame(QPainter &painter)
{
    painter.fillRect(QRect(QPoint(0, 0), cardSize), Colors::navy);
    painter.setPen(QPen(Colors::gold, 1.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(innerFrame, 5, 5);
}

void paintNumeral(QPainter &painter, const char *numeral)
{
    painter.setFont(serifFont(14, QFont::Bold));
    painter.setPen(Colors::gold);
    painter.drawText(numeralBand, Qt::AlignCenter, QString::fromLatin1(numeral));
    const qreal half = QFontMetricsF(painter.font()).horizontalAdvance(QString::fromLatin1(numeral))
                       / 2;
    const qreal y = numeralBand.center().y();
    for (qreal side : {-1.0, 1.0}) {
        const qreal x = numeralBand.center().x() + side * (half + 12);
        drawShape(painter, star(QPointF(x, y), 4, 1.6, 4), Colors::gold, 0);
        painter.setPen(QPen(Colors::gold, 0.8));
        painter.drawLine(QPointF(x + side * 7, y), QPointF(x + side * 30, y));
    }
}

void paintScene(QPainter &painter, ScenePainter scene)
{
    QPainterPath window;
    window.addRoundedRect(sceneArea, 3, 3);
    painter.save();
    painter.setClipPath(window);
    {
        DesignFrame frame(painter, sceneArea, sceneSize);
        scene(painter);
    }
    painter.restore();
    painter.setPen(QPen(Colors::gold, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(window);
}

// A title on one line is set no smaller than this, the size of the longest English one.
constexpr int smallestOneLineTitle = 11;

// The title as it is set: on one line, or, where that would need smaller type, on two,
// split at the blank that makes them most even.
QString titleLines(const QString &title, const QFont &type, qreal width)
{
    if (fittedFont(type, title, width).pixelSize() >= smallestOneLineTitle)
        return title;
    QString lines = title;
    for (qsizetype blank = title.indexOf(u' '); blank >= 0;
         blank = title.indexOf(u' ', blank + 1)) {
        QString split = title;
        split[blank] = u'\n';
        if (lines == title || widestLine(type, split) < widestLine(type, lines))
            lines = split;
    }
    return lines;
}

void paintTitle(QPainter &painter, const QString &title)
{
    const QFont type = serifFont(13, QFont::Bold);
    const qreal width = titleBand.width() - 12;
    const QString lines = titleLines(title, type, width);
    // The longest titles get a slightly smaller type to stay inside the banner; one on two
    // lines has the banner grow up into the scene by a line.
    const QFont font = fittedFont(type, lines, width);
    QRectF band = titleBand;
    band.setTop(band.top() - lines.count(u'\n') * QFontMetricsF(font).lineSpacing());
    QPainterPath banner;
    banner.addRoundedRect(band, 3, 3);
    drawShape(painter, banner, parchment, 0);
    painter.setPen(QPen(Colors::gold, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(band.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    painter.setFont(font);
    painter.setPen(QColor(60, 36, 28));
    painter.drawText(band, Qt::AlignCenter, lines);
}

} // namespace

std::span<const Card> cards()
{
    return cardTable;
}

QImage paintCard(const Card &card, const QString &title, qreal scale)
{
    QImage image = canvas(cardSize, scale);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing
                           | QPainter::SmoothPixmapTransform);
    paintFrame(painter);
    paintNumeral(painter, card.numeral);
    paintScene(painter, card.scene);
    paintTitle(painter, title);
    return image;
}
