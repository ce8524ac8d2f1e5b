#include "reading/Content.h"
#include "reading/Tables.h"
#include "reading/tables/TableRows.h"

#include <QCoreApplication>

namespace {

struct ColorRow {
    Color swatch;
    const char *name;
    const char *text; // Olive has no paragraph of its own: it shows Gold's
};

// clang-format off
constexpr ColorRow kColorRows[] = {
    {Color::Blue,      QT_TRANSLATE_NOOP("Color", "Blue"),      "blue"},
    {Color::Coral,     QT_TRANSLATE_NOOP("Color", "Coral"),     "coral"},
    {Color::Gold,      QT_TRANSLATE_NOOP("Color", "Gold"),      "gold"},
    {Color::Green,     QT_TRANSLATE_NOOP("Color", "Green"),     "green"},
    {Color::Indigo,    QT_TRANSLATE_NOOP("Color", "Indigo"),    "indigo"},
    {Color::Magenta,   QT_TRANSLATE_NOOP("Color", "Magenta"),   "magenta"},
    {Color::Olive,     QT_TRANSLATE_NOOP("Color", "Olive"),     "gold"},
    {Color::Orange,    QT_TRANSLATE_NOOP("Color", "Orange"),    "orange"},
    {Color::Red,       QT_TRANSLATE_NOOP("Color", "Red"),       "red"},
    {Color::Turquoise, QT_TRANSLATE_NOOP("Color", "Turquoise"), "turquoise"},
    {Color::Violet,    QT_TRANSLATE_NOOP("Color", "Violet"),    "violet"},
    {Color::Yellow,    QT_TRANSLATE_NOOP("Color", "Yellow"),    "yellow"},
};
// clang-format on

ColorEntry entryOf(const ColorRow &row)
{
    return {QCoreApplication::translate("Color", row.name),
            contentText(QStringLiteral("colors/") + QLatin1String(row.text)), int(row.swatch)};
}

} // namespace

std::span<const ColorEntry> colorTable()
{
    static const std::vector<ColorEntry> table = entriesOf(kColorRows, entryOf);
    return table;
}

const ColorEntry &colorEntry(Color color)
{
    return colorTable()[int(color) - 1];
}
