#include "reading/Reading.h"
#include "tests/support/Phrases.h"

#include <QtTest>
#include <set>

Q_DECLARE_METATYPE(SunSign)

namespace {

QStringList strings(std::initializer_list<const char *> words)
{
    QStringList list;
    for (const char *word : words)
        list << QString::fromLatin1(word);
    return list;
}

} // namespace

class TestReading : public QObject
{
    Q_OBJECT

private slots:
    void wholeReadingOfEachSign_data();
    void wholeReadingOfEachSign();
    void cardsCarryTheirOwnColourRow();
    void oliveShowsTheGoldParagraph();
    void everyCardAndColourIsUsed();
    void cardsServeOnOnePageOnly();
    void noPhraseRepeatsWithinAReading_data();
    void noPhraseRepeatsWithinAReading();
};

void TestReading::wholeReadingOfEachSign_data()
{
    QTest::addColumn<int>("sign");
    QTest::addColumn<QStringList>("profile"); // planet, element, number, day, compatibility, stone
    QTest::addColumn<QStringList>("cards");   // sign card, its colour, planet card, its colour
    QTest::addColumn<QStringList>("element"); // suit, colour
    QTest::addColumn<QList<int>>(
        "pictures"); // sign, sign card, its swatch, planet card, its swatch, element swatch

    using Words = std::initializer_list<const char *>;
    auto row = [](const char *name, int sign, Words profile, Words cards, Words element,
                  QList<int> pictures) {
        QTest::newRow(name) << sign << strings(profile) << strings(cards) << strings(element)
                            << pictures;
    };
    row("Aries", 1, {"Mars", "Fire", "9", "Tuesday", "Leo and Sagittarius", "Diamond"},
        {"The Emperor", "Red", "Tower", "Red"}, {"Wands", "Red"}, {1, 11, 9, 17, 9, 9});
    row("Taurus", 2, {"Venus", "Earth", "6", "Friday", "Capricorn and Virgo", "Emerald"},
        {"The Hierophant", "Coral", "Empress", "Green"}, {"Pentacles", "Green"},
        {2, 13, 2, 2, 4, 4});
    row("Gemini", 3, {"Mercury", "Air", "5", "Wednesday", "Aquarius and Libra", "Agate"},
        {"The Lovers", "Orange", "Magician", "Yellow"}, {"Swords", "Yellow"},
        {3, 14, 8, 5, 12, 12});
    row("Cancer", 4, {"Moon", "Water", "2", "Monday", "Pisces and Scorpio", "Pearl"},
        {"The Chariot", "Gold", "High Priestess", "Blue"}, {"Cups", "Blue"}, {4, 9, 3, 3, 1, 1});
    row("Leo", 5, {"Sun", "Fire", "8 and 9", "Sunday", "Aries and Sagittarius", "Ruby"},
        {"Strength", "Yellow", "Sun", "Orange"}, {"Wands", "Red"}, {5, 6, 12, 7, 8, 9});
    row("Virgo", 6,
        {"Mercury", "Earth", "3 and 5", "Wednesday", "Capricorn and Taurus", "Sapphire"},
        {"The Hermit", "Olive", "Magician", "Yellow"}, {"Pentacles", "Green"},
        {6, 12, 7, 5, 12, 4});
    row("Libra", 7, {"Venus", "Air", "6 and 9", "Friday", "Aquarius and Gemini", "Opal"},
        {"Justice", "Green", "Empress", "Green"}, {"Swords", "Yellow"}, {7, 4, 4, 2, 4, 12});
    // Mended: the ruling planet of Scorpio is spelled correctly.
    row("Scorpio", 8, {"Mars", "Water", "2 and 4", "Tuesday", "Cancer and Pisces", "Topaz"},
        {"Death", "Turquoise", "Tower", "Red"}, {"Cups", "Blue"}, {8, 1, 10, 17, 9, 1});
    row("Sagittarius", 9, {"Jupiter", "Fire", "5 and 7", "Thursday", "Aries and Leo", "Turquoise"},
        {"Temperance", "Blue", "Wheel of Fortune", "Violet"}, {"Wands", "Red"},
        {9, 8, 1, 18, 11, 9});
    row("Capricorn", 10, {"Saturn", "Earth", "8 and 2", "Saturday", "Taurus and Virgo", "Garnet"},
        {"The Devil", "Indigo", "World", "Indigo"}, {"Pentacles", "Green"}, {10, 10, 5, 19, 5, 4});
    // Mended: Aquarius and Pisces name the other two signs of their own element.
    row("Aquarius", 11, {"Saturn", "Air", "1 and 7", "Wednesday", "Gemini and Libra", "Amethyst"},
        {"The Star", "Violet", "World", "Indigo"}, {"Swords", "Yellow"}, {11, 16, 11, 19, 5, 12});
    row("Pisces", 12, {"Jupiter", "Water", "2 and 6", "Friday", "Cancer and Scorpio", "Aquamarine"},
        {"The Moon", "Magenta", "Wheel of Fortune", "Violet"}, {"Cups", "Blue"},
        {12, 15, 6, 18, 11, 1});
}

void TestReading::wholeReadingOfEachSign()
{
    QFETCH(int, sign);
    QFETCH(QStringList, profile);
    QFETCH(QStringList, cards);
    QFETCH(QStringList, element);
    QFETCH(QList<int>, pictures);

    const Reading reading = Reading::of(SunSign(sign));
    QCOMPARE(reading.sign, SunSign(sign));
    QCOMPARE(reading.profile.sign, SunSign(sign));
    const SignProfile &p = reading.profile;
    QCOMPARE((QStringList{p.rulingPlanet, p.element, p.luckyNumber, p.luckyDay, p.compatibility,
                          p.birthstone}),
             profile);
    QCOMPARE((QStringList{reading.signCard.name, reading.signCard.color.name,
                          reading.planetCard.name, reading.planetCard.color.name}),
             cards);
    QCOMPARE(reading.elementEntry.element, p.element);
    QCOMPARE((QStringList{reading.elementEntry.suit, reading.elementEntry.color.name}), element);
    QCOMPARE((QList<int>{p.signPicture, reading.signCard.picture, reading.signCard.color.swatch,
                         reading.planetCard.picture, reading.planetCard.color.swatch,
                         reading.elementEntry.color.swatch}),
             pictures);
    QVERIFY(!p.positiveTraits.isEmpty());
    QVERIFY(!p.negativeTraits.isEmpty());
    QVERIFY(!reading.signCard.meaning.isEmpty());
    QVERIFY(!reading.planetCard.color.description.isEmpty());
}

void TestReading::cardsCarryTheirOwnColourRow()
{
    // A card hands out the colour table's own row, not a copy of it.
    for (const TarotCard &card : tarotCardTable()) {
        const ColorEntry &row = colorTable()[card.color.swatch - 1];
        QCOMPARE(&card.color, &row);
    }
    QCOMPARE(&Reading::of(SunSign::Aries).profile, &signProfile(SunSign::Aries));
}

void TestReading::oliveShowsTheGoldParagraph()
{
    QCOMPARE(colorEntry(Color::Olive).description, colorEntry(Color::Gold).description);
    QCOMPARE(Reading::of(SunSign::Virgo).signCard.color.name, QStringLiteral("Olive"));
    QCOMPARE(Reading::of(SunSign::Virgo).signCard.color.description,
             Reading::of(SunSign::Cancer).signCard.color.description);
}

void TestReading::everyCardAndColourIsUsed()
{
    std::set<int> cards, colours;
    for (const SignCards &row : signCardsTable()) {
        for (const TarotCard *card : {&row.signCard, &row.planetCard}) {
            cards.insert(card->picture);
            colours.insert(card->color.swatch);
        }
    }
    QCOMPARE(int(cards.size()), 19);
    QCOMPARE(int(colours.size()), 12);
}

void TestReading::cardsServeOnOnePageOnly()
{
    std::set<const TarotCard *> signPage, planetPage;
    for (const SignCards &row : signCardsTable()) {
        signPage.insert(&row.signCard);
        planetPage.insert(&row.planetCard);
    }
    QCOMPARE(int(signPage.size()), 12);
    QCOMPARE(int(planetPage.size()), 7);
    for (const TarotCard *card : planetPage) {
        QVERIFY2(!signPage.count(card), qPrintable(card->name));
        QVERIFY2(!card->name.startsWith(QLatin1String("The ")), qPrintable(card->name));
    }
}

void TestReading::noPhraseRepeatsWithinAReading_data()
{
    QTest::addColumn<SunSign>("sign");
    for (int sign = 1; sign <= kSunSignCount; ++sign)
        QTest::newRow(qPrintable(displayName(SunSign(sign)))) << SunSign(sign);
}

// A reading's six paragraphs are read as one text: four words said twice stand out.
void TestReading::noPhraseRepeatsWithinAReading()
{
    QFETCH(SunSign, sign);
    const Reading reading = Reading::of(sign);
    QStringList texts = {reading.profile.positiveTraits, reading.profile.negativeTraits,
                         reading.signCard.meaning,       reading.signCard.color.description,
                         reading.planetCard.meaning,     reading.planetCard.color.description};
    texts.removeDuplicates(); // one paragraph shown on two pages (Aries' Red) is no repetition
    QStringList phrases;
    for (const QString &text : texts)
        phrases << phrasesOf(text, 4);
    QStringList repeated;
    for (const QString &phrase : phrases) {
        if (phrases.count(phrase) > 1 && !repeated.contains(phrase))
            repeated << phrase;
    }
    QVERIFY2(repeated.isEmpty(), qPrintable(repeated.join(QStringLiteral("; "))));
}

QTEST_GUILESS_MAIN(TestReading)
#include "tst_reading.moc"
