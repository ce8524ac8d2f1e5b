#include "forms/look/GrowToTexts.h"

#include <QtTest>

// The rule by which a window grows to its texts, given rectangles and the sizes their
// texts need, in pixels; each expected rectangle is worked out by hand from the rule.
class TestGrowToTexts : public QObject
{
    Q_OBJECT

private slots:
    void controlsGrowToTheirTexts_data();
    void controlsGrowToTheirTexts();
};

Q_DECLARE_METATYPE(DrawnControl)

namespace {

DrawnControl control(const QRect &place, const QSize &textNeeds = {0, 0})
{
    return {place, textNeeds, {}, {}};
}

DrawnControl frame(const QRect &place, std::vector<DrawnControl> held,
                   const QSize &textNeeds = {0, 0})
{
    return {place, textNeeds, std::move(held), {}};
}

DrawnControl tabs(const QRect &place, std::vector<DrawnControl> pages)
{
    return {place, {0, 0}, {}, std::move(pages)};
}

// A control's place, then those of what it holds and of its pages, depth first.
void appendPlaces(const DrawnControl &control, QList<QRect> &places)
{
    places.append(control.place);
    for (const DrawnControl &held : control.held)
        appendPlaces(held, places);
    for (const DrawnControl &page : control.pages)
        appendPlaces(page, places);
}

QList<QRect> placesOf(const DrawnControl &window)
{
    QList<QRect> places;
    appendPlaces(window, places);
    return places;
}

} // namespace

void TestGrowToTexts::controlsGrowToTheirTexts_data()
{
    QTest::addColumn<DrawnControl>("window");
    QTest::addColumn<QList<QRect>>("grown");
    QTest::addColumn<int>("spacing"); // kept from a neighbour; none in the rows without it

    // Texts within their controls' room: nothing moves, not by a pixel.
    QTest::newRow("texts that fit")
        << frame({0, 0, 300, 100},
                 {control({10, 10, 100, 20}, {80, 16}), control({120, 10, 100, 20}, {100, 20}),
                  control({10, 40, 200, 40}, {0, 40})})
        << QList<QRect>{{0, 0, 300, 100}, {10, 10, 100, 20}, {120, 10, 100, 20}, {10, 40, 200, 40}}
        << 0;

    // 60 wider into the 140 free beside it, before the control at 250.
    QTest::newRow("free room beside")
        << frame({0, 0, 400, 100}, {control({10, 10, 100, 20}, {160, 20}),
                                    control({250, 10, 100, 20}), control({10, 50, 300, 30})})
        << QList<QRect>{{0, 0, 400, 100}, {10, 10, 160, 20}, {250, 10, 100, 20}, {10, 50, 300, 30}}
        << 0;

    // 15 taller into the 20 free below it, before the control at 50.
    QTest::newRow("free room below")
        << frame({0, 0, 300, 100},
                 {control({10, 10, 200, 20}, {0, 35}), control({10, 50, 200, 30})})
        << QList<QRect>{{0, 0, 300, 100}, {10, 10, 200, 35}, {10, 50, 200, 30}} << 0;

    // 60 wider with 10 free: its neighbour on the row moves right by 50, and the window
    // grows by as much; the control on the next row stays.
    QTest::newRow("a neighbour moved")
        << frame({0, 0, 240, 60}, {control({10, 10, 100, 20}, {160, 20}),
                                   control({120, 10, 100, 20}), control({10, 30, 100, 20})})
        << QList<QRect>{{0, 0, 290, 60}, {10, 10, 160, 20}, {170, 10, 100, 20}, {10, 30, 100, 20}}
        << 0;

    // Two offers on one spot: both take the taller one's 30, of which 10 is free below
    // them; what lies below moves down by 20, and so does the window's bottom.
    QTest::newRow("a shared spot")
        << frame({0, 0, 220, 90}, {control({10, 10, 200, 40}, {0, 70}),
                                   control({10, 10, 200, 40}, {0, 50}), control({10, 60, 200, 20})})
        << QList<QRect>{{0, 0, 220, 110}, {10, 10, 200, 70}, {10, 10, 200, 70}, {10, 80, 200, 20}}
        << 0;

    // Within the frame a label 60 wider, with 10 free, moves its neighbour right by 50;
    // the frame, at the window's right, grows by 50, and the window with it.
    QTest::newRow("a frame that grows")
        << frame({0, 0, 300, 120}, {frame({10, 10, 200, 60}, {control({10, 20, 100, 20}, {160, 20}),
                                                              control({120, 20, 70, 20})}),
                                    control({10, 80, 200, 30})})
        << QList<QRect>{{0, 0, 350, 120},
                        {10, 10, 250, 60},
                        {10, 20, 160, 20},
                        {170, 20, 70, 20},
                        {10, 80, 200, 30}}
        << 0;

    // A caption 60 wider than the frame: the frame and the window grow by 60, what it
    // holds stays.
    QTest::newRow("a frame to its caption")
        << frame({0, 0, 300, 100},
                 {frame({10, 10, 200, 60}, {control({10, 20, 100, 20})}, {260, 0})})
        << QList<QRect>{{0, 0, 360, 100}, {10, 10, 260, 60}, {10, 20, 100, 20}} << 0;

    // A label that wraps needs 30 more height with 10 free below it: everything below it
    // moves down by 20, beside it or not, and so does the window's bottom.
    QTest::newRow("a wrapping label")
        << frame({0, 0, 300, 200}, {control({10, 10, 280, 40}, {0, 70}), control({10, 60, 100, 20}),
                                    control({150, 100, 100, 30})})
        << QList<QRect>{{0, 0, 300, 220}, {10, 10, 280, 70}, {10, 80, 100, 20}, {150, 120, 100, 30}}
        << 0;

    // A heading 30 wider with 11 free before its value: it takes 5 of them and keeps the
    // spacing of 6; the value moves right by the other 25, and so does the window's edge.
    QTest::newRow("a neighbour kept at the spacing")
        << frame({0, 0, 200, 40}, {control({10, 10, 60, 20}, {90, 20}), control({81, 10, 100, 20})})
        << QList<QRect>{{0, 0, 225, 40}, {10, 10, 90, 20}, {106, 10, 100, 20}} << 6;

    // Drawn closer than the spacing, 3 apart: they stay 3 apart, the value moving by all 30.
    QTest::newRow("a neighbour drawn closer than the spacing")
        << frame({0, 0, 200, 40}, {control({10, 10, 60, 20}, {90, 20}), control({73, 10, 100, 20})})
        << QList<QRect>{{0, 0, 230, 40}, {10, 10, 90, 20}, {103, 10, 100, 20}} << 6;

    // A label that wraps, 15 taller with 20 free below: it takes 14 and keeps the spacing
    // of 6; what lies below moves down by 1, and so does the window's bottom.
    QTest::newRow("the spacing below")
        << frame({0, 0, 300, 100},
                 {control({10, 10, 200, 20}, {0, 35}), control({10, 50, 200, 30})})
        << QList<QRect>{{0, 0, 300, 101}, {10, 10, 200, 35}, {10, 51, 200, 30}} << 6;

    // Each page is laid out alone; the tab control grows with the widest and the tallest
    // of them, 50 and 20, and the window with it.
    QTest::newRow("tab pages")
        << frame({0, 0, 300, 200},
                 {tabs({0, 0, 300, 200},
                       {frame({2, 30, 296, 168}, {control({10, 10, 100, 20}, {150, 20})}),
                        frame({2, 30, 296, 168}, {control({10, 10, 100, 20}, {0, 40})})})})
        << QList<QRect>{{0, 0, 350, 220},  {0, 0, 350, 220},  {2, 30, 346, 168},
                        {10, 10, 150, 20}, {2, 30, 296, 188}, {10, 10, 100, 40}}
        << 0;
}

void TestGrowToTexts::controlsGrowToTheirTexts()
{
    QFETCH(DrawnControl, window);
    QFETCH(QList<QRect>, grown);
    QFETCH(int, spacing);
    QCOMPARE(placesOf(grownToTexts(window, spacing)), grown);
}

QTEST_GUILESS_MAIN(TestGrowToTexts)
#include "tst_growtotexts.moc"
