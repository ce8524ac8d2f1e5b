#include "reading/Content.h"
#include "reading/Tables.h"
#include "reading/tables/TableRows.h"

#include <QCoreApplication>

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
    {SunSign::Aries, QT_TRANSLATE_NOOP("Planet", "Mars"), Element::Fire,
     QT_TRANSLATE_NOOP("LuckyNumber", "9"), QT_TRANSLATE_NOOP("Weekday", "Tuesday"),
     QT_TRANSLATE_NOOP("Compatibility", "Leo and Sagittarius"),
     QT_TRANSLATE_NOOP("Birthstone", "Diamond"), "aries", ""},
    {SunSign::Taurus, QT_TRANSLATE_NOOP("Planet", "Venus"), Element::Earth,
     QT_TRANSLATE_NOOP("LuckyNumber", "6"), QT_TRANSLATE_NOOP("Weekday", "Friday"),
     QT_TRANSLATE_NOOP("Compatibility", "Capricorn and Virgo"),
     QT_TRANSLATE_NOOP("Birthstone", "Emerald"), "taurus", ""},
    {SunSign::Gemini, QT_TRANSLATE_NOOP("Planet", "Mercury"), Element::Air,
     QT_TRANSLATE_NOOP("LuckyNumber", "5"), QT_TRANSLATE_NOOP("Weekday", "Wednesday"),
     QT_TRANSLATE_NOOP("Compatibility", "Aquarius and Libra"),
     QT_TRANSLATE_NOOP("Birthstone", "Agate"), "gemini", ""},
    {SunSign::Cancer, QT_TRANSLATE_NOOP("Planet", "Moon"), Element::Water,
     QT_TRANSLATE_NOOP("LuckyNumber", "2"), QT_TRANSLATE_NOOP("Weekday", "Monday"),
     QT_TRANSLATE_NOOP("Compatibility", "Pisces and Scorpio"),
     QT_TRANSLATE_NOOP("Birthstone", "Pearl"), "cancer", ""},
    {SunSign::Leo, QT_TRANSLATE_NOOP("Planet", "Sun"), Element::Fire,
     QT_TRANSLATE_NOOP("LuckyNumber", "8 and 9"), QT_TRANSLATE_NOOP("Weekday", "Sunday"),
     QT_TRANSLATE_NOOP("Compatibility", "Aries and Sagittarius"),
     QT_TRANSLATE_NOOP("Birthstone", "Ruby"), "leo",
     //: Ends the paragraph of positive traits; keep the space it starts with.
     QT_TRANSLATE_NOOP("Traits", " You have a flamboyant personality.")},
    {SunSign::Virgo, QT_TRANSLATE_NOOP("Planet", "Mercury"), Element::Earth,
     QT_TRANSLATE_NOOP("LuckyNumber", "3 and 5"), QT_TRANSLATE_NOOP("Weekday", "Wednesday"),
     QT_TRANSLATE_NOOP("Compatibility", "Capricorn and Taurus"),
     QT_TRANSLATE_NOOP("Birthstone", "Sapphire"), "virgo", ""},
    {SunSign::Libra, QT_TRANSLATE_NOOP("Planet", "Venus"), Element::Air,
     QT_TRANSLATE_NOOP("LuckyNumber", "6 and 9"), QT_TRANSLATE_NOOP("Weekday", "Friday"),
     QT_TRANSLATE_NOOP("Compatibility", "Aquarius and Gemini"),
     QT_TRANSLATE_NOOP("Birthstone", "Opal"), "libra", ""},
    {SunSign::Scorpio, QT_TRANSLATE_NOOP("Planet", "Mars"), Element::Water,
     QT_TRANSLATE_NOOP("LuckyNumber", "2 and 4"), QT_TRANSLATE_NOOP("Weekday", "Tuesday"),
     QT_TRANSLATE_NOOP("Compatibility", "Cancer and Pisces"),
     QT_TRANSLATE_NOOP("Birthstone", "Topaz"), "scorpio", ""},
    {SunSign::Sagittarius, QT_TRANSLATE_NOOP("Planet", "Jupiter"), Element::Fire,
     QT_TRANSLATE_NOOP("LuckyNumber", "5 and 7"), QT_TRANSLATE_NOOP("Weekday", "Thursday"),
     QT_TRANSLATE_NOOP("Compatibility", "Aries and Leo"),
     QT_TRANSLATE_NOOP("Birthstone", "Turquoise"), "sagittarius", ""},
    {SunSign::Capricorn, QT_TRANSLATE_NOOP("Planet", "Saturn"), Element::Earth,
     QT_TRANSLATE_NOOP("LuckyNumber", "8 and 2"), QT_TRANSLATE_NOOP("Weekday", "Saturday"),
     QT_TRANSLATE_NOOP("Compatibility", "Taurus and Virgo"),
     QT_TRANSLATE_NOOP("Birthstone", "Garnet"), "capricorn", ""},
    {SunSign::Aquarius, QT_TRANSLATE_NOOP("Planet", "Saturn"), Element::Air,
     QT_TRANSLATE_NOOP("LuckyNumber", "1 and 7"), QT_TRANSLATE_NOOP("Weekday", "Wednesday"),
     QT_TRANSLATE_NOOP("Compatibility", "Gemini and Libra"),
     QT_TRANSLATE_NOOP("Birthstone", "Amethyst"), "aquarius", ""},
    {SunSign::Pisces, QT_TRANSLATE_NOOP("Planet", "Jupiter"), Element::Water,
     QT_TRANSLATE_NOOP("LuckyNumber", "2 and 6"), QT_TRANSLATE_NOOP("Weekday", "Friday"),
     QT_TRANSLATE_NOOP("Compatibility", "Cancer and Scorpio"),
     QT_TRANSLATE_NOOP("Birthstone", "Aquamarine"), "pisces", ""},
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
            QCoreApplication::translate("Planet", row.rulingPlanet),
            row.element,
            elementEntry(row.element).element,
            QCoreApplication::translate("LuckyNumber", row.luckyNumber),
            QCoreApplication::translate("Weekday", row.luckyDay),
            QCoreApplication::translate("Compatibility", row.compatibility),
            QCoreApplication::translate("Birthstone", row.birthstone),
            traitsText(row.traits, "positive")
                + QCoreApplication::translate("Traits", row.closingPraise),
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
