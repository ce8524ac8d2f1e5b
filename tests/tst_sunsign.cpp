/*
 * Tests SunSignFromDate, which takes a zero-based month and a zero-based day. Every month is
 * paired with every day from 1 to 31 and checked against a boundary table written by hand. It also
 * checks that displayName follows zodiac order for ordinals 1 through kSunSignCount, and that
 * out-of-range positions give an empty optional.
 */
#include "reading/SunSign.h"

#include <QtTest>

using namespace Qt::StringLiterals;

// The day each month hands over to its second sign, written from the calendar
// (1-based days) rather than from the program's own table.
struct MonthChange {
    const char *month;
    int firstDayOfSecondSign;
    const char *before;
    const char *after;
};

// Indexed by zero-based month, the same position passed to SunSignFromDate.
static const MonthChange kMonthChanges[] = {
    {"January", 20, "Capricorn", "Aquarius"},
    {"February", 19, "Aquarius", "Pisces"},
    {"March", 21, "Pisces", "Aries"},
    {"April", 21, "Aries", "Taurus"},
    {"May", 21, "Taurus", "Gemini"},
    {"June", 21, "Gemini", "Cancer"},
    {"July", 21, "Cancer", "Leo"},
    {"August", 21, "Leo", "Virgo"},
    {"September", 21, "Virgo", "Libra"},
    {"October", 21, "Libra", "Scorpio"},
    {"November", 21, "Scorpio", "Sagittarius"},
    {"December", 21, "Sagittarius", "Capricorn"},
};

class TestSunSign : public QObject
{
    Q_OBJECT

private slots:
    void everyMonthAndDay_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<QString>("expected");
        for (int month = 0; month < 12; ++month) {
            const MonthChange &change = kMonthChanges[month];
            for (int day = 1; day <= 31; ++day) {
                // For example, January 19 gives Capricorn and January 20 gives Aquarius. Days are
                // passed as position day - 1. February 30 and 31 also expect a sign.
                const char *sign = day < change.firstDayOfSecondSign ? change.before : change.after;
                QTest::addRow("%s %d", change.month, day)
                    << month << day - 1 << QString::fromLatin1(sign);
            }
        }
    }

    void everyMonthAndDay()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(QString, expected);
        const std::optional<SunSign> sign = SunSignFromDate(month, day);
        QVERIFY(sign.has_value());
        QCOMPARE(displayName(*sign), expected);
    }

    void ordinalsFollowTheZodiac()
    {
        const QStringList zodiac = {u"Aries"_s,       u"Taurus"_s,    u"Gemini"_s,   u"Cancer"_s,
                                    u"Leo"_s,         u"Virgo"_s,     u"Libra"_s,    u"Scorpio"_s,
                                    u"Sagittarius"_s, u"Capricorn"_s, u"Aquarius"_s, u"Pisces"_s};
        // Ordinals start at 1, so SunSign(1) is Aries and SunSign(12) is Pisces.
        for (int i = 1; i <= kSunSignCount; ++i)
            QCOMPARE(displayName(SunSign(i)), zodiac.at(i - 1));
    }

    void outOfRangePositionsGiveNoSign_data()
    {
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::newRow("month -1") << -1 << 0;
        QTest::newRow("month 12") << 12 << 0;
        QTest::newRow("day -1") << 0 << -1;
        // Day position 31 is the 32nd day, one past the last valid position, 30.
        QTest::newRow("day 31") << 11 << 31;
        QTest::newRow("both huge") << 32767 << 32767;
        QTest::newRow("both negative") << -32768 << -32768;
    }

    void outOfRangePositionsGiveNoSign()
    {
        QFETCH(int, month);
        QFETCH(int, day);
        QVERIFY(!SunSignFromDate(month, day).has_value());
    }
};

QTEST_GUILESS_MAIN(TestSunSign)
#include "tst_sunsign.moc"
