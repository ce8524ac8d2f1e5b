#include "forms/look/FocusRing.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusFrame>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <iterator>

namespace {

// The ring's bands from the outside in, each as wide as the line a keyboard user must see
// round the control at least, in device-independent pixels. White and black are 21:1
// apart, so one of them stands out at least 4.5:1 from any colour beside the ring.
// White goes outside: the input and reading windows are black with light buttons, where
// an outer white band shows against the window and a black one against the button (black
// outside, it would vanish into the window and the white next to the light button, and
// the button would only look larger). White comes again inside the black: on a light
// window round a dark control (the farewell window's check box in a dark theme) the outer
// white is lost in the window and the black in the control, and the inner white shows.
constexpr int kBandWidth = 2;
constexpr Qt::GlobalColor kBands[] = {Qt::white, Qt::black, Qt::white};
constexpr int kRingWidth = int(std::size(kBands)) * kBandWidth;

QMargins uniform(int width)
{
    return {width, width, width, width};
}

// What the ring goes round, in the control's own coordinates: the whole control, but of a
// check box only its box and caption, where it is clicked; the rest of its area is empty.
QRect markedArea(const QWidget *control)
{
    const auto *box = qobject_cast<const QCheckBox *>(control);
    if (!box)
        return control->rect();
    QStyleOptionButton option;
    option.initFrom(box);
    option.text = box->text();
    option.icon = box->icon();
    option.iconSize = box->iconSize();
    return box->style()->subElementRect(QStyle::SE_CheckBoxClickRect, &option, box);
}

// Where the ring goes, in the focus frame's coordinates: round the control, but inside the
// window. Where the control meets the window's edge (the tab strip, a check box by the
// left side) a ring round it would be cut off, so that side moves in over its own edge.
// The frame reaches kRingWidth beyond the control on every side.
QRect ringBounds(const QFocusFrame &frame)
{
    const QRect around = markedArea(frame.widget()).translated(kRingWidth, kRingWidth)
                         + uniform(kRingWidth);
    return around & frame.parentWidget()->rect().translated(-frame.pos());
}

// A band kBandWidth wide just inside `outside`.
void fillBand(QPainter *painter, const QRect &outside, Qt::GlobalColor colour)
{
    QPainterPath band; // filled odd-even: the inner rectangle stays empty
    band.addRect(outside);
    band.addRect(outside - uniform(kBandWidth));
    painter->fillPath(band, colour);
}

// The focus frame's look; everything else comes from the application's own style, which
// draws the controls themselves as before.
class RingStyle : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    int pixelMetric(PixelMetric metric, const QStyleOption *option,
                    const QWidget *widget) const override
    {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin)
            return kRingWidth;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        switch (hint) {
        case SH_FocusFrame_AboveWidget:
            // In the window, above everything: frames and tab pages would cut off a ring
            // that lay in the control's own parent.
            return true;
        case SH_FocusFrame_Mask:
            // No mask: the frame lets the mouse through and paints only the ring, so the
            // control shows and works as ever beneath it. (The common style would make a
            // mask from a picture of the frame each time it moves.)
            return false;
        default:
            return QProxyStyle::styleHint(hint, option, widget, returnData);
        }
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        const auto *frame = qobject_cast<const QFocusFrame *>(widget);
        if (element != CE_FocusFrame || !frame || !frame->widget()) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        QRect band = ringBounds(*frame);
        for (const Qt::GlobalColor colour : kBands) {
            fillBand(painter, band, colour);
            band -= uniform(kBandWidth);
        }
    }
};

// One focus frame at a time, in the window that has the focus. It goes with its window
// (a reading window or the About window is discarded when closed) and is made again when
// the focus next lands in another.
class FocusRing : public QObject
{
public:
    FocusRing(QApplication *app, const QString &baseStyle)
        : QObject(app)
        , m_style(new RingStyle(baseStyle))
    {
        m_style->setParent(this);
        connect(app, &QApplication::focusChanged, this, &FocusRing::follow);
    }

private:
    // A control the keyboard reaches, not a window; the menu bar, which takes the keyboard
    // only while its menus are gone through, shows its own highlight.
    static bool takesRing(const QWidget *widget)
    {
        return widget && widget->focusPolicy() != Qt::NoFocus && !widget->isWindow();
    }

    void follow(QWidget *, QWidget *now)
    {
        // A popup (a list dropped down, a menu) shows its own current entry; the control
        // it came from keeps its ring beneath it meanwhile.
        if (now && now->window()->windowType() == Qt::Popup)
            return;
        QWidget *control = takesRing(now) ? now : nullptr;
        if (control && !m_frame) {
            m_frame = new QFocusFrame(control->window());
            m_frame->setStyle(m_style);
        }
        if (m_frame)
            m_frame->setWidget(control);
    }

    RingStyle *m_style;
    QPointer<QFocusFrame> m_frame;
};

} // namespace

void installFocusRing(QApplication *app)
{
    // The base style by name: a proxy takes over the style it is given, and the
    // application's own must stay as it is for every other widget.
    new FocusRing(app, QApplication::style()->name());
}
