#include "forms/widgets/MessageBox.h"

QMessageBox::StandardButton MessageBox::show(QWidget *window, const QString &text,
                                             QMessageBox::Icon icon,
                                             QMessageBox::StandardButtons buttons)
{
    // A lone carriage return in a message means a new line; Qt labels break only at LF.
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QMessageBox box(icon, QString::fromLatin1(kTitle), shown, buttons,
                    window ? window->window() : nullptr);
    box.setObjectName(QStringLiteral("messageBox"));
    box.setWindowModality(Qt::ApplicationModal);
    return QMessageBox::StandardButton(box.exec());
}
