#pragma once

#include <QRect>
#include <QSize>

class QWidget;

// Window layouts are written in twips, as drawn at design time: 1440 to the logical
// inch. They become pixels at the logical DPI the fonts are sized for, so a desktop
// that raises its font DPI with Qt's scaling off gets a layout that grows with the
// fonts. With Qt's scaling on the logical DPI stays 96, 15 twips a pixel, and Qt
// scales from there. This is the one place where twips become pixels.
int twips(int value);

// Each edge is rounded on its own, so controls that meet in twips meet in pixels.
QRect twipsRect(int left, int top, int width, int height);
QSize twipsSize(int width, int height);

// Whether the texts are as the layout was drawn for: English, at 96 DPI, in the window
// font's family. Otherwise controls grow to their texts.
bool textsAsDrawn();

// Places a child at its design-time position within its container. Where the texts are
// not as drawn, growToTexts gives them room once the window is built.
void setTwipsGeometry(QWidget *widget, int left, int top, int width, int height);
