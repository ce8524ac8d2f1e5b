#pragma once

#include "reading/SunSign.h"

#include <array>

// Where each month changes sign: day positions 0..lastPositionOfFirstSign belong to
// the first sign, the rest of 0..30 to the second (also days the month lacks).
struct SignBoundary {
    int lastPositionOfFirstSign;
    SunSign firstSign;
    SunSign secondSign;
};

constexpr int kLastDayPosition = 30;

// clang-format off
constexpr std::array<SignBoundary, 12> kSignBoundaries = {{
    // month        last   first sign            second sign
    /* January   */ {18, SunSign::Capricorn,   SunSign::Aquarius},
    /* February  */ {17, SunSign::Aquarius,    SunSign::Pisces},
    /* March     */ {19, SunSign::Pisces,      SunSign::Aries},
    /* April     */ {19, SunSign::Aries,       SunSign::Taurus},
    /* May       */ {19, SunSign::Taurus,      SunSign::Gemini},
    /* June      */ {19, SunSign::Gemini,      SunSign::Cancer},
    /* July      */ {19, SunSign::Cancer,      SunSign::Leo},
    /* August    */ {19, SunSign::Leo,         SunSign::Virgo},
    /* September */ {19, SunSign::Virgo,       SunSign::Libra},
    /* October   */ {19, SunSign::Libra,       SunSign::Scorpio},
    /* November  */ {19, SunSign::Scorpio,     SunSign::Sagittarius},
    /* December  */ {19, SunSign::Sagittarius, SunSign::Capricorn},
}};
// clang-format on
