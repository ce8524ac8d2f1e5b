#pragma once

#include <QMessageBox>

// Every message the program shows goes through here: a modal box titled "Velarune",
// standing over the window it belongs to. A box with no window (at start-up, before
// any is shown) stands alone.
namespace MessageBox {

inline constexpr char kTitle[] = "Velarune";

// Shows the box over `window`, if any, and waits for the answer.
QMessageBox::StandardButton show(QWidget *window, const QString &text, QMessageBox::Icon icon,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok);

inline void information(QWidget *window, const QString &text)
{
    show(window, text, QMessageBox::Information);
}
inline void critical(QWidget *window, const QString &text)
{
    show(window, text, QMessageBox::Critical);
}
inline bool askYesNo(QWidget *window, const QString &text)
{
    return show(window, text, QMessageBox::Information, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

} // namespace MessageBox
