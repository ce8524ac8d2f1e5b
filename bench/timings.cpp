// In-process timings: the reading engine's pieces with QBENCHMARK, and whole readings
// through the windows as the median of many in one process. Run by bench/run, never by
// the test suite.
#include "PaintWatch.h"
#include "Windows.h"
#include "app/frmStartup.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "forms/frmMain/frmMain.h"
#include "reading/PictureList.h"
#include "reading/Reading.h"
#include "reading/SunSign.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <algorithm>
#include <vector>

namespace {

constexpr int kRoundTrips = 60;
constexpr int kPictureCount = 43;
constexpr int kPaintTimeoutMs = 5000;

using Action = std::function<void()>;

// Runs `action` from the event loop, as a click comes, then serves events until a window
// that `matches` has been painted. Nanoseconds from the start of the action; -1 when no
// such paint came in time. A message box that the action opened instead is closed when
// the time is up. From the event loop, because a window the action closes is deleted
// later, and Qt does that only in a loop outside the handling of the close: run from the
// test function itself, outside every loop, each closed reading window stayed alive until
// the test function ended, and each new one was drawn into fresh memory.
qint64 nanosecondsUntilPainted(const PaintWatch::Match &matches, const Action &action)
{
    QEventLoop loop;
    QElapsedTimer clock;
    qint64 elapsed = -1;
    QPointer<PaintWatch> watch = PaintWatch::arm(matches, [&](QWidget *) {
        elapsed = clock.nsecsElapsed();
        loop.quit();
    });
    QTimer::singleShot(kPaintTimeoutMs, &loop, [&] {
        if (QWidget *box = QApplication::activeModalWidget())
            box->close();
        loop.quit();
    });
    QMetaObject::invokeMethod(
        &loop,
        [&] {
            clock.start();
            action();
        },
        Qt::QueuedConnection);
    loop.exec();
    delete watch; // still there only when it never fired
    return elapsed;
}

qint64 median(std::vector<qint64> values)
{
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

int decodedPictures(const PictureLists &lists)
{
    int decoded = 0;
    for (const PictureList *list : {&lists.IMGSunsignList, &lists.ImgTarotCard, &lists.IMGColor})
        for (int position = 1; position <= list->count(); ++position)
            decoded += !list->picture(position).isNull();
    return decoded;
}

} // namespace

class BenchTimings : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // Runs first on purpose: it pays for all that a reading loads on first use.
    void firstReading();
    void readingRoundTrip_data();
    void readingRoundTrip();
    void sunSignFromAllDates();
    void readingOfEverySign();
    void pictureListsCreated();
    void pictureListsDecoded();

private:
    qint64 reading(int month);
    qint64 back();

    frmStartup m_program;
    QPointer<frmMain> m_input;
    QPointer<QComboBox> m_month;
};

// The reading of someone born in the given month (0 for January): each month's reading
// has other pictures and texts, so a run of readings sees them all.
qint64 BenchTimings::reading(int month)
{
    m_month->setCurrentIndex(month % 12);
    return nanosecondsUntilPainted(isWindow<frmDisplay>,
                                   [this] { clickButton(m_input, "cmdCalculate"); });
}

qint64 BenchTimings::back()
{
    return nanosecondsUntilPainted(isWindow<frmMain>, [this] {
        clickButton(m_program.flow().loadReadingWindow(), "cmdBack");
    });
}

void BenchTimings::initTestCase()
{
    m_input = m_program.flow().loadInputWindow();
    auto *name = m_input->findChild<QLineEdit *>(QStringLiteral("txtName"));
    m_month = m_input->findChild<QComboBox *>(QStringLiteral("cboMonth"));
    QVERIFY2(name && m_month, "the input window has no name box or no month list");
    name->setText(QStringLiteral("Ada"));
    QVERIFY(nanosecondsUntilPainted(isWindow<frmMain>, [this] { m_input->show(); }) >= 0);
}

void BenchTimings::firstReading()
{
    const qint64 first = reading(0);
    QVERIFY2(first >= 0, "the reading window was not painted after the button");
    QVERIFY2(back() >= 0, "the input window was not painted after Back");
    QTest::setBenchmarkResult(first / 1e6, QTest::WalltimeMilliseconds);
}

void BenchTimings::readingRoundTrip_data()
{
    QTest::addColumn<bool>("timeBack");
    QTest::newRow("button to painted reading window") << false;
    QTest::newRow("Back to painted input window") << true;
}

void BenchTimings::readingRoundTrip()
{
    QFETCH(bool, timeBack);
    std::vector<qint64> times;
    for (int trip = 0; trip < kRoundTrips; ++trip) {
        const qint64 toReading = reading(trip);
        const qint64 toInput = back();
        QVERIFY2(toReading >= 0 && toInput >= 0, "a window was not painted in time");
        times.push_back(timeBack ? toInput : toReading);
    }
    QTest::setBenchmarkResult(median(times) / 1e6, QTest::WalltimeMilliseconds);
}

void BenchTimings::sunSignFromAllDates()
{
    int signs = 0;
    QBENCHMARK {
        signs = 0;
        for (int month = 0; month < 12; ++month)
            for (int day = 0; day < 31; ++day)
                signs += SunSignFromDate(month, day).has_value();
    }
    QCOMPARE(signs, 12 * 31);
}

void BenchTimings::readingOfEverySign()
{
    int cards = 0;
    QBENCHMARK {
        cards = 0;
        for (int sign = 1; sign <= kSunSignCount; ++sign)
            cards += Reading::of(SunSign(sign)).signCard.picture > 0;
    }
    QCOMPARE(cards, kSunSignCount);
}

void BenchTimings::pictureListsCreated()
{
    int pictures = 0;
    QBENCHMARK {
        PictureLists lists;
        pictures = lists.IMGSunsignList.count() + lists.ImgTarotCard.count()
                   + lists.IMGColor.count();
    }
    QCOMPARE(pictures, kPictureCount);
}

void BenchTimings::pictureListsDecoded()
{
    const int available = decodedPictures(PictureLists());
    if (available < kPictureCount)
        QSKIP(qPrintable(QStringLiteral("only %1 of the %2 pictures are built in")
                             .arg(available)
                             .arg(kPictureCount)));
    int decoded = 0;
    QBENCHMARK {
        decoded = decodedPictures(PictureLists());
    }
    QCOMPARE(decoded, kPictureCount);
}

QTEST_MAIN(BenchTimings)
#include "timings.moc"
