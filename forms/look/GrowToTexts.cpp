#include "forms/look/GrowToTexts.h"
#include "forms/look/Twips.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>
#include <map>
#include <tuple>

namespace {

QSize grownWithin(QWidget *frame);

int textWidth(const QWidget *control, const QString &text)
{
    return control->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// How much wider a one-line label must be for its text, and how much taller a label
// that wraps.
QSize labelGrowth(const QLabel *label)
{
    if (label->text().isEmpty())
        return {0, 0};
    if (!label->wordWrap()) {
        const QSize text = label->sizeHint();
        return {std::max(0, text.width() - label->width()),
                std::max(0, text.height() - label->height())};
    }
    return {0, std::max(0, label->heightForWidth(label->width()) - label->height())};
}

// A list is as wide as its widest entry needs.
int listWidening(const QComboBox *list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
    return std::max(0, widest - field.width());
}

// A button is as wide as its caption needs.
int buttonWidening(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const auto element = qobject_cast<const QPushButton *>(button) ? QStyle::SE_PushButtonContents
                                                                   : QStyle::SE_CheckBoxContents;
    const QRect room = button->style()->subElementRect(element, &option, button);
    return std::max(0, room.left() + textWidth(button, button->text()) - button->width());
}

// A frame is as wide as its caption needs, and grows with what it holds.
QSize frameGrowth(QGroupBox *frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, frame);
    const QSize held = grownWithin(frame);
    const int captionWidening = caption.left() + textWidth(frame, frame->title()) - frame->width();
    return {std::max(held.width(), captionWidening), held.height()};
}

// A tab control grows with its fullest page, and with its tabs' captions.
QSize tabsGrowth(QTabWidget *tabs)
{
    QSize growth(0, 0);
    for (int page = 0; page < tabs->count(); ++page)
        growth = growth.expandedTo(grownWithin(tabs->widget(page)));
    int captions = 0;
    for (int tab = 0; tab < tabs->count(); ++tab)
        captions += tabs->tabBar()->tabRect(tab).width();
    return growth.expandedTo({captions - tabs->width(), 0});
}

// How much a control must grow for its texts. Frames and panels whose controls are placed
// by hand grow with them; buttons, lists and text boxes lay out their own insides.
QSize growthOf(QWidget *control)
{
    if (auto *label = qobject_cast<QLabel *>(control))
        return labelGrowth(label);
    if (auto *list = qobject_cast<QComboBox *>(control))
        return {listWidening(list), 0};
    if (auto *button = qobject_cast<QAbstractButton *>(control))
        return {buttonWidening(button), 0};
    if (auto *frame = qobject_cast<QGroupBox *>(control))
        return frameGrowth(frame);
    if (auto *tabs = qobject_cast<QTabWidget *>(control))
        return tabsGrowth(tabs);
    if (qobject_cast<QLineEdit *>(control) || qobject_cast<QAbstractScrollArea *>(control))
        return {0, 0};
    return grownWithin(control);
}

struct Placed {
    QWidget *control;
    QRect old;
    QSize growth;
    QSize push; // the part of the growth that takes room from others
    QPoint shift;
};

using Spot = std::tuple<int, int, int, int>;

Spot spotOf(const QRect &place)
{
    return {place.x(), place.y(), place.width(), place.height()};
}

// Controls on one spot (one shown in front of the others) grow alike, so that the one in
// front still covers the others.
void growAlikeOnOneSpot(QList<Placed> &placed)
{
    std::map<Spot, QSize> bySpot;
    for (const Placed &item : std::as_const(placed))
        bySpot[spotOf(item.old)] = bySpot[spotOf(item.old)].expandedTo(item.growth);
    for (Placed &item : placed)
        item.growth = bySpot[spotOf(item.old)];
}

bool sameRow(const QRect &a, const QRect &b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// A control grows first into the free room beside it on its row and below it, as far as
// the frame's farthest control reaches; only the rest moves others.
void measurePushes(QList<Placed> &placed)
{
    QPoint far;
    for (const Placed &item : std::as_const(placed))
        far = {std::max(far.x(), item.old.right()), std::max(far.y(), item.old.bottom())};
    for (Placed &item : placed) {
        int right = std::max(far.x(), item.old.right());
        int below = std::max(far.y(), item.old.bottom());
        for (const Placed &other : std::as_const(placed)) {
            if (other.old.left() > item.old.right() && sameRow(item.old, other.old))
                right = std::min(right, other.old.left() - 1);
            if (other.old.top() > item.old.bottom())
                below = std::min(below, other.old.top() - 1);
        }
        item.push = {std::max(0, item.growth.width() - (right - item.old.right())),
                     std::max(0, item.growth.height() - (below - item.old.bottom()))};
    }
}

// What lies to the right of a control on its row moves right by as much as the control
// pushes and moved; what lies below it moves down likewise.
void shiftAside(QList<Placed> &placed)
{
    std::ranges::sort(placed, {}, [](const Placed &item) { return item.old.x(); });
    for (qsizetype i = 0; i < placed.size(); ++i)
        for (qsizetype left = 0; left < i; ++left)
            if (placed[left].old.right() < placed[i].old.left()
                && sameRow(placed[left].old, placed[i].old))
                placed[i].shift.rx() = std::max(placed[i].shift.x(),
                                                placed[left].shift.x() + placed[left].push.width());
    std::ranges::sort(placed, {}, [](const Placed &item) { return item.old.y(); });
    for (qsizetype i = 0; i < placed.size(); ++i)
        for (qsizetype above = 0; above < i; ++above)
            if (placed[above].old.bottom() < placed[i].old.top())
                placed[i].shift.ry() =
                    std::max(placed[i].shift.y(),
                             placed[above].shift.y() + placed[above].push.height());
}

// Lays out the controls of a frame again with their texts' room; returns how much the
// frame must grow.
QSize grownWithin(QWidget *frame)
{
    QList<Placed> placed;
    for (QWidget *control : frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        if (!control->isWindow())
            placed.append({control, control->geometry(), growthOf(control), {0, 0}, {}});
    growAlikeOnOneSpot(placed);
    measurePushes(placed);
    shiftAside(placed);
    QPoint oldFar;
    QPoint newFar;
    for (const Placed &item : std::as_const(placed)) {
        const QRect now(item.old.topLeft() + item.shift, item.old.size() + item.growth);
        if (now != item.old)
            item.control->setGeometry(now);
        const QPoint reach = item.old.bottomRight() + item.shift
                             + QPoint(item.push.width(), item.push.height());
        oldFar = {std::max(oldFar.x(), item.old.right()), std::max(oldFar.y(), item.old.bottom())};
        newFar = {std::max(newFar.x(), reach.x()), std::max(newFar.y(), reach.y())};
    }
    return {std::max(0, newFar.x() - oldFar.x()), std::max(0, newFar.y() - oldFar.y())};
}

} // namespace

void growToTexts(QWidget *window)
{
    if (textsAsDrawn())
        return;
    auto *main = qobject_cast<QMainWindow *>(window);
    QWidget *area = main ? main->centralWidget() : window;
    if (const QSize growth = grownWithin(area); !growth.isNull())
        area->setFixedSize(area->size() + growth);
}
