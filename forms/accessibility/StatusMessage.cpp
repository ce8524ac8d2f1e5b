#include "forms/accessibility/StatusMessage.h"

#include <QAccessibleObject>
#include <QCoreApplication>

namespace {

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
        state.invisible = static_cast<StatusMessage *>(object())->text().isEmpty();
        return state;
    }
};

} // namespace

void StatusMessage::tell(const QString &text)
{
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

QAccessibleInterface *statusMessageInterface(QObject *object)
{
    auto *message = qobject_cast<StatusMessage *>(object);
    return message ? new AccessibleStatusMessage(message) : nullptr;
}
