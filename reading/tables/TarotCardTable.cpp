#include "reading/Content.h"
#include "reading/Tables.h"
#include "reading/tables/TableRows.h"

#include <QCoreApplication>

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
    {Card::Death, QT_TRANSLATE_NOOP("TarotCard", "Death"),
     QT_TRANSLATE_NOOP("Keywords", "Rebirth, Transformation, Ending, Complete Change, Renewal, Life Cycle, Transformations."),
     "death", Color::Turquoise},
    {Card::Empress, QT_TRANSLATE_NOOP("TarotCard", "Empress"),
     QT_TRANSLATE_NOOP("Keywords", "Fertility, Creativity, Birth, Abundance, Success, Femininity, Nature."),
     "empress", Color::Green},
    {Card::HighPriestess, QT_TRANSLATE_NOOP("TarotCard", "High Priestess"),
     QT_TRANSLATE_NOOP("Keywords", "Intuition, Mystery, Dreams, Secrets, Spirituality, Unseen Wisdom, Hidden Forces."),
     "highpriestess2", Color::Blue},
    {Card::Justice, QT_TRANSLATE_NOOP("TarotCard", "Justice"),
     QT_TRANSLATE_NOOP("Keywords", "Balance, Justice, Fairness, Aspirations, Decision, Balance, Cause & Effect."),
     "justice", Color::Green},
    {Card::Magician, QT_TRANSLATE_NOOP("TarotCard", "Magician"),
     QT_TRANSLATE_NOOP("Keywords", "Knowledge, Power, Action, Individuality, Agent of Change, Skill, Unknown Abilities."),
     "magician", Color::Yellow},
    {Card::Strength, QT_TRANSLATE_NOOP("TarotCard", "Strength"),
     QT_TRANSLATE_NOOP("Keywords", "Courage, Strength, Determination, Patience, Self Control, Compassion, Acceptance."),
     "strength", Color::Yellow},
    {Card::Sun, QT_TRANSLATE_NOOP("TarotCard", "Sun"),
     QT_TRANSLATE_NOOP("Keywords", "Confidence, Illumination, Optimism, Attainment, Fun, Energy Renewal, Greatness."),
     "sun", Color::Orange},
    {Card::Temperance, QT_TRANSLATE_NOOP("TarotCard", "Temperance"),
     QT_TRANSLATE_NOOP("Keywords", "Balance, Addiction, Flexibility, Patience, Equality, Blending, Conservation."),
     "temperance", Color::Blue},
    {Card::TheChariot, QT_TRANSLATE_NOOP("TarotCard", "The Chariot"),
     QT_TRANSLATE_NOOP("Keywords", "Victory, Control, Assertion, Journey, Aggressive, Discipline, Movement."),
     "thechariot", Color::Gold},
    {Card::TheDevil, QT_TRANSLATE_NOOP("TarotCard", "The Devil"),
     QT_TRANSLATE_NOOP("Keywords", "Jealousy, Materialism, Despair, Bondage, Addiction, Hopelessness, Sexuality."),
     "thedevil", Color::Indigo},
    {Card::TheEmperor, QT_TRANSLATE_NOOP("TarotCard", "The Emperor"),
     QT_TRANSLATE_NOOP("Keywords", "Solid Foundation, Father-figure, Authority, Confident, Discipline, Control, Reason."),
     "theemperor", Color::Red},
    {Card::TheHermit, QT_TRANSLATE_NOOP("TarotCard", "The Hermit"),
     QT_TRANSLATE_NOOP("Keywords", "Guidance, Teaching, Contemplation, Illumination, Secluded, Searching, Introspection."),
     "thehermit", Color::Olive},
    {Card::TheHierophant, QT_TRANSLATE_NOOP("TarotCard", "The Hierophant"),
     QT_TRANSLATE_NOOP("Keywords", "Government, Society, Religion, Tradition, Teaching, Beliefs, Spiritual."),
     "thehierophant", Color::Coral},
    {Card::TheLovers, QT_TRANSLATE_NOOP("TarotCard", "The Lovers"),
     QT_TRANSLATE_NOOP("Keywords", "Alignment, Bonds, Passion, Unions, Harmony, Relationships, Sexuality."),
     "thelovers", Color::Orange},
    {Card::TheMoon, QT_TRANSLATE_NOOP("TarotCard", "The Moon"),
     QT_TRANSLATE_NOOP("Keywords", "Dream, Subconscious, Fear, Imagination, Illusions, Mystery, Intuition."),
     "themoon", Color::Magenta},
    {Card::TheStar, QT_TRANSLATE_NOOP("TarotCard", "The Star"),
     QT_TRANSLATE_NOOP("Keywords", "Success, Hope, Optimism, Health, Aspirations, Faith, Spirituality."),
     "thestar", Color::Violet},
    {Card::Tower, QT_TRANSLATE_NOOP("TarotCard", "Tower"),
     QT_TRANSLATE_NOOP("Keywords", "Shaken Foundation, Sudden Changes, Downfall, Release, Destruction, Upheaval, Revelation."),
     "tower", Color::Red},
    {Card::WheelOfFortune, QT_TRANSLATE_NOOP("TarotCard", "Wheel of Fortune"),
     QT_TRANSLATE_NOOP("Keywords", "Vision, Luck, Change, Karma, Destiny, Opportunity, Choices."),
     "wheeloffortune", Color::Violet},
    {Card::World, QT_TRANSLATE_NOOP("TarotCard", "World"),
     QT_TRANSLATE_NOOP("Keywords", "Expansion, Reward, Outcomes, Awareness, Perfection, Accomplishment, Integration."),
     "world", Color::Indigo},
};
// clang-format on

TarotCard entryOf(const CardRow &row)
{
    return {QCoreApplication::translate("TarotCard", row.name),
            QCoreApplication::translate("Keywords", row.keywords),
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
