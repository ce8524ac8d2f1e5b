#include "links/Addresses.h"
#include "reading/Content.h"
#include "reading/Tables.h"
#include "tests/support/Phrases.h"
#include "tests/support/ProgramTranslations.h"

#include <QtTest>
#include <set>

Q_DECLARE_METATYPE(Card)

// The written content: exact lengths, plain ASCII, one paragraph each.
class TestContent : public QObject
{
    Q_OBJECT

private slots:
    void fileHasItsExactLength_data();
    void fileHasItsExactLength();
    void leoEndsWithItsClosingPraise();
    void mendedKeywordLines_data();
    void mendedKeywordLines();
    void textIsNoEchoOfAnother_data();
    void textIsNoEchoOfAnother();
    void everyTextIsTranslated_data();
    void everyTextIsTranslated();
    void paragraphsAreDistinct();
    void goldParagraphDoesNotNameItsColour();
    void captionsNameTheMakersSite_data();
    void captionsNameTheMakersSite();
    void coBrandingCaptionShowsOneAmpersand();
    void pitchHasTwoParagraphsOnOneLine();

private:
    static bool isPlainParagraph(const QString &text);
    static const QMap<QString, QString> &allTexts();
    static QStringList textsUnder(const QString &folder);
};

void TestContent::fileHasItsExactLength_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("length");
    const struct {
        const char *name;
        int length;
    } files[] = {
        {"traits/aries-positive", 727},
        {"traits/aries-negative", 604},
        {"traits/taurus-positive", 755},
        {"traits/taurus-negative", 405},
        {"traits/gemini-positive", 745},
        {"traits/gemini-negative", 526},
        {"traits/cancer-positive", 866},
        {"traits/cancer-negative", 609},
        {"traits/leo-positive", 965},
        {"traits/leo-negative", 646},
        {"traits/virgo-positive", 513},
        {"traits/virgo-negative", 331},
        {"traits/libra-positive", 717},
        {"traits/libra-negative", 366},
        {"traits/scorpio-positive", 702},
        {"traits/scorpio-negative", 536},
        {"traits/sagittarius-positive", 874},
        {"traits/sagittarius-negative", 378},
        {"traits/capricorn-positive", 732},
        {"traits/capricorn-negative", 550},
        {"traits/aquarius-positive", 754},
        {"traits/aquarius-negative", 655},
        {"traits/pisces-positive", 681},
        {"traits/pisces-negative", 415},
        {"cards/death", 249},
        {"cards/empress", 243},
        {"cards/highpriestess2", 227},
        {"cards/justice", 228},
        {"cards/magician", 253},
        {"cards/strength", 308},
        {"cards/sun", 219},
        {"cards/temperance", 259},
        {"cards/thechariot", 243},
        {"cards/thedevil", 246},
        {"cards/theemperor", 299},
        {"cards/thehermit", 219},
        {"cards/thehierophant", 204},
        {"cards/thelovers", 261},
        {"cards/themoon", 255},
        {"cards/thestar", 260},
        {"cards/tower", 209},
        {"cards/wheeloffortune", 196},
        {"cards/world", 272},
        {"colors/blue", 394},
        {"colors/coral", 361},
        {"colors/gold", 354},
        {"colors/green", 423},
        {"colors/indigo", 345},
        {"colors/magenta", 316},
        {"colors/orange", 356},
        {"colors/red", 398},
        {"colors/turquoise", 476},
        {"colors/violet", 390},
        {"colors/yellow", 420},
        {"ui/main-description", 231},
        {"ui/about-rights", 50},
        {"ui/about-full-branding", 132},
        {"ui/farewell-appeal-0", 227},
        {"ui/farewell-appeal-1", 211},
        {"ui/farewell-appeal-2", 160},
        {"ui/farewell-appeal-3", 196},
        {"ui/farewell-pitch", 615},
        {"ui/farewell-visit-checkbox", 43},
        {"ui/promo-forum", 93},
        {"ui/promo-full-branding", 161},
        {"ui/promo-co-branding", 185},
    };
    for (const auto &file : files)
        QTest::newRow(file.name) << QString::fromLatin1(file.name) << file.length;
}

void TestContent::fileHasItsExactLength()
{
    QFETCH(QString, name);
    QFETCH(int, length);
    const QString text = contentText(name);
    QCOMPARE(text.size(), length);
    QVERIFY2(isPlainParagraph(text), qPrintable(name));
}

bool TestContent::isPlainParagraph(const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 32 || c.unicode() > 126)
            return false;
    }
    return !text.startsWith(QLatin1Char(' ')) && !text.endsWith(QLatin1Char(' '));
}

void TestContent::leoEndsWithItsClosingPraise()
{
    const QString piece = contentText(QStringLiteral("traits/leo-positive"));
    const QString shown = signProfile(SunSign::Leo).positiveTraits;
    QCOMPARE(shown.size(), 1000);
    QVERIFY(piece.endsWith(QLatin1Char('.')));
    QCOMPARE(shown, piece + QStringLiteral(" You have a flamboyant personality."));
}

void TestContent::mendedKeywordLines_data()
{
    QTest::addColumn<Card>("card");
    QTest::addColumn<QString>("keywords");
    QTest::newRow("Father-figure")
        << Card::TheEmperor
        << QStringLiteral(
               "Solid Foundation, Father-figure, Authority, Confident, Discipline, Control, Reason.");
    QTest::newRow("Femininity")
        << Card::Empress
        << QStringLiteral("Fertility, Creativity, Birth, Abundance, Success, Femininity, Nature.");
}

void TestContent::mendedKeywordLines()
{
    QFETCH(Card, card);
    QFETCH(QString, keywords);
    QCOMPARE(tarotCard(card).keywords, keywords);
}

// The names of the built-in texts under a folder of :/text/, as contentText() takes them.
QStringList TestContent::textsUnder(const QString &folder)
{
    QStringList names;
    QDirIterator files(folder, {QStringLiteral("*.txt")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext())
        names << files.next().mid(folder.size()).chopped(4);
    names.sort();
    return names;
}

// Every English text, by name: those outside the folders of other languages.
const QMap<QString, QString> &TestContent::allTexts()
{
    static const QMap<QString, QString> texts = [] {
        QMap<QString, QString> found;
        for (const QString &name : textsUnder(QStringLiteral(":/text/"))) {
            if (!programTranslations().contains(name.section(QLatin1Char('/'), 0, 0)))
                found.insert(name, contentText(name));
        }
        return found;
    }();
    return texts;
}

void TestContent::textIsNoEchoOfAnother_data()
{
    QTest::addColumn<QString>("name");
    QCOMPARE(allTexts().size(), 66); // every text, so that no row can go missing unseen
    for (const QString &name : allTexts().keys())
        QTest::newRow(qPrintable(name)) << name;
}

// Captions and paragraphs sit under headings that say "Color", so every text spells the
// American way; and a reader who meets the same five words in two texts notices it.
void TestContent::textIsNoEchoOfAnother()
{
    QFETCH(QString, name);
    const QString text = allTexts().value(name);

    static const QRegularExpression british(
        QStringLiteral(
            "\\b((colour|favour|honour|humour|behaviour|neighbour|labour)(s|ed|ing|ful|able|ite|ites)?"
            "|(centre|theatre|metre|fibre)[sd]?"
            "|(organis|recognis|realis|sympathis|apologis|criticis|emphasis|practis|analys)(e|es|ed|ing|ation)"
            "|grey(s|er|ish)?|(judgement|fulfilment|offence|defence|licence|catalogue|programme)s?"
            "|travell(ed|er|ers|ing)|jewellery|whilst)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    QStringList faults;
    for (auto spelling = british.globalMatch(text); spelling.hasNext();)
        faults << QStringLiteral("spelled ") + spelling.next().captured();

    // No phrase is exempt: the shared ones found so far (stock openings, the appeals' common
    // request) all read better reworded, and an address or product name is a single word.
    const QStringList phrases = phrasesOf(text, 5);
    const QSet<QString> own(phrases.cbegin(), phrases.cend());
    for (auto other = allTexts().cbegin(); other != allTexts().cend(); ++other) {
        if (other.key() == name)
            continue;
        for (const QString &phrase : phrasesOf(other.value(), 5)) {
            if (own.contains(phrase))
                faults << other.key() + QStringLiteral(" also says ") + phrase;
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestContent::everyTextIsTranslated_data()
{
    QTest::addColumn<QString>("language");
    for (const QString &translation : programTranslations())
        QTest::newRow(qPrintable(translation)) << translation;
}

// A language has a text for each English one, and none the program does not read.
void TestContent::everyTextIsTranslated()
{
    QFETCH(QString, language);
    const QString folder = QStringLiteral(":/text/%1/").arg(language);
    QCOMPARE(textsUnder(folder), allTexts().keys());
    for (const QString &name : textsUnder(folder)) {
        QFile file(folder + name + QStringLiteral(".txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray text = file.readAll();
        QVERIFY2(!text.trimmed().isEmpty(), qPrintable(name));
        QVERIFY2(QString::fromUtf8(text).toUtf8() == text, qPrintable(name)); // valid UTF-8
    }
}

void TestContent::paragraphsAreDistinct()
{
    std::set<QString> traits;
    for (const SignProfile &row : signProfileTable()) {
        traits.insert(row.positiveTraits);
        traits.insert(row.negativeTraits);
    }
    QCOMPARE(int(traits.size()), 24);

    std::set<QString> meanings;
    for (const TarotCard &card : tarotCardTable())
        meanings.insert(card.meaning);
    QCOMPARE(int(meanings.size()), 19);

    std::set<QString> colours;
    for (const ColorEntry &colour : colorTable())
        colours.insert(colour.description);
    QCOMPARE(int(colours.size()), 11); // Olive shares Gold's paragraph
}

void TestContent::goldParagraphDoesNotNameItsColour()
{
    const QString gold = colorEntry(Color::Gold).description;
    QVERIFY(!gold.contains(QLatin1String("gold"), Qt::CaseInsensitive));
    QVERIFY(!gold.contains(QLatin1String("olive"), Qt::CaseInsensitive));
}

void TestContent::captionsNameTheMakersSite_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name :
         {"ui/promo-forum", "ui/farewell-visit-checkbox", "ui/farewell-appeal-0",
          "ui/farewell-appeal-1", "ui/farewell-appeal-2", "ui/farewell-appeal-3"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestContent::captionsNameTheMakersSite()
{
    QFETCH(QString, name);
    QVERIFY(contentText(name).contains(QLatin1String(Addresses::kMakerSiteName)));
}

void TestContent::coBrandingCaptionShowsOneAmpersand()
{
    const QString caption = contentText(QStringLiteral("ui/promo-co-branding"));
    QCOMPARE(caption.count(QLatin1String("&&")), 1);
    QCOMPARE(caption.count(QLatin1Char('&')), 2);
}

void TestContent::pitchHasTwoParagraphsOnOneLine()
{
    const QString pitch = contentText(QStringLiteral("ui/farewell-pitch"));
    QCOMPARE(pitch.split(QRegularExpression(QStringLiteral(" {3,}"))).size(), 2);
}

QTEST_GUILESS_MAIN(TestContent)
#include "tst_content.moc"
