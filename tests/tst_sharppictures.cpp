#include "forms/frmAbout/frmAbout.h"
#include "reading/Language.h"
#include "reading/PictureList.h"
#include "reading/Reading.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/WindowCleanup.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

// Pictures on scaled screens. The test program has four screens side by side, at
// 200 % (the primary one, where windows are made), 150 %, 125 % and 100 %; a window shown on
// one of them draws at its device pixel ratio. Each picture box must show its picture
// with one image pixel to one screen pixel, or scaled smoothly from the larger picture,
// and pick again when its window moves to another screen.
class TestSharpPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void readingPictureFitsItsScreen_data();
    void readingPictureFitsItsScreen();
    void iconFitsItsScreen_data();
    void iconFitsItsScreen();

private:
    static void addScreenRows(const QStringList &boxes);
    static QScreen *screenAt(qreal ratio);
    static void showOn(QWidget *window, qreal ratio);
    static void verifyShows(const QLabel *box, const QImage &expected, qreal ratio);
};

namespace {

constexpr qreal kRatios[] = {2, 1.5, 1.25, 1};

// Screens of 1024 × 768 device-independent pixels each, the 200 % one first, named
// screen1 and on. Their pixels are device pixels; scaleFactors() gives their scales.
QByteArray screensConfiguration()
{
    QByteArray screens;
    int left = 0;
    int number = 0;
    for (qreal ratio : kRatios) {
        const int width = qRound(1024 * ratio);
        screens +=
            QStringLiteral(R"(%1{"name": "screen%2", "x": %3, "y": 0, "width": %4, "height": %5})")
                .arg(screens.isEmpty() ? QString() : QStringLiteral(","))
                .arg(++number)
                .arg(left)
                .arg(width)
                .arg(qRound(768 * ratio))
                .toLatin1();
        left += width;
    }
    return R"({"screens": [)" + screens + "]}";
}

// Each screen's scale as a desktop sets it, through Qt's own scaling: the offscreen
// platform's "dpr" reaches its screens but, with Qt 6.8.2, not its windows, which
// then draw at 1 whatever the screen says (Qt 6.4.2 gives them the screen's).
QByteArray scaleFactors()
{
    QByteArray factors;
    int number = 0;
    for (qreal ratio : kRatios)
        factors += "screen" + QByteArray::number(++number) + '=' + QByteArray::number(ratio) + ';';
    return factors;
}

QImage comparable(const QImage &image)
{
    // Pixmaps keep their pixels premultiplied; a file read back is compared the same way.
    QImage rgb = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    rgb.setDevicePixelRatio(1);
    return rgb;
}

struct SlotPicture {
    const char *box;
    const char *folder;
    const PictureList &(*list)(const PictureLists &);
    int (*position)(const Reading &);
};

// The reading's picture slots, each with the list and position of its picture.
const SlotPicture kSlotPictures[] = {
    {"picSunSign", "signs",
     [](const PictureLists &l) -> const PictureList & { return l.IMGSunsignList; },
     [](const Reading &r) { return r.profile.signPicture; }},
    {"picTarotCard", "cards",
     [](const PictureLists &l) -> const PictureList & { return l.ImgTarotCard; },
     [](const Reading &r) { return r.signCard.picture; }},
    {"picTarotCardColor", "colors",
     [](const PictureLists &l) -> const PictureList & { return l.IMGColor; },
     [](const Reading &r) { return r.signCard.color.swatch; }},
    {"picElementColor", "colors",
     [](const PictureLists &l) -> const PictureList & { return l.IMGColor; },
     [](const Reading &r) { return r.elementEntry.color.swatch; }},
    {"picRPTarotCard", "cards",
     [](const PictureLists &l) -> const PictureList & { return l.ImgTarotCard; },
     [](const Reading &r) { return r.planetCard.picture; }},
    {"picRPColor", "colors",
     [](const PictureLists &l) -> const PictureList & { return l.IMGColor; },
     [](const Reading &r) { return r.planetCard.color.swatch; }},
};

// The stored picture a ratio draws from: above 100 % the one painted at twice the size.
QImage storedPicture(const SlotPicture &slot, const QString &key, qreal ratio)
{
    QString name = key;
    if (ratio > 1)
        name.insert(name.lastIndexOf(QLatin1Char('.')), QLatin1String("@2x"));
    // In the program's language where the picture carries words, as the lists pick it.
    QImage picture(inProgramLanguage(QStringLiteral(":/pictures"),
                                     QLatin1String(slot.folder) + QLatin1Char('/') + name));
    picture.setDevicePixelRatio(ratio > 1 ? 2 : 1);
    return picture;
}

const SlotPicture &slotPicture(const QString &box)
{
    for (const SlotPicture &slot : kSlotPictures)
        if (box == QLatin1String(slot.box))
            return slot;
    Q_UNREACHABLE();
}

} // namespace

void TestSharpPictures::initTestCase()
{
    QCOMPARE(QGuiApplication::screens().size(), qsizetype(std::size(kRatios)));
    QCOMPARE(QGuiApplication::primaryScreen()->devicePixelRatio(), 2.0);
}

void TestSharpPictures::cleanup()
{
    Kit::discardWindows();
    Kit::verifyNoWindowsLeft();
}

void TestSharpPictures::addScreenRows(const QStringList &boxes)
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<qreal>("ratio");
    for (qreal ratio : kRatios)
        for (const QString &box : boxes)
            QTest::addRow("%s at %d %%", qPrintable(box), int(ratio * 100)) << box << ratio;
}

QScreen *TestSharpPictures::screenAt(qreal ratio)
{
    for (QScreen *screen : QGuiApplication::screens())
        if (screen->devicePixelRatio() == ratio)
            return screen;
    return nullptr;
}

void TestSharpPictures::showOn(QWidget *window, qreal ratio)
{
    QScreen *screen = screenAt(ratio);
    QVERIFY(screen);
    window->move(screen->geometry().topLeft() + QPoint(20, 20));
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    QCOMPARE(window->screen(), screen);
}

// The box shows `expected`, given at the size it takes in the window, in exactly the
// device pixels that size covers at `ratio`.
void TestSharpPictures::verifyShows(const QLabel *box, const QImage &expected, qreal ratio)
{
    const QPixmap shown = box->pixmap();
    QCOMPARE(shown.devicePixelRatio(), ratio);
    QCOMPARE(shown.size(), (expected.deviceIndependentSize() * ratio).toSize());
    const QImage device = expected.devicePixelRatio() == ratio
                              ? expected
                              : expected.scaled(shown.size(), Qt::IgnoreAspectRatio,
                                                Qt::SmoothTransformation);
    QVERIFY(comparable(shown.toImage()) == comparable(device));
}

void TestSharpPictures::readingPictureFitsItsScreen_data()
{
    QStringList boxes;
    for (const SlotPicture &slot : kSlotPictures)
        boxes << QLatin1String(slot.box);
    addScreenRows(boxes);
}

void TestSharpPictures::readingPictureFitsItsScreen()
{
    QFETCH(QString, box);
    QFETCH(qreal, ratio);

    Kit::askForReading(QStringLiteral("ADA"), 11, 2, 1990); // Scorpio: a card from each page
    frmDisplay *display = Kit::readingWindow();
    const SlotPicture &slot = slotPicture(box);
    const PictureLists lists; // the program's own, as a new one finds them
    const PictureList &list = slot.list(lists);
    const int position = slot.position(Reading::of(SunSign::Scorpio));
    auto *picture = Kit::child<QLabel>(display, slot.box);
    QVERIFY(picture);

    const QString key = list.key(position);
    QVERIFY(!storedPicture(slot, key, ratio).isNull());

    // A window that moves picks again, both ways.
    for (qreal shownAt : {ratio, 2.0}) {
        showOn(display, shownAt);
        verifyShows(picture, storedPicture(slot, key, shownAt), shownAt);
        QCOMPARE(picture->contentsRect().size(), storedPicture(slot, key, 1).size());
        if (QTest::currentTestFailed())
            return;
    }
}

void TestSharpPictures::iconFitsItsScreen_data()
{
    addScreenRows({QStringLiteral("frmAbout"), QStringLiteral("frmFarewell")});
}

void TestSharpPictures::iconFitsItsScreen()
{
    QFETCH(QString, box);
    QFETCH(qreal, ratio);

    std::unique_ptr<frmAbout> about;
    QWidget *window = nullptr;
    if (box == QLatin1String("frmAbout"))
        window = (about = std::make_unique<frmAbout>()).get();
    else
        window = Kit::farewellWindow();
    showOn(window, ratio);
    if (QTest::currentTestFailed())
        return;
    auto *icon = Kit::child<QLabel>(window,
                                    box == QLatin1String("frmAbout") ? "picIcon" : "Picture1");
    QVERIFY(icon);

    // The icon set holds 32, 48 and 64 pixel pictures for 100, 150 and 200 %, shown as
    // they are; 125 % takes the 48 pixel one down to 40.
    const int stored = ratio == 1.25 ? 48 : int(32 * ratio);
    QImage expected(QStringLiteral(":/icons/velarune-%1.png").arg(stored));
    QVERIFY(!expected.isNull());
    expected.setDevicePixelRatio(stored / 32.0);
    verifyShows(icon, expected, ratio);
}

int main(int argc, char *argv[])
{
    // The screens are the offscreen platform's, set up before the application starts.
    QTemporaryDir folder;
    const QString configuration = folder.filePath(QStringLiteral("screens.json"));
    QFile file(configuration);
    if (!folder.isValid() || !file.open(QIODevice::WriteOnly)
        || file.write(screensConfiguration()) < 0)
        return 1;
    file.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=" + configuration.toLocal8Bit()));
    qputenv("QT_SCREEN_SCALE_FACTORS", scaleFactors());
    QApplication app(argc, argv);
    TestSharpPictures test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_sharppictures.moc"
