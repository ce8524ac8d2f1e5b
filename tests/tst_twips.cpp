#include "forms/look/Twips.h"

#include <QGuiApplication>
#include <QScreen>
#include <QtTest>
#include <algorithm>

// Twips become the pixels written here, at each logical DPI and scale the build runs this
// test at. Every number is worked out by hand: pixels = twips × DPI / 1440, rounded half
// up. twipsRect rounds each edge, not each size, so that controls that meet in twips meet
// in pixels: a control's width is its rounded right edge less its rounded left edge
// (cboMonth shows the difference). A window's size has no edges within anything to meet:
// twipsSize rounds each size. With Qt's scaling on, the logical DPI stays 96 and Qt scales
// the pixels of 96 DPI.
class TestTwips : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void controlsHaveTheirPixels_data();
    void controlsHaveTheirPixels();
    void inputWindowHasItsPixels_data();
    void inputWindowHasItsPixels();
};

namespace {

// A logical DPI, and a scale in percent.
struct Setting {
    int dpi;
    int scale;

    friend bool operator==(const Setting &, const Setting &) = default;
};

// The input window's own places, in twips.
struct Drawn {
    const char *name;
    int left;
    int top;
    int width;
    int height;
};

// Its button, on the window.
constexpr Drawn kCalculate{"cmdCalculate", 1560, 3120, 4935, 375};
// Two controls in the frame Frame1, placed within it.
constexpr Drawn kName{"txtName", 1530, 360, 3300, 285};
constexpr Drawn kMonth{"cboMonth", 1530, 765, 1400, 315};

struct PinnedRect {
    Setting setting;
    const Drawn *drawn;
    QRect pixels;
};

// Edges in twips: cmdCalculate 1560 to 6495 across, 3120 to 3495 down; txtName 1530 to
// 4830, 360 to 645; cboMonth 1530 to 2930, 765 to 1080.
constexpr PinnedRect kPinnedRects[] = {
    // 96 DPI, 15 twips a pixel. cboMonth: 2930 / 15 = 195.33 → 195.
    {{96, 100}, &kCalculate, {104, 208, 329, 25}},
    {{96, 100}, &kName, {102, 24, 220, 19}},
    {{96, 100}, &kMonth, {102, 51, 93, 21}},
    // 120 DPI, 12 twips a pixel. cmdCalculate: 6495 / 12 = 541.25 → 541, 3495 / 12 =
    // 291.25 → 291. txtName: 1530 / 12 = 127.5 → 128, 4830 / 12 = 402.5 → 403, 645 / 12 =
    // 53.75 → 54. cboMonth: 2930 / 12 = 244.17 → 244, 765 / 12 = 63.75 → 64, so 116 wide
    // (1400 / 12 = 116.67 would round to 117).
    {{120, 100}, &kCalculate, {130, 260, 411, 31}},
    {{120, 100}, &kName, {128, 30, 275, 24}},
    {{120, 100}, &kMonth, {128, 64, 116, 26}},
    // 144 DPI, 10 twips a pixel. cmdCalculate: 649.5 → 650, 349.5 → 350. txtName: 64.5 →
    // 65. cboMonth: 76.5 → 77, so 31 high (315 / 10 = 31.5 would round to 32).
    {{144, 100}, &kCalculate, {156, 312, 494, 38}},
    {{144, 100}, &kName, {153, 36, 330, 29}},
    {{144, 100}, &kMonth, {153, 77, 140, 31}},
    // 192 DPI, 7.5 twips a pixel. cboMonth: 2930 / 7.5 = 390.67 → 391.
    {{192, 100}, &kCalculate, {208, 416, 658, 50}},
    {{192, 100}, &kName, {204, 48, 440, 38}},
    {{192, 100}, &kMonth, {204, 102, 187, 42}},
    // 150 % and 200 %: the pixels of 96 DPI.
    {{96, 150}, &kCalculate, {104, 208, 329, 25}},
    {{96, 150}, &kName, {102, 24, 220, 19}},
    {{96, 150}, &kMonth, {102, 51, 93, 21}},
    {{96, 200}, &kCalculate, {104, 208, 329, 25}},
    {{96, 200}, &kName, {102, 24, 220, 19}},
    {{96, 200}, &kMonth, {102, 51, 93, 21}},
};

// The input window's client area, 8205 × 4455 twips.
constexpr int kClientWidth = 8205;
constexpr int kClientHeight = 4455;

struct PinnedSize {
    Setting setting;
    QSize pixels;
};

constexpr PinnedSize kPinnedClientSizes[] = {
    {{96, 100}, {547, 297}},   {{120, 100}, {684, 371}}, // 683.75 → 684, 371.25 → 371
    {{144, 100}, {821, 446}},                            // 820.5 → 821, 445.5 → 446
    {{192, 100}, {1094, 594}}, {{96, 150}, {547, 297}},  {{96, 200}, {547, 297}},
};

Setting runningAt()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return {qRound(screen->logicalDotsPerInchY()), qRound(screen->devicePixelRatio() * 100)};
}

QByteArray nameOf(const Setting &setting)
{
    return QByteArray::number(setting.dpi) + " DPI at " + QByteArray::number(setting.scale) + " %";
}

} // namespace

void TestTwips::initTestCase()
{
    // The build sets the DPI or the scale through the environment; make sure it took.
    const Setting setting = runningAt();
    if (const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI"); dpi > 0)
        QCOMPARE(setting.dpi, dpi);
    if (const QByteArray scale = qgetenv("QT_SCALE_FACTOR"); !scale.isEmpty())
        QCOMPARE(setting.scale, qRound(scale.toDouble() * 100));
    const bool pinned = std::ranges::any_of(kPinnedClientSizes, [&setting](const PinnedSize &row) {
        return row.setting == setting;
    });
    QVERIFY2(pinned, QByteArray("no pixels written down for " + nameOf(setting)).constData());
}

void TestTwips::controlsHaveTheirPixels_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<QRect>("pixels");
    const Setting setting = runningAt();
    for (const PinnedRect &row : kPinnedRects)
        if (row.setting == setting)
            QTest::addRow("%s, %s", row.drawn->name, nameOf(setting).constData())
                << row.drawn->left << row.drawn->top << row.drawn->width << row.drawn->height
                << row.pixels;
}

void TestTwips::controlsHaveTheirPixels()
{
    QFETCH(int, left);
    QFETCH(int, top);
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(QRect, pixels);
    QCOMPARE(twipsRect(left, top, width, height), pixels);
}

void TestTwips::inputWindowHasItsPixels_data()
{
    QTest::addColumn<QSize>("pixels");
    const Setting setting = runningAt();
    for (const PinnedSize &row : kPinnedClientSizes)
        if (row.setting == setting)
            QTest::addRow("client area, %s", nameOf(setting).constData()) << row.pixels;
}

void TestTwips::inputWindowHasItsPixels()
{
    QFETCH(QSize, pixels);
    QCOMPARE(twipsSize(kClientWidth, kClientHeight), pixels);
}

// A screen, for its logical DPI.
QTEST_MAIN(TestTwips)
#include "tst_twips.moc"
