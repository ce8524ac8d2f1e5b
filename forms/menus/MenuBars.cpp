#include "forms/menus/MenuBars.h"
#include "forms/menus/SharedCommands.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace {

constexpr MenuItem kInputRows[] = {
    {"mnuFile",      MenuRow::Menu,       "&File"},
    {"mnuMayan",     MenuRow::Command,    "Get My &Color Tarot Reading"},
    {"mnuSep3",      MenuRow::Separator,  "-"},
    {"mnuExit",      MenuRow::Command,    "E&xit"},
    {"mnuHelp",      MenuRow::Menu,       "&Help"},
    {"mnuOnline",    MenuRow::Command,    "&Online Help"},
    {"mnuVisit",     MenuRow::Command,    "&Visit Us Online"},
    {"mnuSep1",      MenuRow::Separator,  "-"},
    {"mnuUpdate",    MenuRow::Command,    "Check for Software &Update"},
    {"mnuSep2",      MenuRow::Separator,  "-"},
    {"mnuAbout",     MenuRow::Command,    "&About Software"},
    {"mnuDonate",    MenuRow::BarCommand, "&Donate"},
    {"mnuMakeMoney", MenuRow::BarCommand, "Make Money &Online"},
};

constexpr MenuItem kReadingRows[] = {
    {"mnuFile",      MenuRow::Menu,       "&File"},
    {"mnuBack",      MenuRow::Command,    "&Back"},
    {"mnuSep1",      MenuRow::Separator,  "-"},
    {"mnuExit",      MenuRow::Command,    "E&xit"},
    {"mnuHelp",      MenuRow::Menu,       "&Help"},
    {"mnuOnline",    MenuRow::Command,    "&Online Help"},
    {"mnuVisit",     MenuRow::Command,    "&Visit Us Online"},
    {"mnuSep2",      MenuRow::Separator,  "-"},
    {"mnuUpdate",    MenuRow::Command,    "Check for Software &Update"},
    {"mnuSep3",      MenuRow::Separator,  "-"},
    {"mnuAbout",     MenuRow::Command,    "&About Software"},
    {"mnuDonate",    MenuRow::BarCommand, "&Donate"},
    {"mnuMakeMoney", MenuRow::BarCommand, "Make Money &Online"},
};

QAction *addRow(QMenuBar *bar, QMenu *&menu, const MenuItem &item)
{
    const QString caption = QString::fromLatin1(item.caption);
    switch (item.row) {
    case MenuRow::Menu:
        menu = bar->addMenu(caption);
        menu->setObjectName(QLatin1String(item.name));
        return menu->menuAction();
    case MenuRow::Command:
        return menu ? menu->addAction(caption) : nullptr;
    case MenuRow::Separator:
        return menu ? menu->addSeparator() : nullptr;
    case MenuRow::BarCommand:
        return bar->addAction(caption);
    }
    return nullptr;
}

} // namespace

const std::span<const MenuItem> kInputWindowMenu = kInputRows;
const std::span<const MenuItem> kReadingWindowMenu = kReadingRows;

namespace {

// Wires the commands both windows share (help pages, About, donation, offers).
void connectSharedCommands(QMainWindow *window)
{
    using namespace SharedCommands;
    const struct { const char *name; void (*handler)(); } links[] = {
        {"mnuOnline", mnuOnline_Click}, {"mnuVisit", mnuVisit_Click},
        {"mnuUpdate", mnuUpdate_Click}, {"mnuDonate", mnuDonate_Click},
        {"mnuMakeMoney", mnuMakeMoney_Click},
    };
    for (const auto &link : links) {
        if (QAction *action = menuCommand(window, link.name))
            QObject::connect(action, &QAction::triggered, window, link.handler);
    }
    if (QAction *about = menuCommand(window, "mnuAbout"))
        QObject::connect(about, &QAction::triggered, window, [window] { mnuAbout_Click(window); });
    // Designed switched off: shown greyed, never chosen.
    if (QAction *makeMoney = menuCommand(window, "mnuMakeMoney"))
        makeMoney->setEnabled(false);
}

} // namespace

void createMenuBar(QMainWindow *window, std::span<const MenuItem> items)
{
    QMenuBar *bar = window->menuBar();
    QMenu *menu = nullptr;
    for (const MenuItem &item : items) {
        if (QAction *action = addRow(bar, menu, item))
            action->setObjectName(QLatin1String(item.name)); // found by name from the window
    }
    connectSharedCommands(window);
}

QAction *menuCommand(QMainWindow *window, const char *name)
{
    return window->findChild<QAction *>(QLatin1String(name));
}
