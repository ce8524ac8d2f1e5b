#include "forms/frmDisplay/ReadingAssembly.h"
#include "forms/frmDisplay/ReadingSlots.h"
#include "reading/Reading.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/WindowCleanup.h"

#include <QtTest>
#include <stdexcept>

// A step of a handler that fails is skipped and the next one runs: the program goes on.
// Each test makes one step of a real handler fail, the way a step can: something it
// calls throws.
class TestFailingSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void readingWritesTheSlotsAfterOneThatFails();
    void backGoesOnWhenTheReadingWindowsUnloadFails();
    void closeBoxGoesOnWhenTheUnloadHandlingFails();
};

namespace {

// The reading window's slots as a reading writes them, one of which fails.
class FailingSlots : public ReadingSlots
{
public:
    explicit FailingSlots(const char *failing) : m_failing(failing) {}

    void setCaption(const char *slot, const QString &caption) override { write(slot, caption); }
    QString caption(const char *slot) const override { return m_written.value(QLatin1String(slot)); }
    void setPaneText(const char *slot, const QString &text) override { write(slot, text); }
    void setPicture(const char *slot, const SharpPicture::Source &, const QString &subject) override
    {
        write(slot, subject);
    }

    QStringList written() const { return m_order; }

private:
    void write(const char *slot, const QString &value)
    {
        if (qstrcmp(slot, m_failing) == 0)
            throw std::runtime_error("this slot cannot be written");
        m_order << QLatin1String(slot);
        m_written.insert(QLatin1String(slot), value);
    }

    const char *m_failing;
    QStringList m_order;
    QHash<QString, QString> m_written;
};

// Makes every later unload handling of `window` fail, after the program's own has run.
void failUnloadHandling(MainWindow *window)
{
    QObject::connect(window, &MainWindow::unloading, window, [](LeaveReason) {
        throw std::runtime_error("the unload handling fails");
    });
}

} // namespace

void TestFailingSteps::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false); // as the program runs
}

void TestFailingSteps::cleanup()
{
    Kit::discardWindows();
    Kit::verifyNoWindowsLeft();
}

void TestFailingSteps::readingWritesTheSlotsAfterOneThatFails()
{
    FailingSlots destination("lblLN");
    const PictureLists pictures;
    writeReading(destination, Reading::of(SunSign::Gemini), pictures);

    const QStringList written = destination.written();
    QCOMPARE(written.size(), 28); // all 29 but the one that failed
    QVERIFY(!written.contains(QLatin1String("lblLN")));
    QCOMPARE(written.at(3), QStringLiteral("lblLD")); // the next step ran
    QCOMPARE(destination.caption("lblLD"), QStringLiteral("Wednesday"));
    QCOMPARE(written.last(), QStringLiteral("picRPColor"));
}

void TestFailingSteps::backGoesOnWhenTheReadingWindowsUnloadFails()
{
    Kit::askForReading(QStringLiteral("ADA"), 6, 10, 1990);
    frmDisplay *reading = Kit::loaded<frmDisplay>();
    QVERIFY(reading && reading->isVisible());
    failUnloadHandling(reading);

    QTest::mouseClick(Kit::child<QWidget>(reading, "cmdBack"), Qt::LeftButton);

    QVERIFY(!Kit::loaded<frmDisplay>()); // the window went all the same
    QVERIFY(Kit::inputWindow()->isVisible());
    QVERIFY(Kit::loaded<frmFarewell>()); // the steps after it ran: the farewell window loaded
    QVERIFY(!Kit::loaded<frmFarewell>()->isVisible());
    QCOMPARE(Kit::processEnds(), 0);

    Kit::askForReading(QStringLiteral("ADA"), 3, 21, 1990); // and the program goes on
    QCOMPARE(Kit::shownSign(), QStringLiteral("Aries"));
}

void TestFailingSteps::closeBoxGoesOnWhenTheUnloadHandlingFails()
{
    frmMain *input = Kit::inputWindow();
    input->show();
    QVERIFY(QTest::qWaitForWindowExposed(input));
    failUnloadHandling(input);

    input->close();

    QVERIFY(!Kit::loaded<frmMain>());
    QVERIFY(Kit::loaded<frmFarewell>() && Kit::loaded<frmFarewell>()->isVisible());
    QCOMPARE(Kit::processEnds(), 0); // going on, with the farewell window to end it from
}

QTEST_MAIN(TestFailingSteps)
#include "tst_failingsteps.moc"
