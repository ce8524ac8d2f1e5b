#include "forms/look/GrowToTexts.h"
#include "forms/look/Twips.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QTabWidget>
#include <algorithm>
#include <map>
#include <tuple>

namespace {

// Controls that lay out their own insides: buttons, lists, text boxes, panes, tabs.
// Any other control with controls in it is a frame or panel whose controls are placed.
bool laysOutItsInsides(const QWidget *widget)
{
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QComboBox *>(widget)
           || qobject_cast<const QLineEdit *>(widget)
           || qobject_cast<const QAbstractScrollArea *>(widget)
           || qobject_cast<const QTabWidget *>(widget);
}

// How much taller a label must be for its text; a label of one line widens to it instead.
int labelGrowth(QLabel *label)
{
    if (label->text().isEmpty())
        return 0;
    if (!label->wordWrap()) {
        label->resize(label->size().expandedTo(label->sizeHint()));
        return 0;
    }
    return std::max(0, label->heightForWidth(label->width()) - label->height());
}

// How much each label grows; labels on one spot (one shown in front of the others)
// grow alike, so that the one in front still covers the others.
QHash<QWidget *, int> labelGrowths(const QList<QWidget *> &controls)
{
    std::map<std::tuple<int, int, int, int>, int> bySpot;
    auto spotOf = [](const QWidget *control) {
        const QRect place = control->geometry();
        return std::tuple(place.x(), place.y(), place.width(), place.height());
    };
    QHash<QWidget *, int> growths;
    for (QWidget *control : controls) {
        if (auto *label = qobject_cast<QLabel *>(control)) {
            const int growth = labelGrowth(label);
            growths.insert(control, growth);
            int &spot = bySpot[spotOf(control)];
            spot = std::max(spot, growth);
        }
    }
    for (auto growth = growths.begin(); growth != growths.end(); ++growth)
        growth.value() = bySpot[spotOf(growth.key())];
    return growths;
}

// Lays out the controls of a frame again with their texts' room; returns how much taller
// the frame must be.
int growWithin(QWidget *frame)
{
    QList<QWidget *> controls = frame->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    std::ranges::sort(controls, {}, [](const QWidget *control) { return control->y(); });
    const QHash<QWidget *, int> labels = labelGrowths(controls);
    struct Moved {
        int oldBottom;
        int moveBelow; // how far what lies below it moves
    };
    QList<Moved> moved;
    int oldLowest = 0;
    int newLowest = 0;
    for (QWidget *control : std::as_const(controls)) {
        const int oldTop = control->y();
        const int oldBottom = oldTop + control->height();
        int shift = 0;
        for (const Moved &above : std::as_const(moved))
            if (above.oldBottom <= oldTop)
                shift = std::max(shift, above.moveBelow);
        int growth = labels.value(control);
        if (!labels.contains(control) && !laysOutItsInsides(control))
            growth = growWithin(control);
        control->setGeometry(control->x(), oldTop + shift, control->width(),
                             control->height() + growth);
        moved.append({oldBottom, shift + growth});
        oldLowest = std::max(oldLowest, oldBottom);
        newLowest = std::max(newLowest, oldBottom + shift + growth);
    }
    return std::max(0, newLowest - oldLowest);
}

} // namespace

void growToTexts(QWidget *window)
{
    if (textsAsDrawn())
        return;
    auto *main = qobject_cast<QMainWindow *>(window);
    QWidget *area = main ? main->centralWidget() : window;
    if (const int growth = growWithin(area))
        area->setFixedSize(area->width(), area->height() + growth);
}
