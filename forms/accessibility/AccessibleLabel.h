#pragma once

#include <QAccessibleWidget>

class QLabel;

// A label as assistive technology sees it: text, picture or link.
// - A value under a heading (the heading names it as its buddy) is read with the
//   heading, "Ruling Planet: Mercury", so the pair stays together wherever it is read.
// - A label wholly covered by an opaque sibling in front of it is not showing.
// - A link label is a link whose one action opens it.
class AccessibleLabel : public QAccessibleWidget, public QAccessibleImageInterface
{
public:
    // Qt tells a label shown whenever it is shown, covered or not, and tells nothing when
    // a sibling is raised in front of it (QWidget::raise; still so in Qt 6.12 dev): this
    // tells a covered label hidden after Qt's word, and the labels beside a raised one as
    // they now are.
    static void reportCovering(QLabel *label);

    explicit AccessibleLabel(QLabel *label);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    // QAccessibleImageInterface
    QString imageDescription() const override;
    QSize imageSize() const override;
    QPoint imagePosition() const override;

    // QAccessibleActionInterface: a link opens, as a click does.
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    QLabel *label() const;
    bool isPicture() const;
    QString shownText() const;
};
