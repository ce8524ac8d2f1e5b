#include "forms/look/FixedWindow.h"

#include <QLayout>
#include <QMainWindow>
#include <QEvent>
#include <QScreen>

namespace {

constexpr Qt::WindowStates kLargerStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// Qt's own title bar on Wayland (its bradient decoration) offers maximise whatever the
// window's flags say (still so in Qt 6.12 dev), and a compositor may maximise on a double
// click: a window of fixed size goes back to normal.
class KeepsItsSize : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowStateChange) {
            auto *window = static_cast<QWidget *>(watched);
            if (window->windowState() & kLargerStates)
                QMetaObject::invokeMethod(
                    window,
                    [window] { window->setWindowState(window->windowState() & ~kLargerStates); },
                    Qt::QueuedConnection);
        }
        return false;
    }
};

void refuseLargerStates(QWidget *window)
{
    window->installEventFilter(new KeepsItsSize(window));
}

} // namespace

void fixWindowSize(QMainWindow *window, QWidget *clientArea, QSize clientSize,
                   MinimizeBox minimizeBox)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (minimizeBox == MinimizeBox::With)
        flags |= Qt::WindowMinimizeButtonHint;
    window->setWindowFlags(flags);
    clientArea->setFixedSize(clientSize);
    window->setCentralWidget(clientArea);
    // The window's size follows its menu bar and client area and cannot be changed.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    refuseLargerStates(window);
}

void fixWindowSize(QWidget *window, QSize size)
{
    window->setFixedSize(size);
    refuseLargerStates(window);
}

void centreOnScreen(QWidget *window)
{
    window->adjustSize();
    const QScreen *screen = window->screen();
    if (!screen)
        return;
    QRect frame = window->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    window->move(frame.topLeft());
}
