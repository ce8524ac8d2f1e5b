#pragma once

class QWidget;

// Installs the program's own accessible interfaces in Qt's accessibility factory, chosen
// by the program's own control classes (forms/widgets/): text boxes that answer every
// query at once, pick-only lists known by their names, values read with their headings,
// paragraphs and links, tab bars and pages in their order, panels passed over, and the
// farewell window as a dialog. Qt's own controls keep Qt's interfaces. It also has the
// active window told again when Qt's bridge to assistive technology comes up late.
// The start-up calls it once, after the application exists and before the first window's
// controls are built: a control keeps the interface it was first given.
void installAccessibleInterfaces();

// Gives the window and its controls new accessible objects, which assistive technology
// reads afresh. Called as a window that was built and filled while hidden comes into
// view: Qt's AT-SPI bridge tells a control that comes into view "showing" but never
// "visible" (AtSpiAdaptor::notify, still so in Qt 6.12), so a screen reader that looked at the
// controls while they were hidden keeps them invisible, and its flat review skips them.
void renewAccessibleObjects(QWidget *window);
