#pragma once

class QWidget;

// Gives a translation the room its texts need where they are longer than the English the
// window was drawn for: a label takes the size of its text, whatever lies below it in its
// frame moves down by as much as it grew, a frame grows with what it holds, and so does
// the window. Called once a window is built and filled, before it is first shown; the
// window keeps that size. With the texts as drawn nothing moves.
void growToTexts(QWidget *window);
