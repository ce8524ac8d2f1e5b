#include "reading/Content.h"
#include "reading/Tables.h"
#include "reading/tables/TableRows.h"

namespace {

struct ColorRow {
    Color swatch;
    const char *name;
    const char *text; // Olive has no paragraph of its own: it shows Gold's
};

// clang-format off
constexpr ColorRow kColorRows[] = {
    {Color::Blue,      "Blue",      "blue"},
    {Color::Coral,     "Coral",     "coral"},
    {Color::Gold,      "Gold",      "gold"},
    {Color::Green,     "Green",     "green"},
    {Color::Indigo,    "Indigo",    "indigo"},
    {Color::Magenta,   "Magenta",   "magenta"},
    {Color::Olive,     "Olive",     "gold"},
    {Color::Orange,    "Orange",    "orange"},
    {Color::Red,       "Red",       "red"},
    {Color::Turquoise, "Turquoise", "turquoise"},
    {Color::Violet,    "Violet",    "violet"},
    {Color::Yellow,    "Yellow",    "yellow"},
};
// clang-format on

ColorEntry entryOf(const ColorRow &row)
{
    return {QString::fromLatin1(row.name),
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
