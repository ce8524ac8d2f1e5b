#pragma once

#include <QPixmap>

class QLabel;

// The program's 32 × 32 icon for the windows' title bars, from pixels made at build
// time (ProgramIconPixels.h). A null picture when the program was built without it: the
// windows then show no icon rather than fail.
QPixmap programIcon();

// Shows the program's 32 × 32 icon in a picture box, drawn from the icon set (32, 48,
// 64 and 128 pixels) at the box's device pixel ratio: at 200 % from the 64-pixel
// picture. Returns the icon's size in the window; an empty size, with the box left
// empty, when there is no icon.
QSize showProgramIcon(QLabel *pictureBox);
