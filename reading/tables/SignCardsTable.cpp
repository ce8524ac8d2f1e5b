#include "reading/Tables.h"
#include "reading/tables/TableRows.h"

namespace {

// The planet card follows the ruling planet, but is kept per sign.
struct SignCardsRow {
    SunSign sign;
    Card signCard;
    Card planetCard;
};

// clang-format off
constexpr SignCardsRow kSignCardsRows[] = {
    {SunSign::Aries,       Card::TheEmperor,    Card::Tower},
    {SunSign::Taurus,      Card::TheHierophant, Card::Empress},
    {SunSign::Gemini,      Card::TheLovers,     Card::Magician},
    {SunSign::Cancer,      Card::TheChariot,    Card::HighPriestess},
    {SunSign::Leo,         Card::Strength,      Card::Sun},
    {SunSign::Virgo,       Card::TheHermit,     Card::Magician},
    {SunSign::Libra,       Card::Justice,       Card::Empress},
    {SunSign::Scorpio,     Card::Death,         Card::Tower},
    {SunSign::Sagittarius, Card::Temperance,    Card::WheelOfFortune},
    {SunSign::Capricorn,   Card::TheDevil,      Card::World},
    {SunSign::Aquarius,    Card::TheStar,       Card::World},
    {SunSign::Pisces,      Card::TheMoon,       Card::WheelOfFortune},
};
// clang-format on

SignCards entryOf(const SignCardsRow &row)
{
    return {row.sign, tarotCard(row.signCard), tarotCard(row.planetCard)};
}

} // namespace

std::span<const SignCards> signCardsTable()
{
    static const std::vector<SignCards> table = entriesOf(kSignCardsRows, entryOf);
    return table;
}

const SignCards &signCards(SunSign sign)
{
    return signCardsTable()[ordinal(sign) - 1];
}
