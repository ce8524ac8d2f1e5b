#pragma once

#include "forms/common/SharpPicture.h"

#include <QString>

// The 29 places of the reading window that a reading writes, addressed by their names
// ("lblRP", "txtPT", "picSunSign", ...). The reading window is the one real place; a
// reading is written through this so the order of the writes can be followed.
class ReadingSlots
{
public:
    virtual ~ReadingSlots() = default;

    // A value label's caption; the label then sizes itself to it, unless it wraps.
    virtual void setCaption(const char *slot, const QString &caption) = 0;
    virtual QString caption(const char *slot) const = 0;
    // A read-only pane's whole text.
    virtual void setPaneText(const char *slot, const QString &text) = 0;
    // A picture slot's picture, given as the image to show at a device pixel ratio so
    // the slot can take the size that suits its screen, now and when it moves to another;
    // `subject` says what it shows (a sign, card or colour name). A slot whose picture
    // cannot be had keeps what it held.
    virtual void setPicture(const char *slot, const SharpPicture::Source &picture,
                            const QString &subject) = 0;
};
