#pragma once

#include "forms/frmDisplay/ReadingView.h"

#include <span>
#include <variant>

class QFrame;
class QWidget;

// The fixed contents of the reading window's pages, as data: value labels, read-only
// panes and picture slots, each at its place within its frame, with the heading above it.

enum class ControlKind {
    Value,        // written by a reading, sized to its text
    LargeValue,   // as Value, in large bold type
    WrappedValue, // written by a reading, wrapping within its place
    Pane,         // read-only paragraph
    Picture,      // picture slot with a thin border
};

// A bold caption above a value or a pane, which names it.
struct PageHeading {
    const char *name = nullptr;                   // none: the control has no heading
    int left = 0, top = 0, width = 0, height = 0; // twips, within the frame
    const char *caption = nullptr;                // translated in `context`
    bool wraps = false;                           // within its place; else sized to its text
    // The same English caption may head different things: each then has a context of its
    // own, so that a translation can word them apart.
    const char *context = "ReadingPage";
};

// Where the window keeps a control that a reading writes; headings are kept nowhere.
using ViewPlace = std::variant<std::monostate, ValueLabel * ReadingView::*,
                               ReadOnlyPane * ReadingView::*, PictureBox ReadingView::*>;

struct PageControl {
    const char *name;
    ControlKind kind;
    int left, top, width, height; // twips, within the frame
    ViewPlace place = {};
    PageHeading heading = {}; // made just before the control
    // What a screen reader calls a pane, when its heading alone does not tell it apart;
    // translated in the context "ReadingPage".
    const char *spokenName = nullptr;
};

extern const std::span<const PageControl> kProfileControls; // tab 0, Frame4
extern const std::span<const PageControl> kSignControls;    // tab 0, Frame6
extern const std::span<const PageControl> kCardControls;    // tab 1, Frame3
extern const std::span<const PageControl> kElementControls; // tab 2, Frame1
extern const std::span<const PageControl> kPlanetControls;  // tab 2, Frame2

// A frame of the pages: panel coloured, light text, no caption.
QFrame *createPanel(QWidget *parent, const char *name);

// Creates the controls in `frame`, in table order, and keeps those a reading writes in
// `view`. Until a reading writes them, value labels and panes show their own names and
// picture boxes are empty.
void addControls(QFrame *frame, std::span<const PageControl> controls, ReadingView &view);
