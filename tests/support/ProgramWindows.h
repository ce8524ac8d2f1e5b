#pragma once

#include "forms/frmMain/frmMain.h"
#include "forms/menus/MenuBars.h"
#include "links/LinkTarget.h"
#include "tests/support/OpenedPages.h"
#include "tests/support/WindowCleanup.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

// Helpers for the tests that drive the input and the reading window.
namespace Kit {

template<typename Widget = QWidget>
Widget *child(QObject *window, const char *name)
{
    return window->findChild<Widget *>(QLatin1String(name));
}

// Clicks the button of that name in `window`, as a user does; it may be hidden.
inline void click(QObject *window, const char *button)
{
    QAbstractButton *found = child<QAbstractButton>(window, button);
    QVERIFY2(found, button);
    found->click();
}

// Fills the input window and presses its button.
inline void askForReading(const QString &name, int month, int day, int year)
{
    frmMain *input = inputWindow();
    auto *nameBox = child<QLineEdit>(input, "txtName");
    auto *months = child<QComboBox>(input, "cboMonth");
    auto *days = child<QComboBox>(input, "cboDate");
    auto *years = child<QComboBox>(input, "cboYear");
    QVERIFY2(nameBox && months && days && years, "the input window's name box and lists");
    nameBox->setText(name);
    months->setCurrentIndex(month - 1);
    days->setCurrentIndex(day - 1);
    years->setCurrentText(QString::number(year));
    Kit::click(input, "cmdCalculate");
}

// The menu bar as rows "name caption" from left to right and top to bottom; a
// separator reads "name -".
inline QStringList menuRows(QMainWindow *window)
{
    QStringList rows;
    auto row = [&rows](const QAction *action) {
        rows << action->objectName() + QLatin1Char(' ')
                    + (action->isSeparator() ? QStringLiteral("-") : action->text());
    };
    for (QAction *top : window->menuBar()->actions()) {
        if (QMenu *menu = top->menu()) {
            rows << menu->objectName() + QLatin1Char(' ') + menu->title();
            for (QAction *item : menu->actions())
                row(item);
        } else {
            row(top);
        }
    }
    return rows;
}

// The link labels and web commands of the input and the reading window, each with the
// address of the page it opens.
inline void addCommandPageRows()
{
    QTest::addColumn<QString>("address");
    auto row = [](const char *command, LinkTarget target) {
        QTest::newRow(command) << linkAddress(target);
    };
    row("Label14", LinkTarget::HomePage);
    row("lblCobrand", LinkTarget::CoBranding);
    row("lblFullBrand", LinkTarget::FullBranding);
    row("mnuOnline", LinkTarget::OnlineHelp);
    row("mnuVisit", LinkTarget::HomePage);
    row("mnuUpdate", LinkTarget::UpdateDownload);
    row("mnuDonate", LinkTarget::DonationInfo);
    row("mnuMakeMoney", LinkTarget::FullBranding);
}

// Gives the window's command `name` two clicks (a menu item is triggered, a control
// clicked) and checks that each click opens `address` once more. A menu item designed
// switched off must be "Make Money Online" and open nothing; it is then switched on to
// reach the command it keeps.
inline void verifyCommandOpensItsPageOncePerClick(QMainWindow *window, const char *name,
                                                  const QString &address)
{
    OpenedPages pages;
    for (int click = 1; click <= 2; ++click) {
        if (QAction *item = child<QAction>(window, name)) {
            if (!item->isEnabled()) {
                QCOMPARE(QLatin1String(name), QLatin1String("mnuMakeMoney"));
                item->trigger();
                QVERIFY(pages.urls.isEmpty());
                item->setEnabled(true);
            }
            item->trigger();
        } else {
            QWidget *control = child(window, name);
            QVERIFY2(control, name);
            QTest::mouseClick(control, Qt::LeftButton);
        }
        QCOMPARE(pages.addresses(), QStringList(click, address));
    }
}

} // namespace Kit
