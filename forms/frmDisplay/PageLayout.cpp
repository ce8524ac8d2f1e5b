#include "forms/frmDisplay/PageLayout.h"
#include "forms/look/Looks.h"
#include "forms/widgets/Panel.h"
#include "forms/widgets/ReadOnlyPane.h"
#include "forms/widgets/ValueLabel.h"
#include "forms/look/Twips.h"

#include <QCoreApplication>
#include <QFrame>
#include <QLabel>

namespace {

using enum ControlKind;
using V = ReadingView;

// clang-format off
constexpr PageControl kProfileRows[] = {
    {"lblRP", Value, 555, 840, 1110, 195, &V::lblRP,
     {"Label1", 480, 360, 1275, 195, QT_TRANSLATE_NOOP("ReadingPage", "Ruling Planet")}},
    {"lblElement", Value, 3465, 840, 900, 195, &V::lblElement,
     {"Label4", 3480, 360, 795, 195, QT_TRANSLATE_NOOP("ReadingPage", "Element")}},
    {"lblLN", Value, 6120, 840, 1110, 195, &V::lblLN,
     {"Label3", 6000, 360, 1395, 195, QT_TRANSLATE_NOOP("ReadingPage", "Lucky Number")}},
    {"lblLD", Value, 600, 1800, 1110, 195, &V::lblLD,
     {"Label5", 600, 1440, 1005, 195, QT_TRANSLATE_NOOP("ReadingPage", "Lucky Day")}},
    {"lblComp", Value, 3555, 1800, 720, 195, &V::lblComp,
     {"lblCompS", 3225, 1440, 1290, 195, QT_TRANSLATE_NOOP("ReadingPage", "Compatibility")}},
    {"lblBS", Value, 6450, 1800, 450, 195, &V::lblBS,
     {"lblBSA", 6120, 1440, 1005, 195, QT_TRANSLATE_NOOP("ReadingPage", "Birthstone")}},
};
// clang-format on

// clang-format off
constexpr PageControl kSignRows[] = {
    {"picSunSign", Picture, 8400, 240, 3030, 3030, &V::picSunSign},
    {"lblYourSunSign", LargeValue, 8985, 3480, 1980, 270, &V::lblYourSunSign},
    {"txtPT", Pane, 120, 2640, 8175, 1335, &V::txtPT,
     {"Label8", 120, 2400, 1410, 195, QT_TRANSLATE_NOOP("ReadingPage", "Positive Traits")}},
    {"txtNT", Pane, 120, 4320, 8175, 1335, &V::txtNT,
     {"Label9", 120, 4080, 1500, 195, QT_TRANSLATE_NOOP("ReadingPage", "Negative Traits")}},
};
// clang-format on

// clang-format off
constexpr PageControl kCardRows[] = {
    {"picTarotCard", Picture, 240, 960, 2160, 3780, &V::picTarotCard},
    {"lblTC", LargeValue, 3840, 915, 1725, 270, &V::lblTC,
     {"Label11", 2640, 960, 1035, 195, QT_TRANSLATE_NOOP("ReadingPage", "Tarot Card")}},
    {"lblTColor", LargeValue, 8160, 915, 1725, 270, &V::lblTColor,
     {"Label12", 6240, 840, 1635, 435,
      QT_TRANSLATE_NOOP("ReadingPage", "Color Associated with Tarot Card"), true}},
    {"picTarotCardColor", Picture, 10920, 840, 405, 405, &V::picTarotCardColor},
    {"lblTKeywords", WrappedValue, 3840, 1800, 7335, 555, &V::lblTKeywords,
     {"Label15", 2640, 1800, 975, 195, QT_TRANSLATE_NOOP("ReadingPage", "KeyWords")}},
    {"txtAboutTC", Pane, 2640, 2640, 8535, 855, &V::txtAboutTC,
     {"Label13", 2640, 2400, 2625, 195,
      QT_TRANSLATE_NOOP("ReadingPage", "More About The Tarot Card")}},
    {"txtAboutTColor", Pane, 2640, 3840, 8535, 855, &V::txtAboutTColor,
     {"Label16", 2640, 3600, 3225, 195,
      QT_TRANSLATE_NOOP("ReadingPage", "More About The Associated Color")}},
};
// clang-format on

// clang-format off
constexpr PageControl kElementRows[] = {
    {"lblYourElement", Value, 360, 840, 1110, 195, &V::lblYourElement,
     {"Label17", 480, 360, 795, 195, QT_TRANSLATE_NOOP("ReadingPage", "Element")}},
    {"lblYourTC", Value, 3960, 720, 1110, 195, &V::lblYourTC,
     {"Label19", 3960, 360, 1035, 195,
      //: Heads the tarot suit of the reader's element (Wands, Cups, Swords or Pentacles)
      QT_TRANSLATE_NOOP("ElementSuit", "Tarot Card"), false, "ElementSuit"}},
    {"lblYourColor", Value, 7560, 720, 1110, 195, &V::lblYourColor,
     {"Label18", 7800, 360, 510, 195, QT_TRANSLATE_NOOP("ReadingPage", "Color")}},
    {"picElementColor", Picture, 10800, 360, 405, 405, &V::picElementColor},
};
// clang-format on

// clang-format off
constexpr PageControl kPlanetRows[] = {
    {"picRPTarotCard", Picture, 120, 360, 2160, 3780, &V::picRPTarotCard},
    {"lblRTC", Value, 2760, 720, 1110, 195, &V::lblRTC,
     {"Label21", 2760, 360, 1035, 195, QT_TRANSLATE_NOOP("ReadingPage", "Tarot Card")}},
    {"lblRC", Value, 5520, 720, 1110, 195, &V::lblRC,
     {"Label20", 5760, 360, 510, 195, QT_TRANSLATE_NOOP("ReadingPage", "Color")}},
    {"lblRRP", Value, 8400, 720, 1125, 195, &V::lblRRP,
     {"DSD", 8280, 360, 1275, 195, QT_TRANSLATE_NOOP("ReadingPage", "Ruling Planet")}},
    {"picRPColor", Picture, 10800, 360, 405, 405, &V::picRPColor},
    {"lblRKeywords", WrappedValue, 3840, 1200, 7335, 435, &V::lblRKeywords,
     {"Label23", 2520, 1200, 975, 195, QT_TRANSLATE_NOOP("ReadingPage", "KeyWords")}},
    {"txtRTCAbout", Pane, 2520, 1920, 8655, 855, &V::txtRTCAbout,
     {"Label22", 2520, 1680, 2625, 195,
      QT_TRANSLATE_NOOP("ReadingPage", "More About The Tarot Card")},
     QT_TRANSLATE_NOOP("ReadingPage", "More About The Ruling Planet's Tarot Card")},
    {"txtRCAbout", Pane, 2520, 3240, 8655, 855, &V::txtRCAbout,
     {"Label24", 2520, 3000, 2100, 195, QT_TRANSLATE_NOOP("ReadingPage", "More About The Color")},
     QT_TRANSLATE_NOOP("ReadingPage", "More About The Ruling Planet's Color")},
};
// clang-format on

// A heading or a spoken name of the pages, in the language the program speaks.
QString pageText(const char *text, const char *context = "ReadingPage")
{
    return QCoreApplication::translate(context, text);
}

QFont fontOf(ControlKind kind)
{
    return kind == LargeValue ? uiFont(12, FontWeight::Bold) : windowFont();
}

QLabel *textLabel(QLabel *label, bool wraps)
{
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(wraps);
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
        widget->setAccessibleName(control.spokenName ? pageText(control.spokenName)
                                                     : heading->text());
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

// A control's name, font and place in its frame, given in twips.
void placeIn(QFrame *frame, QWidget *widget, const char *name, const QFont &font, int left, int top,
             int width, int height)
{
    widget->setObjectName(QLatin1String(name));
    widget->setFont(font);
    setTwipsGeometry(widget, left, top, width, height);
    keepInside(widget, frame->contentsRect());
}

QLabel *createHeading(QFrame *frame, const PageHeading &heading)
{
    QLabel *label = textLabel(new QLabel(pageText(heading.caption, heading.context), frame),
                              heading.wraps);
    placeIn(frame, label, heading.name, uiFont(8.25, FontWeight::Bold), heading.left, heading.top,
            heading.width, heading.height);
    // Fits its text, keeping left and top; where the texts are not as drawn it keeps its
    // drawn width, from which it grows to its text and moves the value beside it
    // (growToTexts).
    if (!heading.wraps && textsAsDrawn())
        label->adjustSize();
    return label;
}

QWidget *createControl(QFrame *frame, const PageControl &control)
{
    switch (control.kind) {
    case Pane:
        return createPane(frame, control);
    case Picture:
        return createPicture(frame);
    default:
        return textLabel(new ValueLabel(QLatin1String(control.name), frame),
                         control.kind == WrappedValue);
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
    for (const PageControl &control : controls) {
        QLabel *heading = control.heading.name ? createHeading(frame, control.heading) : nullptr;
        QWidget *widget = createControl(frame, control);
        placeIn(frame, widget, control.name, fontOf(control.kind), control.left, control.top,
                control.width, control.height);
        if (heading)
            nameAfterHeading(control, widget, heading);
        keepInView(control, widget, view);
    }
}
