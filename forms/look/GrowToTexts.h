#pragma once

#include <QRect>
#include <QSize>
#include <functional>
#include <vector>

class QWidget;

// Gives a translation the room its texts need where they are longer than the English the
// window was drawn for: a label takes the size of its text, whatever lies below it in its
// frame moves down by as much as it grew, a frame grows with what it holds, and so does
// the window. Called once a window is built and filled, before it is first shown; the
// window keeps that size. Where it grows, showLongestTexts first shows, in each control
// whose text changes as the window is used, the text that needs the most room, so that
// the window grows once for all of them. With the texts as drawn nothing moves and
// nothing is shown.
void growToTexts(QWidget *window, const std::function<void()> &showLongestTexts = {});

// A control as the growth rule sees it, in pixels.
struct DrawnControl {
    QRect place;                     // as drawn, within what holds it
    QSize textNeeds;                 // the room its own texts need; 0 where they ask for none
    std::vector<DrawnControl> held;  // the controls placed by hand within it
    std::vector<DrawnControl> pages; // shown one at a time within it, each laid out alone
};

// The rule growToTexts applies to a window's controls, without widgets. A control grows
// to its texts' needs, first into the free room beside it on its row and below it, as far
// as its frame's farthest control reaches and `spacing` short of a neighbour (or as near
// as the two were drawn); only the rest moves what lies to its right on its row and what
// lies below it. Controls on one spot grow alike. A frame grows with what it holds, a
// control with pages with its fullest page, and the window with its frames.
DrawnControl grownToTexts(DrawnControl window, int spacing = 0);
