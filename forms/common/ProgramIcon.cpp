#include "forms/common/ProgramIcon.h"
#include "forms/common/ProgramIconPixels.h"
#include "forms/common/SharpPicture.h"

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
    // Pixels made at build time: the title bar's icon costs start-up no decoding.
    const QImage pixels(reinterpret_cast<const uchar *>(kProgramIconPixels), kProgramIconSide,
                        kProgramIconSide, QImage::Format_ARGB32_Premultiplied);
    return QPixmap::fromImage(pixels);
}

QSize showProgramIcon(QLabel *pictureBox)
{
    return SharpPicture::show(pictureBox, iconFor);
}
