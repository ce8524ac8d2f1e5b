#include "reading/Content.h"
#include "reading/Tables.h"
#include "reading/tables/TableRows.h"

namespace {

struct CardRow {
    Card picture;
    const char *name;
    const char *keywords;
    const char *text;
    Color color;
};

// clang-format off
constexpr CardRow kCardRows[] = {
    {Card::Death, "Death",
     "Rebirth, Transformation, Ending, Complete Change, Renewal, Life Cycle, Transformations.",
     "death", Color::Turquoise},
    {Card::Empress, "Empress",
     "Fertility, Creativity, Birth, Abundance, Success, Femininity, Nature.",
     "empress", Color::Green},
    {Card::HighPriestess, "High Priestess",
     "Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces.",
     "highpriestess2", Color::Blue},
    {Card::Justice, "Justice",
     "Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause & Effect.",
     "justice", Color::Green},
    {Card::Magician, "Magician",
     "Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities.",
     "magician", Color::Yellow},
    {Card::Strength, "Strength",
     "Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance.",
     "strength", Color::Yellow},
    {Card::Sun, "Sun",
     "Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness.",
     "sun", Color::Orange},
    {Card::Temperance, "Temperance",
     "Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation.",
     "temperance", Color::Blue},
    {Card::TheChariot, "The Chariot",
     "Victory, Control, Assertion, Journey, Aggressive, Discipline, Movement.",
     "thechariot", Color::Gold},
    {Card::TheDevil, "The Devil",
     "Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality.",
     "thedevil", Color::Indigo},
    {Card::TheEmperor, "The Emperor",
     "Solid Foundation, Father-figure, Authority, Confident, Discipline, Control, Reason.",
     "theemperor", Color::Red},
    {Card::TheHermit, "The Hermit",
     "Guidance, Teaching, Contemplation, Illumination, Secluded, Searching, Introspection.",
     "thehermit", Color::Olive},
    {Card::TheHierophant, "The Hierophant",
     "Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual.",
     "thehierophant", Color::Coral},
    {Card::TheLovers, "The Lovers",
     "Alignment, Bonds, Passion, Unions, Harmony, Relationships, Sexuality.",
     "thelovers", Color::Orange},
    {Card::TheMoon, "The Moon",
     "Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition.",
     "themoon", Color::Magenta},
    {Card::TheStar, "The Star",
     "Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality.",
     "thestar", Color::Violet},
    {Card::Tower, "Tower",
     "Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation.",
     "tower", Color::Red},
    {Card::WheelOfFortune, "Wheel of Fortune",
     "Vision, Luck, Change, Karma, Destiny, Opportunity, Choices.",
     "wheeloffortune", Color::Violet},
    {Card::World, "World",
     "Expansion, Reward, Outcomes, Awareness, Perfection, Accomplishment, Integration.",
     "world", Color::Indigo},
};
// clang-format on

TarotCard entryOf(const CardRow &row)
{
    return {QString::fromLatin1(row.name), QString::fromLatin1(row.keywords),
            contentText(QStringLiteral("cards/") + QLatin1String(row.text)), int(row.picture),
            colorEntry(row.color)};
}

} // namespace

std::span<const TarotCard> tarotCardTable()
{
    static const std::vector<TarotCard> table = entriesOf(kCardRows, entryOf);
    return table;
}

const TarotCard &tarotCard(Card card)
{
    return tarotCardTable()[int(card) - 1];
}
