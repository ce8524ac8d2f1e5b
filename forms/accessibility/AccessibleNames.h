#pragma once

#include <QAccessible>
#include <QList>
#include <QPair>

// How controls are named for assistive technology.
namespace AccessibleNames {

using Relations = QList<QPair<QAccessibleInterface *, QAccessible::Relation>>;

// A control whose name already says what a label would (a name of its own, or a value's
// name with its heading) is known by its name alone: screen readers speak a label that
// names a control in place of the control's name, or besides it. `namedAlready` leaves
// out the labels' relations.
Relations knownByName(Relations relations, bool namedAlready);

} // namespace AccessibleNames
