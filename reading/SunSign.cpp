#include "reading/SunSign.h"

#include <array>

namespace {

constexpr std::array<const char *, kSunSignCount> kDisplayNames = {
    "Aries", "Taurus",  "Gemini",      "Cancer",    "Leo",      "Virgo",
    "Libra", "Scorpio", "Sagittarius", "Capricorn", "Aquarius", "Pisces",
};

} // namespace

QString displayName(SunSign sign)
{
    return QString::fromLatin1(kDisplayNames.at(ordinal(sign) - 1));
}
