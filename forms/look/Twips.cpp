#include "forms/look/Twips.h"
#include "forms/look/Looks.h"
#include "system/Translations.h"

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
    // Fonts grow in whole pixels, so at a higher DPI a text designed to fit exactly can
    // outgrow its place by a pixel or two, and a translation may be longer than the
    // English: a label of one line is never narrower than its text. A label that wraps
    // grows downwards once its window is filled (growToTexts), which moves what lies
    // below it. With the texts as drawn nothing grows, and measuring would lay each text
    // out once more before the window is first painted.
    auto *label = qobject_cast<QLabel *>(widget);
    if (!label || label->wordWrap() || label->text().isEmpty() || textsAsDrawn())
        return;
    label->resize(label->size().expandedTo(label->sizeHint()));
}
