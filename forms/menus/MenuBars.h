#pragma once

class QAction;
class QMainWindow;

// The menu bars of the input and the reading window, as data, and the commands the
// two bars share.

enum class MenuRow { Menu, Command, Separator, BarCommand };

// The commands of a window's menu bar; those a window does not have stay null.
struct MenuCommands {
    QAction *mnuMayan = nullptr; // the input window's reading
    QAction *mnuBack = nullptr;  // the reading window's Back
    QAction *mnuExit = nullptr;
    QAction *mnuOnline = nullptr;
    QAction *mnuVisit = nullptr;
    QAction *mnuUpdate = nullptr;
    QAction *mnuAbout = nullptr;
    QAction *mnuDonate = nullptr;
    QAction *mnuMakeMoney = nullptr;
};

// The window whose menu bar is meant.
enum class MenuBarOf { InputWindow, ReadingWindow };

// Builds the window's menu bar from its rows, top to bottom, left to right, wires the
// commands both windows share (help pages, About, donation, offers) and returns the
// commands for the window to wire its own.
MenuCommands createMenuBar(QMainWindow *window, MenuBarOf bar);
