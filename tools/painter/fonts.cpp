#include "fonts.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QStringList>

namespace {

const QString fontFolder = QStringLiteral("/usr/share/fonts/truetype/dejavu/");

struct FontFile {
    const char *file;
    bool serif;
};

constexpr FontFile fontFiles[] = {
    {"DejaVuSans.ttf", false},
    {"DejaVuSans-Bold.ttf", false},
    {"DejaVuSerif.ttf", true},
    {"DejaVuSerif-Bold.ttf", true},
};

QString sansFamily;
QString serifFamily;

QFont makeFont(const QString &family, qreal pixelSize, QFont::Weight weight)
{
    QFont font(family);
    font.setPixelSize(qRound(pixelSize));
    font.setWeight(weight);
    // Never fall back to another font for a missing character.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferAntialias));
    return font;
}

} // namespace

bool loadFonts(QString *error)
{
    for (const FontFile &entry : fontFiles) {
        const QString path = fontFolder + QLatin1String(entry.file);
        const int id = QFontDatabase::addApplicationFont(path);
        const QStringList families = QFontDatabase::applicationFontFamilies(id);
        if (id < 0 || families.isEmpty()) {
            *error = QStringLiteral("cannot load font %1").arg(path);
            return false;
        }
        (entry.serif ? serifFamily : sansFamily) = families.first();
    }
    return true;
}

QFont sansFont(qreal pixelSize, QFont::Weight weight)
{
    return makeFont(sansFamily, pixelSize, weight);
}

QFont serifFont(qreal pixelSize, QFont::Weight weight)
{
    return makeFont(serifFamily, pixelSize, weight);
}

qreal widestLine(const QFont &font, const QString &text)
{
    const QFontMetricsF metrics(font);
    qreal widest = 0;
    for (const QString &line : text.split(u'\n'))
        widest = qMax(widest, metrics.horizontalAdvance(line));
    return widest;
}

QFont fittedFont(QFont font, const QString &text, qreal width)
{
    while (font.pixelSize() > 1 && widestLine(font, text) > width)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}
