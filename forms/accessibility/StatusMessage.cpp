/*
 * Makes status messages reachable by assistive technology. The application's object is replaced by
 * one whose children are its windows followed by each StatusMessage found under a top-level
 * widget, and each message appears as a notification named by its text. tell() stores the text and
 * raises an announcement, or an object-shown event where announcements are not available, on a
 * later turn of the event loop. statusMessageInterface hands out these two objects by the object
 * asked for.
 */
#include "forms/accessibility/StatusMessage.h"

#include <QAccessibleObject>
#include <QApplication>
#include <QWidget>

namespace {

// The status messages of the windows, in the application's accessible children after the
// windows.
QList<QObject *> statusMessages()
{
    // Gathered anew on each call, window by window in Qt's order, so child counts and indexes
    // follow windows and messages as they come and go.
    QList<QObject *> messages;
    for (const QWidget *window : QApplication::topLevelWidgets())
        for (StatusMessage *message : window->findChildren<StatusMessage *>())
            messages.append(message);
    return messages;
}

// The application, whose children are its windows and, after them, the messages.
class AccessibleApplication : public QAccessibleApplication
{
public:
    int childCount() const override
    {
        return QAccessibleApplication::childCount() + int(statusMessages().size());
    }

    // Indexes past the windows pick a message; past the last message, value() gives null and the
    // query gives null too.
    QAccessibleInterface *child(int index) const override
    {
        const int windows = QAccessibleApplication::childCount();
        if (index < windows)
            return QAccessibleApplication::child(index);
        return QAccessible::queryAccessibleInterface(statusMessages().value(index - windows));
    }

    // A message is placed after all the windows; anything else is placed by the base class.
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const qsizetype message = child ? statusMessages().indexOf(child->object()) : -1;
        if (message < 0)
            return QAccessibleApplication::indexOfChild(child);
        return QAccessibleApplication::childCount() + int(message);
    }
};

class AccessibleStatusMessage : public QAccessibleObject
{
public:
    explicit AccessibleStatusMessage(StatusMessage *message)
        : QAccessibleObject(message)
    {
    }

    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(qApp);
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }

    QString text(QAccessible::Text kind) const override
    {
        return kind == QAccessible::Name ? static_cast<StatusMessage *>(object())->text()
                                         : QString();
    }

    QAccessible::State state() const override
    {
        QAccessible::State state;
        // A message with no text is invisible.
        state.invisible = static_cast<StatusMessage *>(object())->text().isEmpty();
        return state;
    }
};

} // namespace

void StatusMessage::tell(const QString &text)
{
    // Queued, so the text changes and the event goes out after the caller returns, on this
    // object's event loop.
    QMetaObject::invokeMethod(
        this,
        [this, text] {
            m_text = text;
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            QAccessibleAnnouncementEvent announcement(this, text);
            QAccessible::updateAccessibility(&announcement);
#else
            // A screen reader speaks a message as it comes into view, each time.
            QAccessibleEvent shown(this, QAccessible::ObjectShow);
            QAccessible::updateAccessibility(&shown);
#endif
        },
        Qt::QueuedConnection);
}

// Gives the message object for a StatusMessage and the extended application object for qApp; any
// other object gets null.
QAccessibleInterface *statusMessageInterface(QObject *object)
{
    if (auto *message = qobject_cast<StatusMessage *>(object))
        return new AccessibleStatusMessage(message);
    return object == qApp ? new AccessibleApplication : nullptr;
}
