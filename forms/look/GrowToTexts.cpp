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

// The rule: rectangles in, rectangles out.
namespace {

QSize grow(DrawnControl &control, int spacing);

struct Placed {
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
void growAlikeOnOneSpot(std::vector<Placed> &placed)
{
    std::map<Spot, QSize> bySpot;
    for (const Placed &item : placed)
        bySpot[spotOf(item.old)] = bySpot[spotOf(item.old)].expandedTo(item.growth);
    for (Placed &item : placed)
        item.growth = bySpot[spotOf(item.old)];
}

bool sameRow(const QRect &a, const QRect &b)
{
    return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// A control grows first into the free room beside it on its row and below it, as far as
// the frame's farthest control reaches, and short of a neighbour by the spacing, or by as
// little as they were drawn apart; only the rest moves others.
void measurePushes(std::vector<Placed> &placed, int spacing)
{
    QPoint far;
    for (const Placed &item : placed)
        far = {std::max(far.x(), item.old.right()), std::max(far.y(), item.old.bottom())};
    for (Placed &item : placed) {
        int right = std::max(far.x(), item.old.right());
        int below = std::max(far.y(), item.old.bottom());
        for (const Placed &other : placed) {
            if (const int gap = other.old.left() - item.old.right() - 1;
                gap >= 0 && sameRow(item.old, other.old))
                right = std::min(right, item.old.right() + gap - std::min(gap, spacing));
            if (const int gap = other.old.top() - item.old.bottom() - 1; gap >= 0)
                below = std::min(below, item.old.bottom() + gap - std::min(gap, spacing));
        }
        item.push = {std::max(0, item.growth.width() - (right - item.old.right())),
                     std::max(0, item.growth.height() - (below - item.old.bottom()))};
    }
}

// The controls in the order of one of their coordinates, so that whatever lies left of
// (or above) a control comes before it.
std::vector<Placed *> inOrder(std::vector<Placed> &placed, int (QRect::*coordinate)() const)
{
    std::vector<Placed *> order;
    for (Placed &item : placed)
        order.push_back(&item);
    std::ranges::sort(order, {},
                      [coordinate](const Placed *item) { return (item->old.*coordinate)(); });
    return order;
}

// What lies to the right of a control on its row moves right by as much as the control
// pushes and moved; what lies below it moves down likewise.
void shiftAside(std::vector<Placed> &placed)
{
    const std::vector<Placed *> byX = inOrder(placed, &QRect::x);
    for (size_t i = 0; i < byX.size(); ++i)
        for (size_t left = 0; left < i; ++left)
            if (byX[left]->old.right() < byX[i]->old.left() && sameRow(byX[left]->old, byX[i]->old))
                byX[i]->shift.rx() = std::max(byX[i]->shift.x(),
                                              byX[left]->shift.x() + byX[left]->push.width());
    const std::vector<Placed *> byY = inOrder(placed, &QRect::y);
    for (size_t i = 0; i < byY.size(); ++i)
        for (size_t above = 0; above < i; ++above)
            if (byY[above]->old.bottom() < byY[i]->old.top())
                byY[i]->shift.ry() = std::max(byY[i]->shift.y(),
                                              byY[above]->shift.y() + byY[above]->push.height());
}

// Lays out the controls of a frame again with their texts' room; returns how much the
// frame must grow.
QSize grownWithin(std::vector<DrawnControl> &held, int spacing)
{
    std::vector<Placed> placed;
    for (DrawnControl &control : held)
        placed.push_back({control.place, grow(control, spacing), {0, 0}, {}});
    growAlikeOnOneSpot(placed);
    measurePushes(placed, spacing);
    shiftAside(placed);
    QPoint oldFar;
    QPoint newFar;
    for (size_t i = 0; i < placed.size(); ++i) {
        const Placed &item = placed[i];
        held[i].place = QRect(item.old.topLeft() + item.shift, item.old.size() + item.growth);
        const QPoint reach = item.old.bottomRight() + item.shift
                             + QPoint(item.push.width(), item.push.height());
        oldFar = {std::max(oldFar.x(), item.old.right()), std::max(oldFar.y(), item.old.bottom())};
        newFar = {std::max(newFar.x(), reach.x()), std::max(newFar.y(), reach.y())};
    }
    return {std::max(0, newFar.x() - oldFar.x()), std::max(0, newFar.y() - oldFar.y())};
}

// Grows a control in its place by what it needs, and returns by how much.
QSize grownInPlace(DrawnControl &control, int spacing)
{
    const QSize growth = grow(control, spacing);
    control.place.setSize(control.place.size() + growth);
    return growth;
}

// How much a control must grow: as much as its texts need, and as much as what it holds,
// laid out again, needs.
QSize grow(DrawnControl &control, int spacing)
{
    QSize growth = grownWithin(control.held, spacing);
    for (DrawnControl &page : control.pages)
        growth = growth.expandedTo(grownInPlace(page, spacing));
    return growth.expandedTo(control.textNeeds - control.place.size());
}

} // namespace

DrawnControl grownToTexts(DrawnControl window, int spacing)
{
    grownInPlace(window, spacing);
    return window;
}

// The walk: what the rule needs to know of a window's widgets, and its answer put back.
namespace {

constexpr int kGrownTextSpacing = 90; // twips: 6 pixels at 96 DPI

int textWidth(const QWidget *control, const QString &text)
{
    return control->fontMetrics().size(Qt::TextShowMnemonic, text).width();
}

// A one-line label takes its text's size; a label that wraps, its text's height.
QSize labelNeeds(const QLabel *label)
{
    if (label->text().isEmpty())
        return {0, 0};
    if (!label->wordWrap())
        return label->sizeHint();
    return {0, label->heightForWidth(label->width())};
}

// An entry's width as the sum of its characters' widths, which the font keeps: shaping
// each of a list's entries (150 years) would cost a translated start-up a fifth of what
// the toolkit's own painting costs. The font's kerning only ever narrows these entries.
int entryWidth(const QFontMetrics &metrics, const QString &entry)
{
    int width = 0;
    for (const QChar character : entry)
        width += metrics.horizontalAdvance(character);
    return width;
}

// A list is as wide as its widest entry needs.
QSize listNeeds(const QComboBox *list)
{
    QStyleOptionComboBox option;
    option.initFrom(list);
    const QRect field = list->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, list);
    const QFontMetrics metrics = list->fontMetrics();
    int widest = 0;
    for (int i = 0; i < list->count(); ++i)
        widest = std::max(widest, entryWidth(metrics, list->itemText(i)));
    return {list->width() - field.width() + widest, 0};
}

// A button is as wide as its caption needs.
QSize buttonNeeds(const QAbstractButton *button)
{
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const auto element = qobject_cast<const QPushButton *>(button) ? QStyle::SE_PushButtonContents
                                                                   : QStyle::SE_CheckBoxContents;
    const QRect room = button->style()->subElementRect(element, &option, button);
    return {room.left() + textWidth(button, button->text()), 0};
}

// A frame is as wide as its caption needs.
QSize frameNeeds(const QGroupBox *frame)
{
    QStyleOptionGroupBox option;
    option.initFrom(frame);
    option.text = frame->title();
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    option.lineWidth = 1;
    const QRect caption = frame->style()->subControlRect(QStyle::CC_GroupBox, &option,
                                                         QStyle::SC_GroupBoxLabel, frame);
    return {caption.left() + textWidth(frame, frame->title()), 0};
}

// A tab control is as wide as its tabs' captions.
QSize tabsNeeds(const QTabWidget *tabs)
{
    int captions = 0;
    for (int tab = 0; tab < tabs->count(); ++tab)
        captions += tabs->tabBar()->tabRect(tab).width();
    return {captions, 0};
}

QSize textNeedsOf(const QWidget *control)
{
    if (const auto *label = qobject_cast<const QLabel *>(control))
        return labelNeeds(label);
    if (const auto *list = qobject_cast<const QComboBox *>(control))
        return listNeeds(list);
    if (const auto *button = qobject_cast<const QAbstractButton *>(control))
        return buttonNeeds(button);
    if (const auto *frame = qobject_cast<const QGroupBox *>(control))
        return frameNeeds(frame);
    if (const auto *tabs = qobject_cast<const QTabWidget *>(control))
        return tabsNeeds(tabs);
    return {0, 0};
}

// Frames and panels hold controls placed by hand, which they grow with; labels, buttons,
// lists, text boxes and tab controls lay out their own insides.
QList<QWidget *> heldBy(const QWidget *control)
{
    if (qobject_cast<const QLabel *>(control) || qobject_cast<const QComboBox *>(control)
        || qobject_cast<const QAbstractButton *>(control)
        || qobject_cast<const QTabWidget *>(control) || qobject_cast<const QLineEdit *>(control)
        || qobject_cast<const QAbstractScrollArea *>(control))
        return {};
    QList<QWidget *> held = control->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    held.removeIf([](const QWidget *child) { return child->isWindow(); });
    return held;
}

QList<QWidget *> pagesOf(const QWidget *control)
{
    QList<QWidget *> pages;
    if (const auto *tabs = qobject_cast<const QTabWidget *>(control))
        for (int page = 0; page < tabs->count(); ++page)
            pages.append(tabs->widget(page));
    return pages;
}

DrawnControl measured(const QWidget *control)
{
    DrawnControl drawn{control->geometry(), textNeedsOf(control), {}, {}};
    for (const QWidget *held : heldBy(control))
        drawn.held.push_back(measured(held));
    for (const QWidget *page : pagesOf(control))
        drawn.pages.push_back(measured(page));
    return drawn;
}

// Puts the controls within a control where the rule grew them; the tab control places
// its pages itself.
void placeWithin(QWidget *control, const DrawnControl &grown)
{
    const QList<QWidget *> held = heldBy(control);
    for (qsizetype i = 0; i < held.size(); ++i) {
        if (held[i]->geometry() != grown.held[i].place)
            held[i]->setGeometry(grown.held[i].place);
        placeWithin(held[i], grown.held[i]);
    }
    const QList<QWidget *> pages = pagesOf(control);
    for (qsizetype i = 0; i < pages.size(); ++i)
        placeWithin(pages[i], grown.pages[i]);
}

} // namespace

void growToTexts(QWidget *window, const std::function<void()> &showLongestTexts)
{
    if (textsAsDrawn())
        return;
    if (showLongestTexts)
        showLongestTexts();
    auto *main = qobject_cast<QMainWindow *>(window);
    QWidget *area = main ? main->centralWidget() : window;
    // A text that grows keeps a little room from the next control, as a layout's spacing does.
    const DrawnControl grown = grownToTexts(measured(area), twips(kGrownTextSpacing));
    placeWithin(area, grown);
    if (grown.place.size() != area->size())
        area->setFixedSize(grown.place.size());
}
