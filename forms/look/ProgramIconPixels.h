#pragma once

#include <QtGlobal>

// The program's 32 × 32 icon as premultiplied ARGB pixels, row by row, made from its
// picture when the program is built (tools/iconpixels), so that showing it decodes
// nothing. The side is 0 when the program was built without the picture.
extern const int kProgramIconSide;
extern const quint32 kProgramIconPixels[];
