#include "forms/look/FocusRing.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusFrame>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionButton>

namespace {

// Each tone is 2 pixels wide (device-independent): whichever of the two stands out from
// the colour behind it covers at least the area of a 2-pixel line round the control.
constexpr int kToneWidth = 2;
constexpr int kRingWidth = 2 * kToneWidth;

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
QRect ringBounds(const QRect &frameArea, const QWidget *widget)
{
    const auto *frame = qobject_cast<const QFocusFrame *>(widget);
    if (!frame || !frame->widget() || !frame->parentWidget())
        return frameArea;
    // The frame reaches kRingWidth beyond the control on every side.
    const QRect around = markedArea(frame->widget())
                             .translated(kRingWidth, kRingWidth)
                             .adjusted(-kRingWidth, -kRingWidth, kRingWidth, kRingWidth);
    return around & frame->parentWidget()->rect().translated(-frame->pos());
}

void fillBand(QPainter *painter, const QRect &outside, const QColor &color)
{
    const QRegion band = QRegion(outside).subtracted(
        outside.adjusted(kToneWidth, kToneWidth, -kToneWidth, -kToneWidth));
    for (const QRect &part : band)
        painter->fillRect(part, color);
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
        if (element != CE_FocusFrame) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const QRect outside = ringBounds(option->rect, widget);
        fillBand(painter, outside, Qt::black);
        fillBand(painter, outside.adjusted(kToneWidth, kToneWidth, -kToneWidth, -kToneWidth),
                 Qt::white);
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
