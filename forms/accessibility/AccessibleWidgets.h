#pragma once

#include "forms/accessibility/AccessibleText.h"

class QComboBox;

// A pick-only list (the date lists): known by its own name, its chosen entry readable
// as its text, and selected, since it is the one chosen. Each change of the entry is
// told as a change of that text: Qt 6.4 offers no selection interface, through which
// a screen reader would look for the newly chosen entry of a list that is not open. With
// Qt 6.5 or later (QAccessibleSelectionInterface) the list can tell it that way instead.
class AccessibleList : public AccessibleText
{
public:
    explicit AccessibleList(QComboBox *list);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

protected:
    QString content() const override;
    TextSegments::Span selected() const override;
    void select(int start, int end) override;
    int caret() const override;
    TextSegments::Span lineAt(int offset) const override;
    QRect caretRect(int offset) const override;
    int offsetAt(QPoint inWidget) const override;
    bool readOnly() const override;
    void replace(int start, int end, const QString &text) override;

private:
    QComboBox *list() const;
};

// A page of a tab control: a panel named as its tab, so that entering it says which
// page it is.
class AccessibleTabPage : public QAccessibleWidget
{
public:
    explicit AccessibleTabPage(QWidget *page);

    QString text(QAccessible::Text type) const override;
};
