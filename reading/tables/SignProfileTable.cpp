#include "reading/Content.h"
#include "reading/Tables.h"
#include "reading/tables/TableRows.h"

namespace {

struct SignProfileRow {
    SunSign sign;
    const char *rulingPlanet;
    Element element;
    const char *luckyNumber;
    const char *luckyDay;
    const char *compatibility;
    const char *birthstone;
    const char *traits;        // the texts traits/<traits>-positive and -negative
    const char *closingPraise; // appended to the positive paragraph, its own leading space included
};

// clang-format off
constexpr SignProfileRow kSignProfileRows[] = {
    {SunSign::Aries,       "Mars",    Element::Fire,  "9",       "Tuesday",   "Leo and Sagittarius",   "Diamond",    "aries",       ""},
    {SunSign::Taurus,      "Venus",   Element::Earth, "6",       "Friday",    "Capricorn and Virgo",   "Emerald",    "taurus",      ""},
    {SunSign::Gemini,      "Mercury", Element::Air,   "5",       "Wednesday", "Aquarius and Libra",    "Agate",      "gemini",      ""},
    {SunSign::Cancer,      "Moon",    Element::Water, "2",       "Monday",    "Pisces and Scorpio",    "Pearl",      "cancer",      ""},
    {SunSign::Leo,         "Sun",     Element::Fire,  "8 and 9", "Sunday",    "Aries and Sagittarius", "Ruby",       "leo",         " You have a flamboyant personality."},
    {SunSign::Virgo,       "Mercury", Element::Earth, "3 and 5", "Wednesday", "Capricorn and Taurus",  "Sapphire",   "virgo",       ""},
    {SunSign::Libra,       "Venus",   Element::Air,   "6 and 9", "Friday",    "Aquarius and Gemini",   "Opal",       "libra",       ""},
    {SunSign::Scorpio,     "Mars",    Element::Water, "2 and 4", "Tuesday",   "Cancer and Pisces",     "Topaz",      "scorpio",     ""},
    {SunSign::Sagittarius, "Jupiter", Element::Fire,  "5 and 7", "Thursday",  "Aries and Leo",         "Turquoise",  "sagittarius", ""},
    {SunSign::Capricorn,   "Saturn",  Element::Earth, "8 and 2", "Saturday",  "Taurus and Virgo",      "Garnet",     "capricorn",   ""},
    {SunSign::Aquarius,    "Saturn",  Element::Air,   "1 and 7", "Wednesday", "Gemini and Libra",      "Amethyst",   "aquarius",    ""},
    {SunSign::Pisces,      "Jupiter", Element::Water, "2 and 6", "Friday",    "Cancer and Scorpio",    "Aquamarine", "pisces",      ""},
};
// clang-format on

QString traitsText(const char *sign, const char *side)
{
    return contentText(
        QStringLiteral("traits/%1-%2").arg(QLatin1String(sign), QLatin1String(side)));
}

SignProfile entryOf(const SignProfileRow &row)
{
    return {row.sign,
            QString::fromLatin1(row.rulingPlanet),
            row.element,
            elementEntry(row.element).element,
            QString::fromLatin1(row.luckyNumber),
            QString::fromLatin1(row.luckyDay),
            QString::fromLatin1(row.compatibility),
            QString::fromLatin1(row.birthstone),
            traitsText(row.traits, "positive") + QLatin1String(row.closingPraise),
            traitsText(row.traits, "negative"),
            ordinal(row.sign)};
}

} // namespace

std::span<const SignProfile> signProfileTable()
{
    static const std::vector<SignProfile> table = entriesOf(kSignProfileRows, entryOf);
    return table;
}

const SignProfile &signProfile(SunSign sign)
{
    return signProfileTable()[ordinal(sign) - 1];
}
