#include "forms/frmDisplay/ReadingView.h"
#include "forms/widgets/TabControl.h"
#include "forms/widgets/ValueLabel.h"

#include <QCoreApplication>
#include <QLabel>

void showCaption(ValueLabel *label, const QString &caption)
{
    label->setValue(caption);
    if (!label->wordWrap())
        label->adjustSize(); // keeps its left and top edges
}

void showPicture(PictureBox box, const SharpPicture::Source &picture, const QString &subject)
{
    const QSize size = SharpPicture::show(box.label, picture);
    if (size.isEmpty())
        return;
    box.label->resize(size + QSize(2, 2) * box.label->frameWidth());
    box.label->setAccessibleName(subject);
}

void nameReadingAfterSign(TabControl *pages, const QString &sign)
{
    //: What a screen reader calls the pages; %1 is the sun sign.
    pages->setAccessibleName(
        QCoreApplication::translate("ReadingView", "Your reading for %1").arg(sign));
}
