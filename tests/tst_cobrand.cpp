#include "links/CoBrand.h"

#include <QtTest>
#include <cmath>

Q_DECLARE_METATYPE(std::optional<Offer>)

// Which offer label the input window brings to the front for a draw r from [0, 1):
// r * 6 + 1 rounded, a half to the even neighbour; 1, 3, 5 the co-branding offer,
// 2, 4, 6 the full-branding offer, 7 neither.
class TestCoBrand : public QObject
{
    Q_OBJECT

private slots:
    void drawGivesNumberAndOffer_data();
    void drawGivesNumberAndOffer();
    void numbersComeAsOftenAsTheyShould();
};

void TestCoBrand::drawGivesNumberAndOffer_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("number");
    QTest::addColumn<std::optional<Offer>>("offer");
    const std::optional<Offer> co = Offer::CoBranding;
    const std::optional<Offer> full = Offer::FullBranding;
    const std::optional<Offer> none;
    // r * 6 + 1 is exactly the half in each "halves" row.
    QTest::newRow("zero") << 0.0 << 1 << co;
    QTest::newRow("just below 1.5") << 0.5 / 6 - 1e-9 << 1 << co;
    QTest::newRow("1.5 halves to 2") << 0.5 / 6 << 2 << full;
    QTest::newRow("2.5 halves to 2") << 1.5 / 6 << 2 << full;
    QTest::newRow("just above 2.5") << 1.5 / 6 + 1e-9 << 3 << co;
    QTest::newRow("3.5 halves to 4") << 2.5 / 6 << 4 << full;
    QTest::newRow("4.5 halves to 4") << 3.5 / 6 << 4 << full;
    QTest::newRow("5.5 halves to 6") << 4.5 / 6 << 6 << full;
    QTest::newRow("just below 5.5") << 4.5 / 6 - 1e-9 << 5 << co;
    QTest::newRow("6.5 halves to 6") << 5.5 / 6 << 6 << full;
    QTest::newRow("just above 6.5") << 5.5 / 6 + 1e-9 << 7 << none;
    QTest::newRow("just below one") << std::nextafter(1.0, 0.0) << 7 << none;
}

void TestCoBrand::drawGivesNumberAndOffer()
{
    QFETCH(double, r);
    QFETCH(int, number);
    QFETCH(std::optional<Offer>, offer);
    QCOMPARE(coBrandNumber(r), number);
    QCOMPARE(offerBroughtToFront(coBrandNumber(r)), offer);
}

// Over evenly spread draws, 1 and 7 come a twelfth of the time each and 2 to 6 a
// sixth each, so the co-branding label (1, 3, 5, and 7 which keeps it in front) is in
// front half of the time.
void TestCoBrand::numbersComeAsOftenAsTheyShould()
{
    constexpr int kDraws = 120000;
    int counts[8] = {};
    int coBrandingInFront = 0;
    for (int i = 0; i < kDraws; ++i) {
        const int number = coBrandNumber((i + 0.5) / kDraws);
        QVERIFY(number >= 1 && number <= 7);
        ++counts[number];
        if (offerBroughtToFront(number) != Offer::FullBranding)
            ++coBrandingInFront;
    }
    QCOMPARE(counts[1], kDraws / 12);
    QCOMPARE(counts[7], kDraws / 12);
    for (int number = 2; number <= 6; ++number)
        QCOMPARE(counts[number], kDraws / 6);
    QCOMPARE(coBrandingInFront, kDraws / 2);
}

QTEST_MAIN(TestCoBrand)
#include "tst_cobrand.moc"
