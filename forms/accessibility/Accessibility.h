#pragma once

// Installs the program's own accessible interfaces in Qt's accessibility factory, the
// one place where the program's controls get their interfaces (forms/accessibility/):
// text controls that answer every query at once, lists known by their names, labels read
// with their headings, links, pages named as their tabs, windows of their own as windows.
// The start-up calls it once, after the application exists and before the first window's
// controls are built: a control keeps the interface it was first given.
void installAccessibleInterfaces();
