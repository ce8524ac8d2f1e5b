#include "forms/accessibility/Accessibility.h"
#include "forms/accessibility/AccessibleLabel.h"
#include "forms/accessibility/AccessibleText.h"
#include "forms/accessibility/AccessibleWidgets.h"
#include "forms/widgets/DialogWindow.h"
#include "forms/widgets/LinkLabel.h"
#include "forms/widgets/Panel.h"
#include "forms/widgets/Paragraph.h"
#include "forms/widgets/StatusMessage.h"
#include "forms/widgets/PickList.h"
#include "forms/widgets/TabControl.h"
#include "forms/widgets/TextArea.h"
#include "forms/widgets/TextBox.h"
#include "forms/widgets/ValueLabel.h"

#include <QApplication>
#include <QStackedWidget>
#include <QTabBar>

namespace {

// The parts of a tab control: itself, its tab bar and its stack of pages.
QAccessibleInterface *tabControlPart(QWidget *widget)
{
    // A tab control names the reading it holds: a panel, where Qt makes it a filler
    // (QAccessibleWidget's default role, Client, still so in Qt 6.12 dev of January 2026),
    // which a screen reader passes over unsaid.
    if (qobject_cast<TabControl *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    auto *tabs = qobject_cast<TabControl *>(widget->parentWidget());
    if (tabs && widget == tabs->tabBar())
        return new AccessibleTabBar(tabs->tabBar());
    if (auto *stack = qobject_cast<QStackedWidget *>(widget); stack && tabs)
        return new AccessibleTabStack(stack);
    // A page is a page tab, named as its tab: a screen reader says it as the focus comes
    // into it, from a value of another page or from outside, and reads nothing more of
    // it. Qt makes a page a nameless filler (still so in Qt 6.12 dev), so turning the page
    // from within it went unsaid.
    if (qobject_cast<TabPage *>(widget))
        return new QAccessibleWidget(widget, QAccessible::PageTab);
    return nullptr;
}

// The program's own controls whose Qt 6.4 interface a screen reader stumbles over (see
// each class), and containers given the role they play here. Qt's own controls, and
// those of Qt's own windows, keep Qt's interfaces.
QAccessibleInterface *createInterface(const QString &, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (auto *box = qobject_cast<TextBox *>(widget))
        return new AccessibleLineEdit(box);
    if (auto *area = qobject_cast<TextArea *>(widget))
        return new AccessiblePlainText(area);
    if (auto *list = qobject_cast<PickList *>(widget))
        return new AccessibleList(list);
    if (qobject_cast<ValueLabel *>(widget) || qobject_cast<LinkLabel *>(widget)
        || qobject_cast<Paragraph *>(widget))
        return new AccessibleLabel(static_cast<QLabel *>(widget));
    // A frame that only groups controls is no window to a screen reader, and no context
    // worth saying: Qt 6.4 maps its role, Border, to AT-SPI's "frame", a top-level window
    // (QTBUG-127552). Qt 6.8 makes it a "panel", still a named place of its own, which
    // puts nameless panels among a reading's named pages (seen with Qt 6.8.2): a filler
    // it stays.
    if (qobject_cast<Panel *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Client);
    if (qobject_cast<DialogWindow *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Dialog);
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Comes into view as a notification, which a screen reader speaks (Qt 6.8 announces).
    if (qobject_cast<StatusMessage *>(widget))
        return new QAccessibleWidget(widget, QAccessible::Notification);
#endif
    return tabControlPart(widget);
}

// Tells assistive technology once more which window is active when Qt's bridge to it
// comes up. The AT-SPI bridge comes up only once the desktop has said where the
// accessibility bus is, which on a busy machine can be after the first window was shown and
// activated; Qt's bridge never tells of an activation that came before it (still so in
// 6.12 dev of January 2026), and a screen reader started before the program stays silent
// until the focus moves (tests/process/test_late_screen_reader.py). Only a window's
// "active" change makes the bridge say it, and only for a window of role Window: the
// program's main windows.
class ActiveWindowRetold : public QAccessible::ActivationObserver
{
    void accessibilityActiveChanged(bool active) override
    {
        // Queued: Qt tells its observers before it has made what sends the news.
        if (active)
            QMetaObject::invokeMethod(qApp, &retell, Qt::QueuedConnection);
    }

    static void retell()
    {
        QWidget *window = QApplication::activeWindow();
        if (!window || !QAccessible::isActive())
            return;
        QAccessible::State changed;
        changed.active = true;
        QAccessibleStateChangeEvent event(window, changed);
        QAccessible::updateAccessibility(&event);
    }
};

} // namespace

void installAccessibleInterfaces()
{
    // Factories installed later are asked first, so these come before Qt's own.
    QAccessible::installFactory(&createInterface);
    static ActiveWindowRetold retold;
    QAccessible::installActivationObserver(&retold);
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
