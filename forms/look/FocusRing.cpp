#include "forms/look/FocusRing.h"

#include <QApplication>
#include <QCheckBox>
#include <QFocusFrame>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QStyleOptionButton>
#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

namespace {

// How wide the ring is round the control, in device-independent pixels: two halves, each
// as wide as the line a keyboard user must see round the control at least.
constexpr int kHalfWidth = 2;
constexpr int kRingWidth = 2 * kHalfWidth;
// How far the ring stands out from what lies either side of it, at least: WCAG 2's 3:1.
constexpr double kNeededContrast = 3.0;
// How far beyond the ring, and how far into the control, the colours either side of it are
// looked at: the window round it and the control's edge, not the control's text further in.
constexpr int kSampleDepth = 3;

enum class Side { Left, Right, Top, Bottom };
// Top and bottom last: they take the corners.
constexpr Side kSides[] = {Side::Left, Side::Right, Side::Top, Side::Bottom};

// The strip `depth` wide along one side of `rect`, just inside it.
QRect strip(const QRect &rect, Side side, int depth)
{
    switch (side) {
    case Side::Left:
        return rect.adjusted(0, 0, depth - rect.width(), 0);
    case Side::Right:
        return rect.adjusted(rect.width() - depth, 0, 0, 0);
    case Side::Top:
        return rect.adjusted(0, 0, 0, depth - rect.height());
    case Side::Bottom:
        return rect.adjusted(0, rect.height() - depth, 0, 0);
    }
    return {};
}

QMargins uniform(int width)
{
    return {width, width, width, width};
}

// WCAG 2's relative luminance and contrast ratio.
double linear(int channel)
{
    static const auto table = [] {
        std::array<double, 256> values{};
        for (int value = 0; value < 256; ++value) {
            const double c = value / 255.0;
            values[value] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        }
        return values;
    }();
    return table[channel];
}

double luminance(QRgb rgb)
{
    return 0.2126 * linear(qRed(rgb)) + 0.7152 * linear(qGreen(rgb)) + 0.0722 * linear(qBlue(rgb));
}

double contrast(double one, double other)
{
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

// The luminances of a picture's pixels.
using Pixels = std::vector<double>;

Pixels luminances(const QImage &picture)
{
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    Pixels values;
    values.reserve(size_t(pixels.width()) * size_t(pixels.height()));
    for (int y = 0; y < pixels.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(pixels.constScanLine(y));
        for (int x = 0; x < pixels.width(); ++x)
            values.push_back(luminance(line[x]));
    }
    return values;
}

// The luminance most of the pixels have: the middle one; black for none.
double median(Pixels pixels)
{
    if (pixels.empty())
        return 0;
    const auto middle = pixels.begin() + pixels.size() / 2;
    std::nth_element(pixels.begin(), middle, pixels.end());
    return *middle;
}

// How much of the pixels (0 to 1) a tone stands out from by 3:1 or more; all of none.
double shareStoodOutFrom(double tone, const Pixels &pixels)
{
    if (pixels.empty())
        return 1;
    const auto count = std::ranges::count_if(pixels, [&](double pixel) {
        return contrast(tone, pixel) >= kNeededContrast;
    });
    return double(count) / double(pixels.size());
}

// The grey that stands out from two colours equally, and so from both the most: between a
// dark colour and a light one, the only tone that can stand out from both.
QColor greyBetween(double one, double other)
{
    const double l = std::sqrt((one + 0.05) * (other + 0.05)) - 0.05;
    const double c = l <= 0.0031308 ? 12.92 * l : 1.055 * std::pow(l, 1 / 2.4) - 0.055;
    const int value = std::clamp(qRound(255 * c), 0, 255);
    return QColor(value, value, value);
}

// What one side of the ring lies between: the window's pixels beneath and beyond it, and
// the control's just inside it.
struct Surroundings {
    Pixels outside;
    Pixels inside;
};

// Black, white or the grey between the typical colours outside and inside the given sides:
// whichever stands out 3:1 from the largest share of each side's pixels, letters and
// hairlines included, the side it covers least deciding; of tones alike in that, the one
// that stands out further from the typical colours. With it, that least share.
std::pair<QColor, double> toneAmong(std::span<const Surroundings> sides)
{
    Pixels outside, inside;
    for (const Surroundings &side : sides) {
        outside.insert(outside.end(), side.outside.begin(), side.outside.end());
        inside.insert(inside.end(), side.inside.begin(), side.inside.end());
    }
    const double out = median(outside.empty() ? inside : outside);
    const double in = median(inside.empty() ? outside : inside);
    const auto standing = [&](const QColor &tone) {
        const double l = luminance(tone.rgb());
        double share = 1;
        for (const Surroundings &side : sides) {
            share = std::min(
                {share, shareStoodOutFrom(l, side.outside), shareStoodOutFrom(l, side.inside)});
        }
        return std::pair(share, std::min(contrast(l, out), contrast(l, in)));
    };
    const QColor tones[] = {Qt::black, Qt::white, greyBetween(out, in)};
    const QColor best = *std::ranges::max_element(tones, {}, standing);
    return {best, standing(best).first};
}

// A tone stands out from a side if it does from most of its pixels.
constexpr double kEnoughShare = 0.5;

struct SideTones {
    QColor outer;
    QColor inner;
};
using RingTones = std::array<SideTones, std::size(kSides)>;

// One side of the ring is all of one tone that stands out 3:1 from most of what lies
// beneath and beyond it and from most of the control's edge within it. Where no tone can
// (a mid-dark button on a white window, less than 9:1 apart), its outer half stands out
// from what is beyond and its inner half from the control.
SideTones sideTones(const Surroundings &side)
{
    const auto [both, share] = toneAmong(std::span(&side, 1));
    if (share > kEnoughShare)
        return {both, both};
    const Surroundings beyond{side.outside, {}};
    const Surroundings within{{}, side.inside};
    return {toneAmong(std::span(&beyond, 1)).first, toneAmong(std::span(&within, 1)).first};
}

// The whole ring in one tone where one stands out from every side, as a ring reads best;
// otherwise each side in its own.
RingTones ringTones(const std::array<Surroundings, std::size(kSides)> &sides)
{
    RingTones tones;
    const auto [whole, share] = toneAmong(sides);
    for (size_t at = 0; at < sides.size(); ++at)
        tones[at] = share > kEnoughShare ? SideTones{whole, whole} : sideTones(sides[at]);
    return tones;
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

// The focus frame. Its ring takes its tones from what the window has round it (beneath
// the ring and just beyond it) and from the control's edge just inside it: a light button
// on a black window gets a grey ring, where a black one would be lost in the window and a
// white one in the button. It looks round whenever it comes to a control or moves with
// it, not while it paints: the picture of the window it takes paints the frame again.
class RingFrame : public QFocusFrame
{
public:
    using QFocusFrame::QFocusFrame;

    // The ring in the tones found when it last looked round.
    void paintRing(QPainter *painter) const
    {
        const QRect outer = ringBounds(*this);
        const QRect inner = outer - uniform(kRingWidth);
        for (size_t at = 0; at < std::size(kSides); ++at) {
            painter->fillRect(strip(outer, kSides[at], kHalfWidth), m_tones[at].outer);
            painter->fillRect(strip(inner + uniform(kHalfWidth), kSides[at], kHalfWidth),
                              m_tones[at].inner);
        }
    }

protected:
    bool event(QEvent *event) override
    {
        const bool done = QFocusFrame::event(event);
        // It looks round as it comes to a control and whenever it moves with one.
        const QEvent::Type type = event->type();
        if (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize)
            lookRound();
        return done;
    }

    void paintEvent(QPaintEvent *event) override
    {
        // While it looks round, the window's picture shows what lies beneath the ring.
        if (!m_lookingRound)
            QFocusFrame::paintEvent(event);
    }

private:
    void lookRound()
    {
        // Taking the picture sends the frame its own pending moves; it is looking already.
        if (m_lookingRound || !widget() || !parentWidget())
            return;
        const QScopedValueRollback looking(m_lookingRound, true);
        const QRect outer = ringBounds(*this);
        const QRect inner = outer - uniform(kRingWidth);
        const QRect reach = outer + uniform(kSampleDepth);
        // One picture of all it looks at: each picture of the window paints it again.
        const Picture around = pictureOf(reach);
        std::array<Surroundings, std::size(kSides)> sides;
        for (size_t at = 0; at < sides.size(); ++at) {
            sides[at] = {beneath(around, strip(reach, kSides[at], kSampleDepth + kRingWidth)),
                         beneath(around, strip(inner, kSides[at], kSampleDepth))};
        }
        m_tones = ringTones(sides);
        update();
    }

    // What the window shows in an area, and where that area is in this frame's
    // coordinates.
    struct Picture {
        QImage image;
        QRect area;
    };

    Picture pictureOf(const QRect &area) const
    {
        QWidget *window = parentWidget(); // the window, or a scroll area's viewport
        const QRect shown = area.translated(pos()) & window->rect();
        if (shown.isEmpty())
            return {};
        return {window->grab(shown).toImage(), shown.translated(-pos())};
    }

    // What the picture shows of `area` (this frame's coordinates); none of it where the
    // area lies outside the window.
    static Pixels beneath(const Picture &picture, const QRect &area)
    {
        const QRect shown = area & picture.area;
        if (shown.isEmpty())
            return {};
        const qreal ratio = picture.image.devicePixelRatio();
        const QRect pixels(((shown.topLeft() - picture.area.topLeft()) * ratio),
                           shown.size() * ratio);
        return luminances(picture.image.copy(pixels));
    }

    bool m_lookingRound = false;
    RingTones m_tones{};
};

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
        const auto *frame = dynamic_cast<const RingFrame *>(widget);
        if (element != CE_FocusFrame || !frame) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        if (frame->widget() && frame->parentWidget())
            frame->paintRing(painter);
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
            m_frame = new RingFrame(control->window());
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
