#pragma once

#include <QAccessible>
#include <QList>
#include <QPair>
#include <QString>

class QWidget;

// How controls are named for assistive technology.
namespace AccessibleNames {

// A control given a name of its own is known by it. Screen readers speak a label that
// names a control in its place, so the label's relation is left out for such a control.
QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
ownNameFirst(const QWidget *widget, QList<QPair<QAccessibleInterface *, QAccessible::Relation>> relations);

} // namespace AccessibleNames
