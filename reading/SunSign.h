#pragma once

#include <QString>
#include <optional>

// The twelve sun signs in zodiac order; the ordinal is also the row of every sign
// table and the position of the sign's picture.
enum class SunSign : int {
    Aries = 1,
    Taurus,
    Gemini,
    Cancer,
    Leo,
    Virgo,
    Libra,
    Scorpio,
    Sagittarius,
    Capricorn,
    Aquarius,
    Pisces
};

constexpr int kSunSignCount = 12;

constexpr int ordinal(SunSign sign)
{
    return static_cast<int>(sign);
}

// The name shown to the user, e.g. "Sagittarius", in the language the program speaks.
QString displayName(SunSign sign);

// Month position 0..11 (January first) and day position 0..30 (day 1 first), as the
// input window's lists report them. Positions outside those ranges give no sign.
std::optional<SunSign> SunSignFromDate(int monthPosition, int dayPosition);
