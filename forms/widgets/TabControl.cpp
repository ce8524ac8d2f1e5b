#include "forms/widgets/TabControl.h"
#include "forms/look/Twips.h"
#include "forms/widgets/Controls.h"

#include <QShortcut>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

TabControl::TabControl(QWidget *parent)
    : QTabWidget(parent)
{
    // Ctrl+Page Down and Ctrl+Page Up turn the page, as in most tabbed windows, from
    // anywhere on the pages; Qt's own tab widget knows only Ctrl+Tab
    // (QTabWidget::keyPressEvent, still so in Qt 6.12 dev).
    const struct {
        QKeyCombination keys;
        int step;
    } turns[] = {{Qt::CTRL | Qt::Key_PageDown, 1}, {Qt::CTRL | Qt::Key_PageUp, -1}};
    for (const auto &turn : turns) {
        auto *shortcut = new QShortcut(QKeySequence(turn.keys), this);
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, this, [this, step = turn.step] {
            setCurrentIndex((currentIndex() + step + count()) % count());
        });
    }
}

TabPage *TabControl::addPage(const QString &caption)
{
    auto *page = new TabPage;
    page->setAccessibleName(shownCaption(caption));
    addTab(page, caption);
    return page;
}

void TabControl::placeOnPage(QWidget *child, int left, int top, int width, int height)
{
    const QRect designed = twipsRect(left, top, width, height);
    // A tab strip taller than designed must not hide the top of a page's contents.
    const QPoint onPage = designed.topLeft() - pageOrigin();
    child->setGeometry(QRect(QPoint(qMax(0, onPage.x()), qMax(0, onPage.y())), designed.size()));
}

QPoint TabControl::pageOrigin()
{
    ensurePolished();
    QStyleOptionTabWidgetFrame option;
    initStyleOption(&option);
    return style()->subElementRect(QStyle::SE_TabWidgetTabContents, &option, this).topLeft();
}
