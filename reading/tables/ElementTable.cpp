#include "reading/Tables.h"
#include "reading/tables/TableRows.h"

#include <QCoreApplication>

namespace {

struct ElementRow {
    Element element;
    const char *name;
    const char *suit;
    Color color;
};

// clang-format off
constexpr ElementRow kElementRows[] = {
    {Element::Fire,  QT_TRANSLATE_NOOP("Element", "Fire"),  QT_TRANSLATE_NOOP("Suit", "Wands"),
     Color::Red},
    {Element::Earth, QT_TRANSLATE_NOOP("Element", "Earth"), QT_TRANSLATE_NOOP("Suit", "Pentacles"),
     Color::Green},
    {Element::Air,   QT_TRANSLATE_NOOP("Element", "Air"),   QT_TRANSLATE_NOOP("Suit", "Swords"),
     Color::Yellow},
    {Element::Water, QT_TRANSLATE_NOOP("Element", "Water"), QT_TRANSLATE_NOOP("Suit", "Cups"),
     Color::Blue},
};
// clang-format on

ElementEntry entryOf(const ElementRow &row)
{
    return {QCoreApplication::translate("Element", row.name),
            QCoreApplication::translate("Suit", row.suit), colorEntry(row.color)};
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
