#include "forms/widgets/TabControl.h"
#include "forms/look/Twips.h"

#include <QStyle>
#include <QStyleOptionTabWidgetFrame>

TabControl::TabControl(QWidget *parent)
    : QTabWidget(parent)
{
}

QWidget *TabControl::addPage(const QString &caption)
{
    auto *page = new QWidget;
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
