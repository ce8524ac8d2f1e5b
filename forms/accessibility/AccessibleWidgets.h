#pragma once

#include "forms/accessibility/AccessibleText.h"

#include <QHash>

class QComboBox;
class QStackedWidget;
class QTabBar;

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// A pick-only list's entry as Orca 48 (Debian 13) looks for it: the "valuetext" attribute
// says a closed list's entry, and a new entry is heard as the list's one selected item,
// which Orca takes from the list itself when told of a change of its selection. Qt's own
// list gives neither (its selected item is in the popup, whose news would come from a
// hidden list).
class ListEntry : public QAccessibleAttributesInterface, public QAccessibleSelectionInterface
{
public:
    explicit ListEntry(QComboBox *list);

    // QAccessibleAttributesInterface
    QList<QAccessible::Attribute> attributeKeys() const override;
    QVariant attributeValue(QAccessible::Attribute key) const override;

    // QAccessibleSelectionInterface: the entry, chosen by the list alone
    int selectedItemCount() const override;
    QList<QAccessibleInterface *> selectedItems() const override;
    bool select(QAccessibleInterface *) override { return false; }
    bool unselect(QAccessibleInterface *) override { return false; }
    bool selectAll() override { return false; }
    bool clear() override { return false; }

private:
    QAccessibleInterface *entry() const;

    QComboBox *m_list;
};
#endif

// A pick-only list (the date lists): known by its own name, its chosen entry readable
// as its text, and selected while the list has the focus. The list tells each change of
// its entry as a change of that text (PickList): Qt names a list by its entry on Linux
// (QAccessibleComboBox::text, still so in Qt 6.12 dev), so "Month" would never be said,
// and Qt 6.4 offers no selection interface through which a screen reader would look for
// the newly chosen entry of a list that is not open (Qt 6.5 brought
// QAccessibleSelectionInterface, which the list's popup view gives).
class AccessibleList : public AccessibleText
{
public:
    explicit AccessibleList(QComboBox *list);

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    void *interface_cast(QAccessible::InterfaceType type) override;
#endif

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

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    ListEntry m_entry;
#endif
};

// A tab bar whose children are its tabs alone. Qt's own (QAccessibleTabBar::childCount)
// counts its two scroll buttons among them, hidden or not (still so in Qt 6.12 dev), so a
// screen reader says "1 of 5" for the first of three tabs.
class AccessibleTabBar : public QAccessibleWidget
{
public:
    explicit AccessibleTabBar(QTabBar *bar);
    ~AccessibleTabBar() override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QString text(QAccessible::Text type) const override;

private:
    QTabBar *bar() const;

    mutable QHash<int, QAccessible::Id> m_tabs;
};

// The pages of a tab control in their order, first page first, in a container that says
// nothing. Qt's own (QAccessibleStackedWidget) keeps that order but is a "layered pane"
// (still so in Qt 6.12 dev); a plain QAccessibleWidget lists a widget's children as they
// are stacked, and a tab control raises the page it shows, so the pages would come in
// the order they were last shown.
class AccessibleTabStack : public QAccessibleWidget
{
public:
    explicit AccessibleTabStack(QStackedWidget *stack);

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QStackedWidget *stack() const;
};
