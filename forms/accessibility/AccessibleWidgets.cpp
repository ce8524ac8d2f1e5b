#include "forms/accessibility/AccessibleWidgets.h"
#include "forms/widgets/Controls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QStackedWidget>
#include <QTabWidget>

using TextSegments::Span;

// -- pick-only list ------------------------------------------------------------------

AccessibleList::AccessibleList(QComboBox *list)
    : AccessibleText(list, QAccessible::ComboBox)
{
    // The new entry is told as inserted, without the old one removed: a screen reader
    // takes the removal of selected text for the user deleting it, and says so.
    QObject::connect(list, &QComboBox::currentIndexChanged, list, [list] {
        QAccessibleTextInsertEvent changed(list, 0, list->currentText());
        QAccessible::updateAccessibility(&changed);
    });
}

QComboBox *AccessibleList::list() const
{
    return static_cast<QComboBox *>(widget());
}

QAccessible::State AccessibleList::state() const
{
    QAccessible::State state = AccessibleText::state();
    state.expandable = true;
    state.expanded = list()->view()->isVisible();
    state.collapsed = !state.expanded;
    return state;
}

QStringList AccessibleList::actionNames() const
{
    return QStringList{showMenuAction()} + AccessibleText::actionNames();
}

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
    return {0, characterCount()}; // the entry shown is the one chosen
}

void AccessibleList::select(int start, int end)
{
    Q_UNUSED(start);
    Q_UNUSED(end);
}

int AccessibleList::caret() const
{
    return 0;
}

Span AccessibleList::lineAt(int offset) const
{
    Q_UNUSED(offset);
    return {0, characterCount()};
}

QRect AccessibleList::caretRect(int offset) const
{
    const QFontMetrics metrics(list()->font());
    const QRect inside = list()->contentsRect();
    return {inside.left() + metrics.horizontalAdvance(content().left(offset)), inside.top(),
            1, inside.height()};
}

int AccessibleList::offsetAt(QPoint inWidget) const
{
    Q_UNUSED(inWidget);
    return 0;
}

bool AccessibleList::readOnly() const
{
    return true; // the entry is picked, never typed
}

void AccessibleList::replace(int start, int end, const QString &text)
{
    Q_UNUSED(start);
    Q_UNUSED(end);
    Q_UNUSED(text);
}

// -- tab page ------------------------------------------------------------------------

AccessibleTabPage::AccessibleTabPage(QWidget *page)
    : QAccessibleWidget(page, QAccessible::Pane)
{
}

QString AccessibleTabPage::text(QAccessible::Text type) const
{
    const QWidget *stack = widget()->parentWidget();
    const auto *tabs = stack ? qobject_cast<const QTabWidget *>(stack->parentWidget()) : nullptr;
    if (type != QAccessible::Name || !tabs)
        return QAccessibleWidget::text(type);
    return shownCaption(tabs->tabText(tabs->indexOf(widget())));
}
