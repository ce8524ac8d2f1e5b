#include "forms/accessibility/Accessibility.h"
#include "forms/accessibility/AccessibleLabel.h"
#include "forms/accessibility/AccessibleText.h"
#include "forms/accessibility/AccessibleWidgets.h"
#include "forms/accessibility/StatusMessage.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>

namespace {

QStackedWidget *tabStack(QWidget *widget)
{
    auto *stack = qobject_cast<QStackedWidget *>(widget);
    return stack && qobject_cast<QTabWidget *>(stack->parentWidget()) ? stack : nullptr;
}

bool isExactly(const QWidget *widget, const QMetaObject &type)
{
    return widget->metaObject() == &type;
}

// Controls whose Qt 6.4 interface a screen reader stumbles over (see each class), and
// containers given the role they play here. The rest keep Qt's own interfaces.
QAccessibleInterface *createInterface(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return statusMessageInterface(object);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return new AccessibleLineEdit(edit);
    if (auto *edit = qobject_cast<QPlainTextEdit *>(widget))
        return new AccessiblePlainText(edit);
    if (auto *list = qobject_cast<QComboBox *>(widget); list && !list->isEditable())
        return new AccessibleList(list);
    if (auto *label = qobject_cast<QLabel *>(widget))
        return new AccessibleLabel(label);
    if (auto *bar = qobject_cast<QTabBar *>(widget))
        return new AccessibleTabBar(bar);
    if (QStackedWidget *stack = tabStack(widget))
        return new AccessibleTabStack(stack);
    // A tab control names the reading it holds, and each page is named as its tab:
    // panels, where Qt makes both fillers (QAccessibleWidget's default role, Client, still
    // so in Qt 6.12 dev of January 2026), which a screen reader passes over unsaid.
    if (qobject_cast<QTabWidget *>(widget) || tabStack(widget->parentWidget()))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    // A window built straight on QWidget (the farewell window) speaks to the user as a
    // dialog does, and a screen reader reads its text as it opens; Qt makes it a filler
    // (Client, still so in Qt 6.12 dev).
    if (widget->windowType() == Qt::Window
        && widget->metaObject()->superClass() == &QWidget::staticMetaObject)
        return new QAccessibleWidget(widget, QAccessible::Dialog);
    // A plain frame that only groups controls is no window to a screen reader, and no
    // context worth saying: Qt 6.4 maps its role, Border, to AT-SPI's "frame", a top-level
    // window (QTBUG-127552). Qt 6.8 makes it a "panel", still a named place of its own,
    // which puts nameless panels among a reading's named pages (seen with Qt 6.8.2):
    // a filler it stays.
    if (isExactly(widget, QFrame::staticMetaObject) && widget->accessibleName().isEmpty())
        return new QAccessibleWidget(widget, QAccessible::Client);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // Factories installed later are asked first, so these come before Qt's own.
    QAccessible::installFactory(&createInterface);
}

void renewAccessibleObjects(QWidget *window)
{
    if (!QAccessible::isActive())
        return; // no one has read them
    QList<QWidget *> widgets = window->findChildren<QWidget *>();
    widgets.prepend(window);
    for (QWidget *widget : std::as_const(widgets))
        if (QAccessibleInterface *face = QAccessible::queryAccessibleInterface(widget))
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(face));
}
