#include "forms/look/Looks.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFontDatabase>
#include <QLineEdit>
#include <QTabWidget>
#include <span>
#include <utility>

namespace {

// Looked up in the list of the system's families: hasFamily() would first resolve the
// name through the font configuration, which costs as much as loading a font.
bool systemHas(const QString &family)
{
    return QFontDatabase::families().contains(family, Qt::CaseInsensitive);
}

// Decided once: asking for a family the system lacks makes every font look it up again.
QString verdanaOrNearest()
{
    static const QString family = systemHas(QStringLiteral("Verdana"))
                                      ? QStringLiteral("Verdana")
                                      : QStringLiteral("DejaVu Sans");
    return family;
}

} // namespace

bool hasWindowFontFamily()
{
    static const bool has = systemHas(verdanaOrNearest());
    return has;
}

QFont uiFont(qreal points, FontWeight weight, FontLine line)
{
    QFont font(verdanaOrNearest());
    font.setPointSizeF(points);
    font.setBold(weight == FontWeight::Bold);
    font.setUnderline(line == FontLine::Underlined);
    return font;
}

QFont windowFont()
{
    return uiFont(8.25);
}

namespace {

using RolePair = std::pair<QPalette::ColorRole, QPalette::ColorRole>; // background, text

constexpr RolePair kSurfaceRoles[] = {{QPalette::Window, QPalette::WindowText}};
constexpr RolePair kFaceRoles[] = {{QPalette::Window, QPalette::WindowText},
                                   {QPalette::Base, QPalette::Text},
                                   {QPalette::Button, QPalette::ButtonText}};

// Controls that draw a face of their own, in the Base or Button colours.
bool hasOwnFace(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget)
           || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QAbstractScrollArea *>(widget)
           || qobject_cast<const QTabWidget *>(widget);
}

} // namespace

void paintColors(QWidget *widget, const QColor &background, const QColor &text)
{
    QPalette palette = widget->palette();
    const std::span<const RolePair> roles = hasOwnFace(widget)
                                                ? std::span<const RolePair>(kFaceRoles)
                                                : std::span<const RolePair>(kSurfaceRoles);
    for (const auto &[backgroundRole, textRole] : roles) {
        palette.setColor(backgroundRole, background);
        palette.setColor(textRole, text);
    }
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

void setTextColor(QWidget *widget, const QColor &text)
{
    QPalette palette = widget->palette();
    palette.setColor(QPalette::WindowText, text);
    widget->setPalette(palette);
}
