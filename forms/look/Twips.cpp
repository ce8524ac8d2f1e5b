#include "forms/look/Twips.h"
#include "forms/look/Looks.h"
#include "system/Translations.h"

#include <QGuiApplication>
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

// The layout was drawn at 96 DPI for the window font's family and the English texts,
// and there its texts fit as drawn: tst_textfits checks every window's at 96 DPI, also
// with Qt's scaling on.
bool textsAsDrawn()
{
    return qFuzzyCompare(logicalDpi(), kDefaultDpi) && hasWindowFontFamily() && inWrittenLanguage();
}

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
}
