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

void paintTitle(QPainter &painter, const QString &title)
{
    QPainterPath banner;
    banner.addRoundedRect(titleBand, 3, 3);
    drawShape(painter, banner, parchment, 0);
    painter.setPen(QPen(Colors::gold, 1.2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRoundedRect(titleBand.adjusted(1.5, 1.5, -1.5, -1.5), 2, 2);
    // The longest titles get a slightly smaller type to stay inside the banner.
    painter.setFont(fittedFont(serifFont(13, QFont::Bold), title, titleBand.width() - 12));
    painter.setPen(QColor(60, 36, 28));
    painter.drawText(titleBand, Qt::AlignCenter, title);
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
