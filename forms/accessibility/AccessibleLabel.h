#pragma once

#include <QAccessibleWidget>

class QLabel;

// A label of the program's own as assistive technology sees it, known by its own name
// and never by a frame's caption: a value (ValueLabel, named with its heading), a
// paragraph (Paragraph, named by its text), or a link (LinkLabel) whose one action opens
// it.
class AccessibleLabel : public QAccessibleWidget
{
public:
    explicit AccessibleLabel(QLabel *label);

    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    // QAccessibleActionInterface: a link opens, as a click does.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;
};
