#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QWidget>

// The running program's windows and buttons, found as a user finds them on the screen.

// The shown window of that class, if any.
template<typename Window>
Window *shownWindow()
{
    for (QWidget *window : QApplication::topLevelWidgets()) {
        if (auto *found = qobject_cast<Window *>(window); found && found->isVisible())
            return found;
    }
    return nullptr;
}

// Clicks the button of that name in `window`.
inline void clickButton(QWidget *window, const char *name)
{
    window->findChild<QAbstractButton *>(QLatin1String(name))->click();
}
