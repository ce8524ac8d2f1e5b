#include "forms/frmDisplay/PageLayout.h"
#include "forms/look/Looks.h"
#include "forms/widgets/Panel.h"
#include "forms/widgets/ReadOnlyPane.h"
#include "forms/widgets/ValueLabel.h"
#include "forms/look/Twips.h"

#include <QFrame>
#include <QLabel>
#include <vector>

namespace {

using enum ControlKind;
using V = ReadingView;

// clang-format off
constexpr PageControl kProfileRows[] = {
    {"Label1", Heading, 480, 360, 1275, 195, "Ruling Planet"},
    {"lblRP", Value, 555, 840, 1110, 195, "Label1", &V::lblRP},
    {"Label4", Heading, 3480, 360, 795, 195, "Element"},
    {"lblElement", Value, 3465, 840, 900, 195, "Label4", &V::lblElement},
    {"Label3", Heading, 6000, 360, 1395, 195, "Lucky Number"},
    {"lblLN", Value, 6120, 840, 1110, 195, "Label3", &V::lblLN},
    {"Label5", Heading, 600, 1440, 1005, 195, "Lucky Day"},
    {"lblLD", Value, 600, 1800, 1110, 195, "Label5", &V::lblLD},
    {"lblCompS", Heading, 3225, 1440, 1290, 195, "Compatibility"},
    {"lblComp", Value, 3555, 1800, 720, 195, "lblCompS", &V::lblComp},
    {"lblBSA", Heading, 6120, 1440, 1005, 195, "Birthstone"},
    {"lblBS", Value, 6450, 1800, 450, 195, "lblBSA", &V::lblBS},
};
// clang-format on

// clang-format off
constexpr PageControl kSignRows[] = {
    {"picSunSign", Picture, 8400, 240, 3030, 3030, nullptr, &V::picSunSign},
    {"lblYourSunSign", LargeValue, 8985, 3480, 1980, 270, nullptr, &V::lblYourSunSign},
    {"Label8", Heading, 120, 2400, 1410, 195, "Positive Traits"},
    {"txtPT", Pane, 120, 2640, 8175, 1335, "Label8", &V::txtPT},
    {"Label9", Heading, 120, 4080, 1500, 195, "Negative Traits"},
    {"txtNT", Pane, 120, 4320, 8175, 1335, "Label9", &V::txtNT},
};
// clang-format on

// clang-format off
constexpr PageControl kCardRows[] = {
    {"picTarotCard", Picture, 240, 960, 2160, 3780, nullptr, &V::picTarotCard},
    {"Label11", Heading, 2640, 960, 1035, 195, "Tarot Card"},
    {"lblTC", LargeValue, 3840, 915, 1725, 270, "Label11", &V::lblTC},
    {"Label12", TwoLineHeading, 6240, 840, 1635, 435, "Color Associated with Tarot Card"},
    {"lblTColor", LargeValue, 8160, 915, 1725, 270, "Label12", &V::lblTColor},
    {"picTarotCardColor", Picture, 10920, 840, 405, 405, nullptr, &V::picTarotCardColor},
    {"Label15", Heading, 2640, 1800, 975, 195, "KeyWords"},
    {"lblTKeywords", WrappedValue, 3840, 1800, 7335, 555, "Label15", &V::lblTKeywords},
    {"Label13", Heading, 2640, 2400, 2625, 195, "More About The Tarot Card"},
    {"txtAboutTC", Pane, 2640, 2640, 8535, 855, "Label13", &V::txtAboutTC},
    {"Label16", Heading, 2640, 3600, 3225, 195, "More About The Associated Color"},
    {"txtAboutTColor", Pane, 2640, 3840, 8535, 855, "Label16", &V::txtAboutTColor},
};
// clang-format on

// clang-format off
constexpr PageControl kElementRows[] = {
    {"Label17", Heading, 480, 360, 795, 195, "Element"},
    {"lblYourElement", Value, 360, 840, 1110, 195, "Label17", &V::lblYourElement},
    {"Label19", Heading, 3960, 360, 1035, 195, "Tarot Card"},
    {"lblYourTC", Value, 3960, 720, 1110, 195, "Label19", &V::lblYourTC},
    {"Label18", Heading, 7800, 360, 510, 195, "Color"},
    {"lblYourColor", Value, 7560, 720, 1110, 195, "Label18", &V::lblYourColor},
    {"picElementColor", Picture, 10800, 360, 405, 405, nullptr, &V::picElementColor},
};
// clang-format on

// clang-format off
constexpr PageControl kPlanetRows[] = {
    {"picRPTarotCard", Picture, 120, 360, 2160, 3780, nullptr, &V::picRPTarotCard},
    {"Label21", Heading, 2760, 360, 1035, 195, "Tarot Card"},
    {"lblRTC", Value, 2760, 720, 1110, 195, "Label21", &V::lblRTC},
    {"Label20", Heading, 5760, 360, 510, 195, "Color"},
    {"lblRC", Value, 5520, 720, 1110, 195, "Label20", &V::lblRC},
    {"DSD", Heading, 8280, 360, 1275, 195, "Ruling Planet"},
    {"lblRRP", Value, 8400, 720, 1125, 195, "DSD", &V::lblRRP},
    {"picRPColor", Picture, 10800, 360, 405, 405, nullptr, &V::picRPColor},
    {"Label23", Heading, 2520, 1200, 975, 195, "KeyWords"},
    {"lblRKeywords", WrappedValue, 3840, 1200, 7335, 435, "Label23", &V::lblRKeywords},
    {"Label22", Heading, 2520, 1680, 2625, 195, "More About The Tarot Card"},
    {"txtRTCAbout", Pane, 2520, 1920, 8655, 855, "Label22", &V::txtRTCAbout,
     "More About The Ruling Planet's Tarot Card"},
    {"Label24", Heading, 2520, 3000, 2100, 195, "More About The Color"},
    {"txtRCAbout", Pane, 2520, 3240, 8655, 855, "Label24", &V::txtRCAbout,
     "More About The Ruling Planet's Color"},
};
// clang-format on

QFont fontOf(ControlKind kind)
{
    switch (kind) {
    case Heading:
    case TwoLineHeading:
        return uiFont(8.25, FontWeight::Bold);
    case LargeValue:
        return uiFont(12, FontWeight::Bold);
    default:
        return windowFont();
    }
}

QLabel *createLabel(QFrame *frame, const PageControl &control)
{
    const bool heading = control.kind == Heading || control.kind == TwoLineHeading;
    QLabel *label = heading ? new QLabel(QLatin1String(control.text), frame)
                            : new ValueLabel(QLatin1String(control.name), frame);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(control.kind == TwoLineHeading || control.kind == WrappedValue);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QLabel *createPicture(QFrame *frame)
{
    auto *picture = new QLabel(frame);
    picture->setFrameStyle(QFrame::Box | QFrame::Plain);
    picture->setLineWidth(1);
    // Laid on a mat of its border's colour: at a fractional scale the picture and the
    // border round to different device pixels, and what lies between them, or a border
    // line rounded away, then shows the border colour, not a gap of the panel's.
    paintColors(picture, Qt::white, Qt::white);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return picture;
}

ReadOnlyPane *createPane(QFrame *frame, const PageControl &control)
{
    auto *pane = new ReadOnlyPane(frame);
    paintColors(pane, Colors::kPanel, Qt::white);
    // A thin line inside its edge, as the panels and pictures have. The style's own frame
    // is a line centred on the edge, half of it outside the pane, and at a fractional
    // scale the half inside can round away: the pane then loses its top line.
    pane->setFrameStyle(QFrame::Box | QFrame::Plain);
    pane->setLineWidth(1);
    pane->setPlainText(QLatin1String(control.name));
    return pane;
}

// The heading above a value or a pane names it (its buddy): a screen reader reads the
// two together. A value is read with its heading; a pane is known by its heading, or by
// its own name where two panes share a heading.
void nameAfterHeading(const PageControl &control, QWidget *widget, QLabel *heading)
{
    heading->setBuddy(widget);
    if (auto *value = qobject_cast<ValueLabel *>(widget))
        value->setHeading(heading->text());
    else
        widget->setAccessibleName(control.spokenName ? QLatin1String(control.spokenName)
                                                     : heading->text());
}

// The heading a value or a pane names, made earlier from the same table; none for a
// heading or a control without one.
QLabel *headingOf(const PageControl &control, std::span<const PageControl> controls,
                  const std::vector<QWidget *> &made)
{
    if (control.kind == Heading || control.kind == TwoLineHeading || !control.text)
        return nullptr;
    for (size_t row = 0; row < made.size(); ++row) {
        if (qstrcmp(controls[row].name, control.text) == 0)
            return qobject_cast<QLabel *>(made[row]);
    }
    return nullptr;
}

// Keeps a control a reading writes in its place in the view.
void keepInView(const PageControl &control, QWidget *widget, ReadingView &view)
{
    if (const auto *label = std::get_if<ValueLabel * ReadingView::*>(&control.place))
        view.**label = qobject_cast<ValueLabel *>(widget);
    else if (const auto *pane = std::get_if<ReadOnlyPane * ReadingView::*>(&control.place))
        view.**pane = qobject_cast<ReadOnlyPane *>(widget);
    else if (const auto *box = std::get_if<PictureBox ReadingView::*>(&control.place))
        (view.**box).label = qobject_cast<QLabel *>(widget);
}

// A control reaching into its frame's border (the sign picture's place does, by a
// pixel) moves back inside, so that the border stays whole.
void keepInside(QWidget *widget, const QRect &inside)
{
    QRect place = widget->geometry();
    place.moveRight(qMin(place.right(), inside.right()));
    place.moveBottom(qMin(place.bottom(), inside.bottom()));
    widget->move(place.topLeft());
}

QWidget *createControl(QFrame *frame, const PageControl &control)
{
    switch (control.kind) {
    case Pane:
        return createPane(frame, control);
    case Picture:
        return createPicture(frame);
    default:
        return createLabel(frame, control);
    }
}

} // namespace

const std::span<const PageControl> kProfileControls = kProfileRows;
const std::span<const PageControl> kSignControls = kSignRows;
const std::span<const PageControl> kCardControls = kCardRows;
const std::span<const PageControl> kElementControls = kElementRows;
const std::span<const PageControl> kPlanetControls = kPlanetRows;

QFrame *createPanel(QWidget *parent, const char *name)
{
    auto *frame = new Panel(parent);
    frame->setObjectName(QLatin1String(name));
    // Dark text on this teal is hard to read: the pages' text is white.
    paintColors(frame, Colors::kPanel, Qt::white);
    return frame;
}

void addControls(QFrame *frame, std::span<const PageControl> controls, ReadingView &view)
{
    std::vector<QWidget *> made;
    for (const PageControl &control : controls) {
        QWidget *widget = createControl(frame, control);
        widget->setObjectName(QLatin1String(control.name));
        widget->setFont(fontOf(control.kind));
        setTwipsGeometry(widget, control.left, control.top, control.width, control.height);
        keepInside(widget, frame->contentsRect());
        auto *label = qobject_cast<QLabel *>(widget);
        if (label && !label->wordWrap() && control.kind != Picture)
            label->adjustSize(); // single-line labels fit their text, keeping left and top
        if (QLabel *heading = headingOf(control, controls, made))
            nameAfterHeading(control, widget, heading);
        keepInView(control, widget, view);
        made.push_back(widget);
    }
}
