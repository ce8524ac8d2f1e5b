#include "forms/common/Accessibility.h"
#include "forms/common/AccessibleLabel.h"
#include "forms/common/AccessibleText.h"
#include "forms/common/AccessibleWidgets.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStackedWidget>
#include <QTabWidget>

namespace {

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
    if (className == QLatin1String("LinkLabel") || className == QLatin1String("QLabel"))
        AccessibleLabel::reportCovering(static_cast<QLabel *>(widget));
    if (className == QLatin1String("LinkLabel"))
        return new AccessibleLabel(static_cast<QLabel *>(widget), QAccessible::Link);
    if (className == QLatin1String("QLabel"))
        return new AccessibleLabel(static_cast<QLabel *>(widget), QAccessible::StaticText);
    if (className == QLatin1String("QStackedWidget") && isTabStack(widget))
        return new QAccessibleWidget(widget, QAccessible::Client); // no stray "layered pane"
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
    static const bool installed = [] {
        QAccessible::installFactory(&createInterface);
        return true;
    }();
    Q_UNUSED(installed);
}
