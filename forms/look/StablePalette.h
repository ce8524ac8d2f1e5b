#pragma once

#include <QPalette>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>

// Qt's style keeps what it has drawn for a control (a button's face, a scroll bar) in
// the application's pixmap cache, under a key made from the identity of the control's
// palette rather than from its colours. A window built afresh gives its controls
// palettes of a new identity (QStyleHelper::uniqueName takes QPalette::cacheKey(), still
// so in Qt 6.12 dev), so every reading window would add pictures that are never drawn
// again, and Qt 6.4 keeps every key it has been given even after it has dropped the
// picture (QTBUG-112200, mended in Qt 6.6). Controls that come with each new window
// therefore paint with one shared palette of the same colours, and the pictures drawn for
// the last window serve the next.
// From Qt 6.6 on the keys go with their pictures, but a new window's pictures still
// fill the cache up to its limit and push out the ones in use: measured with Qt 6.8.2
// (bench_memory, offscreen), 1000 readings without this grow the heap from 7.9 to
// 18.8 MiB; with it, it stays at 6.9 MiB. It stays until Qt keys those pictures by colour.

// The shared palette with the colours of `palette` (and its current colour group). Only
// the last few sets of colours are kept: the program paints with a handful.
QPalette stablePalette(const QPalette &palette);

// A Qt control that paints with stablePalette(); Option is the control's style option.
template<typename Control, typename Option>
class StablePaletteControl : public Control
{
public:
    using Control::Control;

protected:
    void initStyleOption(Option *option) const override
    {
        Control::initStyleOption(option);
        option->palette = stablePalette(option->palette);
    }
};

using StablePushButton = StablePaletteControl<QPushButton, QStyleOptionButton>;
using StableScrollBar = StablePaletteControl<QScrollBar, QStyleOptionSlider>;
