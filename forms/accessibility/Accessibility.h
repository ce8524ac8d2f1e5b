#pragma once

// Installs the program's own accessible interfaces in Qt's accessibility factory, chosen
// by the type of control (forms/accessibility/): text controls that answer every query
// at once, pick-only lists known by their names, labels read with their headings, links,
// tab bars and pages in their order, and the farewell window as a dialog.
// The start-up calls it once, after the application exists and before the first window's
// controls are built: a control keeps the interface it was first given.
void installAccessibleInterfaces();
