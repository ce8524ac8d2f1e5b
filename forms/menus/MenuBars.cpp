#include "forms/menus/MenuBars.h"
#include "forms/menus/SharedCommands.h"
#include "forms/widgets/Controls.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWindow>

namespace {

using C = MenuCommands;

// A row of the two menu bars: its name in each window, where the windows name it apart
// or one of them lacks it (null).
struct MenuItem {
    MenuRow row;
    const char *caption;                       // "&" marks the access key; context "Menu"
    QAction *MenuCommands::*command = nullptr; // where a command is kept
    const char *inputName = nullptr;           // objectName in the input window
    const char *readingName = inputName;       // objectName in the reading window
};

// clang-format off
constexpr MenuItem kRows[] = {
    {MenuRow::Menu,       QT_TRANSLATE_NOOP("Menu", "&File"), nullptr,                           "mnuFile"},
    {MenuRow::Command,    QT_TRANSLATE_NOOP("Menu", "Get My &Color Tarot Reading"), &C::mnuMayan, "mnuMayan", nullptr},
    {MenuRow::Command,    QT_TRANSLATE_NOOP("Menu", "&Back"), &C::mnuBack,                    nullptr,   "mnuBack"},
    {MenuRow::Separator,  "-", nullptr,                                                       "mnuSep3", "mnuSep1"},
    {MenuRow::Command,    QT_TRANSLATE_NOOP("Menu", "E&xit"), &C::mnuExit,                    "mnuExit"},
    {MenuRow::Menu,       QT_TRANSLATE_NOOP("Menu", "&Help"), nullptr,                        "mnuHelp"},
    {MenuRow::Command,    QT_TRANSLATE_NOOP("Menu", "&Online Help"), &C::mnuOnline,           "mnuOnline"},
    {MenuRow::Command,    QT_TRANSLATE_NOOP("Menu", "&Visit Us Online"), &C::mnuVisit,        "mnuVisit"},
    {MenuRow::Separator,  "-", nullptr,                                                       "mnuSep1", "mnuSep2"},
    {MenuRow::Command,    QT_TRANSLATE_NOOP("Menu", "Check for Software &Update"), &C::mnuUpdate, "mnuUpdate"},
    {MenuRow::Separator,  "-", nullptr,                                                       "mnuSep2", "mnuSep3"},
    {MenuRow::Command,    QT_TRANSLATE_NOOP("Menu", "&About Software"), &C::mnuAbout,         "mnuAbout"},
    {MenuRow::BarCommand, QT_TRANSLATE_NOOP("Menu", "&Donate"), &C::mnuDonate,                "mnuDonate"},
    {MenuRow::BarCommand, QT_TRANSLATE_NOOP("Menu", "Make Money &Online"), &C::mnuMakeMoney,  "mnuMakeMoney"},
};
// clang-format on

QAction *addRow(QMenuBar *bar, QMenu *&menu, const MenuItem &item, const char *name)
{
    const QString caption = QCoreApplication::translate("Menu", item.caption);
    switch (item.row) {
    case MenuRow::Menu:
        menu = bar->addMenu(caption);
        menu->setObjectName(QLatin1String(name));
        // Named by its caption for assistive technology that asks: Qt names a menu by its
        // window title, which a menu of a menu bar does not have. Opened, Orca (43 and 48)
        // still says only its first item: Qt gives it no role that Orca names.
        menu->setAccessibleName(shownCaption(caption));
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

namespace {

// Wires the commands both windows share (help pages, About, donation, offers).
void connectSharedCommands(QMainWindow *window, const MenuCommands &commands)
{
    using namespace SharedCommands;
    const struct {
        QAction *action;
        void (*handler)();
    } links[] = {
        {commands.mnuOnline, mnuOnline_Click},       {commands.mnuVisit, mnuVisit_Click},
        {commands.mnuUpdate, mnuUpdate_Click},       {commands.mnuDonate, mnuDonate_Click},
        {commands.mnuMakeMoney, mnuMakeMoney_Click},
    };
    for (const auto &link : links)
        QObject::connect(link.action, &QAction::triggered, window, link.handler);
    QObject::connect(commands.mnuAbout, &QAction::triggered, window,
                     [window] { mnuAbout_Click(window); });
    // Designed switched off: shown greyed, never chosen.
    commands.mnuMakeMoney->setEnabled(false);
}

// Alt pressed in an open menu closes it. Qt's AT-SPI bridge holds each key press back
// until a screen reader has seen it, then hands it to the window it was pressed in
// (QSpiApplicationAdaptor, still so in Qt 6.8); a shortcut does not wait. So Alt+F opens
// the File menu at once, and the Alt handed on after it would reach the open menu, which
// Qt sends the window's keys to, and close it. While a menu is open, keys pressed come
// to the menu's own window: an Alt still aimed at this window was pressed before the menu
// opened, and is dropped. Watched on the window's own native window, made as it is shown.
class LateAltFilter : public QObject
{
public:
    explicit LateAltFilter(QMainWindow *window)
        : QObject(window)
        , m_window(window)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_window) {
            if (event->type() == QEvent::Show && m_window->windowHandle() != m_native) {
                m_native = m_window->windowHandle();
                m_native->installEventFilter(this);
            }
            return false;
        }
        return event->type() == QEvent::KeyPress
               && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Alt
               && qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

private:
    QMainWindow *m_window;
    QPointer<QWindow> m_native;
};

// A command of the bar itself runs at once: the bar shows it chosen for a moment, and a
// screen reader goes there with it, but the keyboard never leaves the control it was in,
// and Qt tells of no focus when the bar lets the command go (QMenuBar tells assistive
// technology of the command it chooses, not of none; still so in Qt 6.8). The bar lets it
// go when its chosen command becomes none, which it reports to itself as an empty status
// tip: told then, the reader is back where the keys go.
class FocusAfterBarCommand : public QObject
{
public:
    explicit FocusAfterBarCommand(QMenuBar *bar)
        : QObject(bar)
        , m_bar(bar)
    {
        bar->installEventFilter(this);
    }

    void follow(QAction *command)
    {
        connect(command, &QAction::triggered, this, [this] { m_shown = true; });
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (m_shown && event->type() == QEvent::StatusTip && !m_bar->activeAction()) {
            m_shown = false;
            if (QWidget *focus = QApplication::focusWidget(); focus && focus != m_bar) {
                QAccessibleEvent told(focus, QAccessible::Focus);
                QAccessible::updateAccessibility(&told);
            }
        }
        return false;
    }

private:
    QMenuBar *m_bar;
    bool m_shown = false; // a command ran, and the bar may still show it chosen
};

} // namespace

MenuCommands createMenuBar(QMainWindow *window, MenuBarOf of)
{
    QMenuBar *bar = window->menuBar();
    bar->setObjectName(QStringLiteral("menuBar")); // for tests, as the commands are named
    auto *barCommands = new FocusAfterBarCommand(bar);
    QMenu *menu = nullptr;
    MenuCommands commands;
    for (const MenuItem &item : kRows) {
        const char *name = of == MenuBarOf::InputWindow ? item.inputName : item.readingName;
        QAction *action = name ? addRow(bar, menu, item, name) : nullptr;
        if (!action)
            continue;
        action->setObjectName(QLatin1String(name)); // for tests and assistive technology
        if (item.command)
            commands.*item.command = action;
        if (item.row == MenuRow::BarCommand)
            barCommands->follow(action);
    }
    connectSharedCommands(window, commands);
    new LateAltFilter(window);
    return commands;
}
