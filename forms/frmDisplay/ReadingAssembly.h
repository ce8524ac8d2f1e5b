#pragma once

#include "forms/frmDisplay/ReadingView.h"
#include "reading/PictureList.h"
#include "reading/Reading.h"

// Writes one reading into the reading window's 29 places, in their fixed order: the
// sun sign page first, then the tarot card page, then the ruling planet and element
// page. A picture box whose picture cannot be had keeps what it held, and the writing
// goes on. The picture boxes keep their way back to `pictures`, to pick again on a
// screen of another scale: the lists must outlive the window they are written into.
void writeReading(const ReadingView &view, const Reading &reading, const PictureLists &pictures);

// Writes into each caption the widest it shows in any reading, so that the window can
// grow to it where the texts are not as drawn (growToTexts) before the first reading.
void showWidestCaptions(const ReadingView &view);
