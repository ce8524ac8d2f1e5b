#include "forms/common/Twips.h"

#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

namespace {

constexpr double kTwipsPerInch = 1440;
constexpr double kDefaultDpi = 96;

// The primary screen's, which QFont sizes the fonts for.
double logicalDpi()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? screen->logicalDotsPerInchY() : kDefaultDpi;
}

} // namespace

int twips(int value)
{
    return qRound(value * logicalDpi() / kTwipsPerInch);
}

QRect twipsRect(int left, int top, int width, int height)
{
    const QPoint topLeft(twips(left), twips(top));
    return QRect(topLeft, QPoint(twips(left + width), twips(top + height)) - QPoint(1, 1));
}

QSize twipsSize(int width, int height)
{
    return QSize(twips(width), twips(height));
}

void setTwipsGeometry(QWidget *widget, int left, int top, int width, int height)
{
    widget->setGeometry(twipsRect(left, top, width, height));
    // Fonts grow in whole pixels, so at a higher DPI a text designed to fit exactly can
    // outgrow its place by a pixel or two: a label is never smaller than its text.
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label || label->text().isEmpty())
        return;
    const QSize text = label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width()))
                                         : label->sizeHint();
    label->resize(label->size().expandedTo(text));
}
