/*
 * Strips label relations from a control that already has a name, and keeps every other relation as
 * it came.
 */
#include "forms/accessibility/AccessibleNames.h"

namespace AccessibleNames {

Relations knownByName(Relations relations, bool namedAlready)
{
    if (namedAlready)
        relations.removeIf(
            [](const auto &relation) { return relation.second & QAccessible::Label; });
    return relations;
}

} // namespace AccessibleNames
