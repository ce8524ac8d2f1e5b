#include "forms/common/AccessibleNames.h"

#include <QWidget>

namespace AccessibleNames {

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
ownNameFirst(const QWidget *widget, QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations)
{
    if (!widget->accessibleName().isEmpty())
        relations.removeIf([](const auto &relation) { return relation.second & QAccessible::Label; });
    return relations;
}

} // namespace AccessibleNames
