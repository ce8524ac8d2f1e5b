#pragma once

#include "forms/frmDisplay/ReadingView.h"
#include "reading/PictureList.h"
#include "reading/Reading.h"

#include <span>
#include <variant>

// The reading window's 29 places, each with where its value comes from in a reading.

using TextOf = QString (*)(const Reading &);
struct PictureAt {
    const PictureList &list;
    int position;
};
using PictureOf = PictureAt (*)(const Reading &, const PictureLists &);

struct Caption {
    ValueLabel *ReadingView::*label;
    TextOf text;
};
struct PaneText {
    ReadOnlyPane *ReadingView::*pane;
    TextOf text;
};
struct Picture {
    PictureBox ReadingView::*box;
    PictureOf picture;
    TextOf subject;
};
// Repeats a caption written before.
struct CopyOfCaption {
    ValueLabel *ReadingView::*label;
    ValueLabel *ReadingView::*source;
};

using SlotRow = std::variant<Caption, PaneText, Picture, CopyOfCaption>;

// A visitor of a row, one lambda for each kind.
template<class... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
template<class... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>; // clang 14 has no aggregate deduction yet

// In writing order, each place once: the sun sign page, then the tarot card page, then the
// ruling planet and element page. The two copies repeat the element and the ruling planet
// (places 3 and 2), written before them.
extern const std::span<const SlotRow> kReadingSlots;
