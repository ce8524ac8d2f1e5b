/*
 * Replaces Qt's accessible objects for three widgets: a pick-only combo box shown as read-only
 * text whose entry is its text, a tab bar whose children are its tabs alone, and a stacked widget
 * that lists its pages in index order. The list reuses the shared text object, with caret moves,
 * selection and edits turned into no-ops. Where the attributes and selection interfaces exist, the
 * list's ListEntry member answers them from the popup's view. Tab objects are made on first
 * request, registered with Qt's accessibility, kept by index, and deleted with the bar's object.
 */
#include "forms/accessibility/AccessibleWidgets.h"
#include "forms/widgets/Controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QPointer>
#include <QStackedWidget>
#include <QTabBar>

using TextSegments::Span;

// -- pick-only list ------------------------------------------------------------------

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
ListEntry::ListEntry(QComboBox *list)
    : m_list(list)
{
}

QList<QAccessible::Attribute> ListEntry::attributeKeys() const
{
    return {QAccessible::Attribute::Custom};
}

// Only Custom is answered: a map of string pairs holding the list's current text under
// "valuetext". Any other key gives an empty QVariant.
QVariant ListEntry::attributeValue(QAccessible::Attribute key) const
{
    if (key != QAccessible::Attribute::Custom)
        return {};
    return QVariant::fromValue(
        QHash<QString, QString>{{QStringLiteral("valuetext"), m_list->currentText()}});
}

// One selected item when the popup's view can give the current entry, and none otherwise, as on a
// list whose current index is -1.
int ListEntry::selectedItemCount() const
{
    return entry() ? 1 : 0;
}

QList<QAccessibleInterface *> ListEntry::selectedItems() const
{
    QAccessibleInterface *chosen = entry();
    return chosen ? QList<QAccessibleInterface *>{chosen} : QList<QAccessibleInterface *>{};
}

// The entry's item in the popup's list, read, never told of while the popup is hidden.
QAccessibleInterface *ListEntry::entry() const
{
    // The popup's view gives its table interface, and the current entry is that row's cell in
    // column 0; a missing view object, a missing table interface or an index of -1 gives null.
    QAccessibleInterface *popup = QAccessible::queryAccessibleInterface(m_list->view());
    QAccessibleTableInterface *rows = popup ? popup->tableInterface() : nullptr;
    return rows && m_list->currentIndex() >= 0 ? rows->cellAt(m_list->currentIndex(), 0) : nullptr;
}
#endif

// m_entry gets the same combo box, so the attributes and selection it answers follow the list.
AccessibleList::AccessibleList(QComboBox *list)
    : AccessibleText(list, QAccessible::ComboBox)
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    , m_entry(list)
#endif
{
}

QComboBox *AccessibleList::list() const
{
    return static_cast<QComboBox *>(widget());
}

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Attributes and selection are answered by the entry member, which lives as long as this object;
// other types go to the text interfaces.
void *AccessibleList::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::AttributesInterface)
        return static_cast<QAccessibleAttributesInterface *>(&m_entry);
    if (type == QAccessible::SelectionInterface)
        return static_cast<QAccessibleSelectionInterface *>(&m_entry);
    return AccessibleText::interface_cast(type);
}
#endif

// Expanded follows whether the popup's view is showing when asked, and collapsed is always its
// opposite.
QAccessible::State AccessibleList::state() const
{
    QAccessible::State state = AccessibleText::state();
    state.expandable = true;
    state.expanded = list()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
}

// Show menu comes first, before the widget's own actions.
QStringList AccessibleList::actionNames() const
{
    return QStringList{showMenuAction()} + AccessibleText::actionNames();
}

// The show-menu action opens the popup; any other name goes to the widget's handling.
void AccessibleList::doAction(const QString &actionName)
{
    if (actionName == showMenuAction())
        list()->showPopup();
    else
        AccessibleText::doAction(actionName);
}

QString AccessibleList::content() const
{
    return list()->currentText();
}

Span AccessibleList::selected() const
{
    // The entry is selected while the list has the focus, as the text of an entry is:
    // a screen reader speaks a new entry that comes selected. Without the focus, none:
    // a screen reader gathers the selected text of the controls around the one it
    // reads, and would read the date with the name.
    return list()->hasFocus() ? Span{0, characterCount()} : Span{};
}

// Nothing in the list is typed or selected, so caret moves and selection requests are dropped.
void AccessibleList::select(int, int) {}

int AccessibleList::caret() const
{
    return 0;
}

Span AccessibleList::lineAt(int) const
{
    return {0, characterCount()};
}

// A strip one pixel wide and as tall as the list's contents, placed from the contents' left edge
// by the width of the text before the offset; offset 0 sits on the edge itself.
QRect AccessibleList::caretRect(int offset) const
{
    const QFontMetrics metrics(list()->font());
    const QRect inside = list()->contentsRect();
    return {inside.left() + metrics.horizontalAdvance(content().left(offset)), inside.top(), 1,
            inside.height()};
}

// Every point maps to offset 0.
int AccessibleList::offsetAt(QPoint) const
{
    return 0;
}

bool AccessibleList::readOnly() const
{
    return true; // the entry is picked, never typed
}

// Never reached through replaceText or setText, because readOnly() is true.
void AccessibleList::replace(int, int, const QString &) {}

// -- tab bar -------------------------------------------------------------------------

namespace {

// One tab as an accessible object with no QObject of its own, identified by its bar and index; its
// one action makes the tab current.
class AccessibleTab : public QAccessibleInterface, public QAccessibleActionInterface
{
public:
    AccessibleTab(QTabBar *bar, int index)
        : m_bar(bar)
        , m_index(index)
    {
    }

    // Only the action interface is offered; any other type gives null.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }
    // A tab is valid while its bar exists and its index is below the tab count; the guarded
    // pointer turns null once the bar is destroyed.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    QObject *object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_bar);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    void setText(QAccessible::Text, const QString &) override {}

    // An invalid tab reports only that it is invalid. Otherwise the current tab is selected, and
    // focused only while the bar has the focus; a hidden bar or hidden tab makes it invisible.
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!isValid()) {
            state.invalid = true;
            return state;
        }
        const bool current = m_bar->currentIndex() == m_index;
        state.focusable = true;
        state.selectable = true;
        state.selected = current;
        state.focused = current && m_bar->hasFocus();
        state.invisible = !m_bar->isVisible() || !m_bar->isTabVisible(m_index);
        state.disabled = !m_bar->isTabEnabled(m_index);
        return state;
    }

    QRect rect() const override
    {
        if (!isValid())
            return {};
        const QRect tab = m_bar->tabRect(m_index);
        return {m_bar->mapToGlobal(tab.topLeft()), tab.size()};
    }

    // Only the name is given: a tab name set for accessibility wins, and otherwise the tab's
    // caption goes through shownCaption.
    QString text(QAccessible::Text type) const override
    {
        if (!isValid() || type != QAccessible::Name)
            return {};
        const QString named = m_bar->accessibleTabName(m_index);
        return named.isEmpty() ? shownCaption(m_bar->tabText(m_index)) : named;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    // A stale tab ignores the press.
    void doAction(const QString &actionName) override
    {
        if (isValid() && actionName == pressAction())
            m_bar->setCurrentIndex(m_index);
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    int index() const { return m_index; }

private:
    QPointer<QTabBar> m_bar;
    int m_index;
};

} // namespace

AccessibleTabBar::AccessibleTabBar(QTabBar *bar)
    : QAccessibleWidget(bar, QAccessible::PageTabList)
{
}

// The tab objects that child() registered are deleted by their ids together with the bar's object.
AccessibleTabBar::~AccessibleTabBar()
{
    for (const QAccessible::Id id : std::as_const(m_tabs))
        QAccessible::deleteAccessibleInterface(id);
}

QTabBar *AccessibleTabBar::bar() const
{
    return static_cast<QTabBar *>(widget());
}

int AccessibleTabBar::childCount() const
{
    return bar()->count();
}

// Tabs are made lazily: the first request for an index creates and registers its object and stores
// the id, and later requests return the same object. A stored id of 0, as for an index never asked
// for, means none exists yet; an index out of range gives null.
QAccessibleInterface *AccessibleTabBar::child(int index) const
{
    if (index < 0 || index >= bar()->count())
        return nullptr;
    if (const QAccessible::Id id = m_tabs.value(index))
        return QAccessible::accessibleInterface(id);
    auto *tab = new AccessibleTab(bar(), index);
    m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
    return tab;
}

// Only a page tab whose parent is this bar's interface counts, and its own index is read back from
// it.
int AccessibleTabBar::indexOfChild(const QAccessibleInterface *child) const
{
    if (!child || child->role() != QAccessible::PageTab || child->parent() != this)
        return -1;
    return static_cast<const AccessibleTab *>(child)->index();
}

// The screen point is mapped into the bar's coordinates; tabAt gives -1 off every tab, which
// returns null.
QAccessibleInterface *AccessibleTabBar::childAt(int x, int y) const
{
    const int index = bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y)));
    return index >= 0 ? child(index) : nullptr;
}

// A bar with no accessible name of its own is named by its current tab's caption.
QString AccessibleTabBar::text(QAccessible::Text type) const
{
    if (type == QAccessible::Name && bar()->accessibleName().isEmpty())
        return shownCaption(bar()->tabText(bar()->currentIndex()));
    return QAccessibleWidget::text(type);
}

// -- tab pages -----------------------------------------------------------------------

AccessibleTabStack::AccessibleTabStack(QStackedWidget *stack)
    : QAccessibleWidget(stack, QAccessible::Client) // a panel of its own says nothing
{
}

QStackedWidget *AccessibleTabStack::stack() const
{
    return static_cast<QStackedWidget *>(widget());
}

// The children are the stack's pages by index, so the order is the stack's own and not the order
// of raising.
int AccessibleTabStack::childCount() const
{
    return stack()->count();
}

QAccessibleInterface *AccessibleTabStack::child(int index) const
{
    return QAccessible::queryAccessibleInterface(stack()->widget(index));
}

// The child's object is looked up among the pages; an object that is not a widget, or not a page,
// gives -1.
int AccessibleTabStack::indexOfChild(const QAccessibleInterface *child) const
{
    return child ? stack()->indexOf(qobject_cast<QWidget *>(child->object())) : -1;
}
