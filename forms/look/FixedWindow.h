#pragma once

#include <QSize>

class QMainWindow;
class QWidget;

enum class MinimizeBox { Without, With };

// Turns a main window into one of fixed size: a single border the user cannot drag,
// a close box, no maximize box and a minimize box only when asked for. The client
// area (below the menu bar) is `clientArea`, set as the central widget at `clientSize`.
void fixWindowSize(QMainWindow *window, QWidget *clientArea, QSize clientSize,
                   MinimizeBox minimizeBox);

// Gives a window of its own (not a main window) its one size, which it keeps.
void fixWindowSize(QWidget *window, QSize size);

// Places a window at the centre of its screen's available area.
void centreOnScreen(QWidget *window);
