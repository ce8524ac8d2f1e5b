#include "forms/common/ProgramIcon.h"
#include "forms/common/SharpPicture.h"

QIcon programIcon()
{
    QIcon icon;
    for (int size : {32, 48, 64, 128})
        icon.addFile(QStringLiteral(":/icons/velarune-%1.png").arg(size), QSize(size, size));
    return icon;
}

QSize showProgramIcon(QLabel *pictureBox)
{
    return SharpPicture::show(pictureBox, [](qreal devicePixelRatio) {
        return programIcon().pixmap(QSize(32, 32), devicePixelRatio).toImage();
    });
}
