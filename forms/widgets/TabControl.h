#pragma once

#include <QTabWidget>

// A page of a tab control, named by its tab's caption: a screen reader says the page as
// the focus comes into it, as it says a tab.
class TabPage : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};

// A tab control laid out as designed: the position of a control on a page is given
// relative to the whole tab control, tab strip included, and mapped here onto the page.
class TabControl : public QTabWidget
{
    Q_OBJECT

public:
    explicit TabControl(QWidget *parent = nullptr);

    // Adds an empty page; "&" in the caption marks its access key, "&&" shows one "&".
    TabPage *addPage(const QString &caption);

    // Places a child of a page. Call once the control itself has its size.
    void placeOnPage(QWidget *child, int left, int top, int width, int height);

private:
    // Where the pages start, in the control's own coordinates.
    QPoint pageOrigin();
};
