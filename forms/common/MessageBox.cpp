#include "forms/common/MessageBox.h"

#include <QApplication>

namespace {

// The window a message belongs to: the one the user works in, so the box stands over
// it and blocks it. That is the active window; but a Wayland compositor need not have
// activated any (one without a keyboard never does), and then it is the one window of
// the program on the screen. Before any is shown, at start-up, the box stands alone:
// a hidden window would be no place for it.
QWidget *owningWindow()
{
    if (QWidget *active = QApplication::activeWindow())
        return active;
    QWidget *shown = nullptr;
    for (QWidget *window : QApplication::topLevelWidgets()) {
        const Qt::WindowType type = window->windowType();
        if (!window->isVisible() || (type != Qt::Window && type != Qt::Dialog))
            continue;
        if (shown)
            return nullptr; // no one window to belong to
        shown = window;
    }
    return shown;
}

} // namespace

QMessageBox::StandardButton MessageBox::show(const QString &text, QMessageBox::Icon icon,
                                             QMessageBox::StandardButtons buttons)
{
    // A lone carriage return in a message means a new line; Qt labels break only at LF.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon, QString::fromLatin1(kTitle), shown, buttons, owningWindow());
    box.setObjectName(QStringLiteral("messageBox"));
    box.setWindowModality(Qt::ApplicationModal);
    return QMessageBox::StandardButton(box.exec());
}
