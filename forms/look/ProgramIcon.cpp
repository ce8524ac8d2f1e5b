#include "forms/look/ProgramIcon.h"
#include "forms/look/ProgramIconPixels.h"
#include "forms/look/SharpPicture.h"

#include <QPixmapCache>
#include <QtMath>
#include <iterator>

namespace {

constexpr int kIconSize = 32;
constexpr int kStoredSizes[] = {32, 48, 64, 128};

QString iconFile(int size)
{
    return QStringLiteral(":/icons/velarune-%1.png").arg(size);
}

// The smallest stored icon that covers the device pixels, or the largest. Only that
// one is decoded: a QIcon of the set would decode all four on creation.
QImage iconFor(qreal devicePixelRatio)
{
    const int devicePixels = qCeil(kIconSize * devicePixelRatio);
    int size = kStoredSizes[std::size(kStoredSizes) - 1];
    for (int stored : kStoredSizes) {
        if (stored >= devicePixels) {
            size = stored;
            break;
        }
    }
    QImage icon(iconFile(size), "PNG");
    icon.setDevicePixelRatio(qreal(size) / kIconSize);
    return icon;
}

} // namespace

QPixmap programIcon()
{
    // Pixels made at build time: the title bar's icon costs start-up no decoding. The
    // picture stays in Qt's pixmap cache, as one loaded from a file would, so every
    // window shows the same one: Qt keeps what it makes of an icon for a title bar under
    // the picture's identity (QPixmapIconEngine::pixmap, still so in Qt 6.12 dev), and a
    // new picture per window would add to that each time; Qt 6.4 also keeps each such key
    // for good (QTBUG-112200, mended in Qt 6.6).
    static const QString kCacheKey = QStringLiteral("velarune:title-bar-icon");
    QPixmap icon;
    if (!QPixmapCache::find(kCacheKey, &icon)) {
        icon = QPixmap::fromImage(QImage(reinterpret_cast<const uchar *>(kProgramIconPixels),
                                         kProgramIconSide, kProgramIconSide,
                                         QImage::Format_ARGB32_Premultiplied));
        QPixmapCache::insert(kCacheKey, icon);
    }
    return icon;
}

QSize showProgramIcon(QLabel *pictureBox)
{
    return SharpPicture::show(pictureBox, iconFor);
}
