#pragma once

#include "reading/PictureList.h"
#include "reading/Reading.h"

class ReadingSlots;

// Writes one reading into the reading window's 29 slots, in their fixed order: the
// sun sign page first, then the tarot card page, then the ruling planet and element
// page. Each slot is its own step: one that fails is skipped and keeps what it held,
// and so does a picture slot whose picture cannot be had. The picture slots keep their
// way back to `pictures`, to pick again on a screen of another scale: the lists must
// outlive the window they are written into.
void writeReading(ReadingSlots &destination, const Reading &reading, const PictureLists &pictures);
