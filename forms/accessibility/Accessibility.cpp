#include "forms/accessibility/Accessibility.h"
#include "forms/accessibility/AccessibleLabel.h"
#include "forms/accessibility/AccessibleText.h"
#include "forms/accessibility/AccessibleWidgets.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

// A window may change a text control's text as it takes the focus (the farewell fields
// drop their placeholders). Qt tells of that change before it tells of the focus, and a
// screen reader takes the control's caret news as the focus arriving, silently, and then
// ignores the focus as nothing new. The caret is told once more after the focus: a
// screen reader then lets the earlier caret news go for the newer, and speaks the focus.
class CaretToldAfterFocus : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && QAccessible::isActive()
            && (qobject_cast<QLineEdit *>(watched) || qobject_cast<QPlainTextEdit *>(watched)))
            QMetaObject::invokeMethod(this, [control = QPointer<QObject>(watched)] {
                QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
                if (face && face->textInterface()) {
                    QAccessibleTextCursorEvent caret(control, face->textInterface()->cursorPosition());
                    QAccessible::updateAccessibility(&caret);
                }
            }, Qt::QueuedConnection); // after Qt's word of the focus, which follows this event
        return false;
    }
};

bool isTabStack(const QWidget *widget)
{
    return qobject_cast<const QStackedWidget *>(widget)
           && qobject_cast<const QTabWidget *>(widget->parentWidget());
}

QAccessibleInterface *plainWidget(QWidget *widget)
{
    if (widget->isWindow()) // a window of its own, not a main window or a dialog
        return new QAccessibleWidget(widget, QAccessible::Window);
    if (widget->parentWidget() && isTabStack(widget->parentWidget()))
        return new AccessibleTabPage(widget);
    return nullptr;
}

QAccessibleInterface *createInterface(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (className == QLatin1String("QLineEdit"))
        return new AccessibleLineEdit(static_cast<QLineEdit *>(widget));
    if (className == QLatin1String("QPlainTextEdit"))
        return new AccessiblePlainText(static_cast<QPlainTextEdit *>(widget));
    if (className == QLatin1String("QComboBox") && !static_cast<QComboBox *>(widget)->isEditable())
        return new AccessibleList(static_cast<QComboBox *>(widget));
    const bool link = className == QLatin1String("LinkLabel");
    if (link || className == QLatin1String("QLabel")) {
        auto *label = static_cast<QLabel *>(widget);
        AccessibleLabel::reportCovering(label);
        return new AccessibleLabel(label, link ? QAccessible::Link : QAccessible::StaticText);
    }
    if (className == QLatin1String("QStackedWidget") && isTabStack(widget))
        return new QAccessibleWidget(widget, QAccessible::Client); // no stray "layered pane"
    // A frame that only groups controls, without a name, is no window ("frame") to a
    // screen reader, and no context worth saying.
    if (className == QLatin1String("QFrame") && !widget->isWindow() && widget->accessibleName().isEmpty())
        return new QAccessibleWidget(widget, QAccessible::Client);
    if (className == QLatin1String("QTabWidget"))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    if (className == QLatin1String("QWidget"))
        return plainWidget(widget);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    // Factories installed later are asked first, so these come before Qt's own.
    QAccessible::installFactory(&createInterface);
    qApp->installEventFilter(new CaretToldAfterFocus(qApp));
}
