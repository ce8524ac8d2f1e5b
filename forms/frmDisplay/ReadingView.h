#pragma once

#include "forms/look/SharpPicture.h"

#include <QString>

class QLabel;
class ReadOnlyPane;
class TabControl;
class ValueLabel;

// A picture box of the reading window: a label that shows a picture, told apart from a
// value label by its type.
struct PictureBox {
    QLabel *label = nullptr;
};

// The 29 places of the reading window that a reading writes, and the pages they sit on,
// as the window made them. A reading writes them through this view, by member: a place
// that does not exist, or one of another kind, does not compile.
struct ReadingView {
    // About your sun sign
    ValueLabel *lblYourSunSign = nullptr;
    ValueLabel *lblRP = nullptr;
    ValueLabel *lblElement = nullptr;
    ValueLabel *lblLN = nullptr;
    ValueLabel *lblLD = nullptr;
    ValueLabel *lblComp = nullptr;
    ValueLabel *lblBS = nullptr;
    ReadOnlyPane *txtPT = nullptr;
    ReadOnlyPane *txtNT = nullptr;
    PictureBox picSunSign;
    // About your tarot card
    ValueLabel *lblTC = nullptr;
    PictureBox picTarotCard;
    ReadOnlyPane *txtAboutTC = nullptr;
    ValueLabel *lblTKeywords = nullptr;
    ValueLabel *lblTColor = nullptr;
    ReadOnlyPane *txtAboutTColor = nullptr;
    PictureBox picTarotCardColor;
    // More about ruling planet & element: the element band...
    ValueLabel *lblYourElement = nullptr;
    ValueLabel *lblYourTC = nullptr;
    ValueLabel *lblYourColor = nullptr;
    PictureBox picElementColor;
    // ... and the ruling planet band
    ValueLabel *lblRRP = nullptr;
    ValueLabel *lblRTC = nullptr;
    PictureBox picRPTarotCard;
    ReadOnlyPane *txtRTCAbout = nullptr;
    ValueLabel *lblRKeywords = nullptr;
    ReadOnlyPane *txtRCAbout = nullptr;
    ValueLabel *lblRC = nullptr;
    PictureBox picRPColor;

    // The three pages.
    TabControl *SSTab1 = nullptr;
};

// A value label's caption; the label then sizes itself to it, unless it wraps.
void showCaption(ValueLabel *label, const QString &caption);

// A picture box's picture, given as the image to show at a device pixel ratio so the box
// can take the size that suits its screen, now and when it moves to another; `subject`
// says what it shows (a sign, card or colour name). A box whose picture cannot be had
// keeps what it held.
void showPicture(PictureBox box, const SharpPicture::Source &picture, const QString &subject);

// Names the pages after the reading's sign, which a screen reader says as they open.
void nameReadingAfterSign(TabControl *pages, const QString &sign);
