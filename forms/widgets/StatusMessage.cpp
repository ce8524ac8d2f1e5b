#include "forms/widgets/StatusMessage.h"

#include <QAccessible>

StatusMessage::StatusMessage(QWidget *control)
    : QLabel(control->window())
    , m_control(control)
{
    setObjectName(QStringLiteral("statusMessage"));
    resize(0, 0);
    hide();
}

void StatusMessage::tell(const QString &text)
{
    QMetaObject::invokeMethod(
        this,
        [this, text] {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            QAccessibleAnnouncementEvent announcement(m_control, text);
            QAccessible::updateAccessibility(&announcement);
#else
            // Qt tells of a widget that comes into view (ObjectShow), each time.
            setAccessibleName(text);
            hide();
            show();
#endif
        },
        Qt::QueuedConnection);
}
