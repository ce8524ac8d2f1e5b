#include "forms/accessibility/AccessibleLabel.h"
#include "forms/accessibility/AccessibleNames.h"
#include "forms/widgets/LinkLabel.h"

#include <QLabel>

AccessibleLabel::AccessibleLabel(QLabel *label)
    : QAccessibleWidget(label, qobject_cast<LinkLabel *>(label) ? QAccessible::Link
                                                                : QAccessible::StaticText)
{
}

QAccessible::State AccessibleLabel::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.linked = role() == QAccessible::Link;
    return state;
}

QString AccessibleLabel::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name && widget()->accessibleName().isEmpty())
        return static_cast<QLabel *>(widget())->text(); // plain text, every one of them
    return QAccessibleWidget::text(type);
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleLabel::relations(QAccessible::Relation match) const
{
    // A label is known by its own text: Qt makes every control in a group box with a
    // title labelled by the box (QAccessibleWidget::relations, still so in Qt 6.12 dev),
    // and a screen reader then takes a paragraph there for the label of something else
    // and never reads it with the window; and a value's heading, which names the value as
    // its buddy, is in the value's own name already.
    return AccessibleNames::knownByName(QAccessibleWidget::relations(match), true);
}

QStringList AccessibleLabel::actionNames() const
{
    if (role() == QAccessible::Link)
        return {pressAction()};
    return QAccessibleWidget::actionNames();
}

void AccessibleLabel::doAction(const QString &actionName)
{
    auto *link = qobject_cast<LinkLabel *>(widget());
    if (link && actionName == pressAction())
        emit link->clicked();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleLabel::keyBindingsForAction(const QString &actionName) const
{
    if (role() == QAccessible::Link)
        return {};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
