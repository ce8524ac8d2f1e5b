#pragma once

#include <QMessageBox>

// Every message the program shows goes through here: a modal box titled "Velarune".
namespace MessageBox {

inline constexpr char kTitle[] = "Velarune";

// Shows the box over the window the user works in, if any, and waits for the answer.
QMessageBox::StandardButton show(const QString &text, QMessageBox::Icon icon,
                                 QMessageBox::StandardButtons buttons = QMessageBox::Ok);

inline void information(const QString &text) { show(text, QMessageBox::Information); }
inline void critical(const QString &text) { show(text, QMessageBox::Critical); }
inline bool askYesNo(const QString &text)
{
    return show(text, QMessageBox::Information, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

} // namespace MessageBox
