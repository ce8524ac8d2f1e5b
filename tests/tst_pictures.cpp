#include "reading/PictureList.h"
#include "reading/Reading.h"
#include "tests/support/ProgramTranslations.h"

#include <QFile>
#include <QLocale>
#include <QtTest>
#include <set>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(QLocale)

// The three built-in picture lists: size, order, format, that the reading tables
// use every picture and nothing outside the lists, and the words on the pictures in the
// program's language.
class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void listHoldsItsPicturesInOrder_data();
    void listHoldsItsPicturesInOrder();
    void positionsOutsideAListGiveNoPicture_data();
    void positionsOutsideAListGiveNoPicture();
    void readingsUseEveryPictureAndOnlyThose();
    void picturesSpeakTheProgramsLanguage_data();
    void picturesSpeakTheProgramsLanguage();

private:
    static const PictureList &listIn(const PictureLists &lists, const QString &name);
    static const PictureList &listNamed(const QString &name);
    static QString atTwiceTheSize(const QString &key);
    static bool isBaselineJfif(const QByteArray &jpeg);
    PictureLists m_lists;
};

void TestPictures::cleanup()
{
    QLocale::setDefault(QLocale::c()); // English, as the program is written
}

const PictureList &TestPictures::listIn(const PictureLists &lists, const QString &name)
{
    if (name == QLatin1String("IMGSunsignList"))
        return lists.IMGSunsignList;
    if (name == QLatin1String("ImgTarotCard"))
        return lists.ImgTarotCard;
    return lists.IMGColor;
}

const PictureList &TestPictures::listNamed(const QString &name)
{
    static const PictureLists lists;
    return listIn(lists, name);
}

// "aries.jpg" painted at twice the size: "aries@2x.jpg".
QString TestPictures::atTwiceTheSize(const QString &key)
{
    QString name = key;
    return name.insert(name.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
}

bool TestPictures::isBaselineJfif(const QByteArray &jpeg)
{
    if (!jpeg.startsWith("\xFF\xD8\xFF\xE0") || jpeg.mid(6, 5) != QByteArray("JFIF\0", 5))
        return false;
    // Walk the segments up to the frame header: it must be SOF0 (baseline).
    qsizetype at = 2;
    while (at + 4 <= jpeg.size() && uchar(jpeg[at]) == 0xFF) {
        const uchar marker = uchar(jpeg[at + 1]);
        if (marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC)
            return marker == 0xC0;
        at += 2 + (uchar(jpeg[at + 2]) << 8 | uchar(jpeg[at + 3]));
    }
    return false;
}

void TestPictures::listHoldsItsPicturesInOrder_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<QSize>("size");
    QTest::newRow("signs")
        << u"IMGSunsignList"_s << u"signs"_s
        << QStringList{u"aries.jpg"_s,     u"taurus.jpg"_s,   u"gemini.jpg"_s,
                       u"cancer.jpg"_s,    u"leo.jpg"_s,      u"virgo.jpg"_s,
                       u"libra.jpg"_s,     u"scorpio.jpg"_s,  u"sagittarius.jpg"_s,
                       u"capricorn.jpg"_s, u"aquarius.jpg"_s, u"pisces.jpg"_s}
        << QSize(200, 200);
    QTest::newRow("cards")
        << u"ImgTarotCard"_s << u"cards"_s
        << QStringList{u"death.jpg"_s,         u"empress.jpg"_s,    u"highpriestess2.jpg"_s,
                       u"justice.jpg"_s,       u"magician.jpg"_s,   u"strength.jpg"_s,
                       u"sun.jpg"_s,           u"temperance.jpg"_s, u"thechariot.jpg"_s,
                       u"thedevil.jpg"_s,      u"theemperor.jpg"_s, u"thehermit.jpg"_s,
                       u"thehierophant.jpg"_s, u"thelovers.jpg"_s,  u"themoon.jpg"_s,
                       u"thestar.jpg"_s,       u"tower.jpg"_s,      u"wheeloffortune.jpg"_s,
                       u"world.jpg"_s}
        << QSize(142, 250);
    QTest::newRow("swatches")
        << u"IMGColor"_s << u"colors"_s
        << QStringList{u"blue.jpg"_s,   u"coral.jpg"_s,     u"gold.jpg"_s,   u"green.jpg"_s,
                       u"indigo.jpg"_s, u"magenta.jpg"_s,   u"olive.jpg"_s,  u"orange.jpg"_s,
                       u"red.jpg"_s,    u"turquoise.jpg"_s, u"violet.jpg"_s, u"yellow.jpg"_s}
        << QSize(25, 25);
}

void TestPictures::listHoldsItsPicturesInOrder()
{
    QFETCH(QString, list);
    QFETCH(QString, folder);
    QFETCH(QStringList, keys);
    QFETCH(QSize, size);
    const PictureList &pictures = listNamed(list);
    QCOMPARE(pictures.count(), keys.size());
    for (int position = 1; position <= keys.size(); ++position) {
        const QString key = keys.at(position - 1);
        QCOMPARE(pictures.key(position), key);
        // Each picture as designed, and painted at twice the size for scaled screens.
        const QString twice = atTwiceTheSize(key);
        for (const QString &name : {key, twice}) {
            QFile file(QStringLiteral(":/pictures/%1/%2").arg(folder, name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            QVERIFY2(isBaselineJfif(file.readAll()), qPrintable(name));
        }
        const QImage image = pictures.picture(position);
        QCOMPARE(image.size(), size);
        QCOMPARE(image.devicePixelRatio(), 1.0);
        QVERIFY2(!image.allGray(), qPrintable(key)); // decoded in colour
        // Above 100 % the larger picture, taking the same place in a window.
        for (qreal ratio : {1.25, 1.5, 2.0}) {
            const QImage larger = pictures.picture(position, ratio);
            QCOMPARE(larger.size(), size * 2);
            QCOMPARE(larger.devicePixelRatio(), 2.0);
            QCOMPARE(larger.deviceIndependentSize(), QSizeF(size));
            QVERIFY2(!larger.allGray(), qPrintable(twice));
        }
    }
}

void TestPictures::positionsOutsideAListGiveNoPicture_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("position");
    QTest::newRow("signs 0") << "IMGSunsignList" << 0;
    QTest::newRow("signs 13") << "IMGSunsignList" << 13;
    QTest::newRow("cards 20") << "ImgTarotCard" << 20;
    QTest::newRow("cards -1") << "ImgTarotCard" << -1;
    QTest::newRow("swatches 13") << "IMGColor" << 13;
    QTest::newRow("swatches huge") << "IMGColor" << 1000;
}

void TestPictures::positionsOutsideAListGiveNoPicture()
{
    QFETCH(QString, list);
    QFETCH(int, position);
    QVERIFY(listNamed(list).picture(position).isNull());
    QVERIFY(listNamed(list).picture(position, 2).isNull());
    QVERIFY(listNamed(list).key(position).isEmpty());
}

void TestPictures::readingsUseEveryPictureAndOnlyThose()
{
    std::set<int> signs, cards, swatches;
    for (int sign = 1; sign <= kSunSignCount; ++sign) {
        const Reading reading = Reading::of(SunSign(sign));
        signs.insert(reading.profile.signPicture);
        for (const TarotCard *card : {&reading.signCard, &reading.planetCard}) {
            cards.insert(card->picture);
            swatches.insert(card->color.swatch);
        }
        swatches.insert(reading.elementEntry.color.swatch);
    }

    auto positions = [](int count) {
        std::set<int> all;
        for (int i = 1; i <= count; ++i)
            all.insert(i);
        return all;
    };
    QCOMPARE(signs, positions(m_lists.IMGSunsignList.count()));
    QCOMPARE(cards, positions(m_lists.ImgTarotCard.count()));
    QCOMPARE(swatches, positions(m_lists.IMGColor.count()));
}

void TestPictures::picturesSpeakTheProgramsLanguage_data()
{
    QTest::addColumn<QLocale>("language");
    QTest::addColumn<QString>("list");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("shown"); // the folder below :/pictures/ of the picture shown
    QTest::addColumn<QString>("other"); // another language's, which differs; none for swatches
    const QLocale english(QLocale::English, QLocale::UnitedStates);
    // Aquarius and the Wheel of Fortune: the longest words on their pictures.
    for (const QString &translation : programTranslations()) {
        const QLocale language(translation);
        const QByteArray row = translation.toLatin1();
        QTest::addRow("%s sign", row.constData())
            << language << u"IMGSunsignList"_s << 11 << translation + u"/signs"_s << u"signs"_s;
        QTest::addRow("%s card", row.constData())
            << language << u"ImgTarotCard"_s << 18 << translation + u"/cards"_s << u"cards"_s;
        QTest::addRow("%s swatch", row.constData())
            << language << u"IMGColor"_s << 1 << u"colors"_s << QString();
    }
    QTest::newRow("English sign") << english << u"IMGSunsignList"_s << 11 << u"signs"_s
                                  << u"de/signs"_s;
    QTest::newRow("English card") << english << u"ImgTarotCard"_s << 18 << u"cards"_s
                                  << u"de/cards"_s;
    QTest::newRow("English swatch") << english << u"IMGColor"_s << 1 << u"colors"_s << QString();
}

void TestPictures::picturesSpeakTheProgramsLanguage()
{
    QFETCH(QLocale, language);
    QFETCH(QString, list);
    QFETCH(int, position);
    QFETCH(QString, shown);
    QFETCH(QString, other);
    QLocale::setDefault(language);
    const PictureLists lists; // new ones: a list keeps the pictures it has read
    const PictureList &pictures = listIn(lists, list);
    for (qreal ratio : {1.0, 2.0}) {
        const QString name = ratio > 1 ? atTwiceTheSize(pictures.key(position))
                                       : pictures.key(position);
        QImage expected(u":/pictures/%1/%2"_s.arg(shown, name));
        QVERIFY2(!expected.isNull(), qPrintable(name));
        expected.setDevicePixelRatio(ratio);
        const QImage picture = pictures.picture(position, ratio);
        QCOMPARE(picture, expected);
        if (other.isEmpty())
            continue;
        QImage otherLanguage(u":/pictures/%1/%2"_s.arg(other, name));
        QVERIFY2(!otherLanguage.isNull(), qPrintable(name));
        otherLanguage.setDevicePixelRatio(ratio);
        QVERIFY2(picture != otherLanguage, qPrintable(name));
    }
}

QTEST_GUILESS_MAIN(TestPictures)
#include "tst_pictures.moc"
