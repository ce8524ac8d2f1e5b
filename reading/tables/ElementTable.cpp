#include "reading/Tables.h"
#include "reading/tables/TableRows.h"

namespace {

struct ElementRow {
    Element element;
    const char *name;
    const char *suit;
    Color color;
};

// clang-format off
constexpr ElementRow kElementRows[] = {
    {Element::Fire,  "Fire",  "Wands",     Color::Red},
    {Element::Earth, "Earth", "Pentacles", Color::Green},
    {Element::Air,   "Air",   "Swords",    Color::Yellow},
    {Element::Water, "Water", "Cups",      Color::Blue},
};
// clang-format on

ElementEntry entryOf(const ElementRow &row)
{
    return {QString::fromLatin1(row.name), QString::fromLatin1(row.suit), colorEntry(row.color)};
}

} // namespace

std::span<const ElementEntry> elementTable()
{
    static const std::vector<ElementEntry> table = entriesOf(kElementRows, entryOf);
    return table;
}

const ElementEntry &elementEntry(Element element)
{
    return elementTable()[int(element) - 1];
}
