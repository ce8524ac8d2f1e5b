#include "tests/support/OpenWindows.h"
#include "tests/support/WindowCleanup.h"

#include <QFrame>
#include <QScreen>
#include <QtTest>
#include <cmath>

// What the reading window's pages really put on the screen, in device pixels, at the
// scale this copy runs at (the build runs it on a virtual X display at 100, 125 and
// 150 %): every frame,
// picture slot and pane shows its four border lines, nothing covers a border, and no
// picture leaves a gap of the panel's colour inside its slot.
class TestDrawing : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void framesAreWholeAndPicturesFillTheirSlots_data();
    void framesAreWholeAndPicturesFillTheirSlots();
};

namespace {

const QColor kPanel(0, 105, 136);

// A widget's place in the window's device pixels, shrunk to the pixels it covers whole.
QRect devicePixels(const QWidget *widget, const QWidget *window, qreal ratio)
{
    const QRectF logical(widget->mapTo(window, QPoint(0, 0)), widget->size());
    const QRectF device(logical.topLeft() * ratio, logical.size() * ratio);
    const QPoint topLeft(int(std::ceil(device.left())), int(std::ceil(device.top())));
    const QPoint end(int(std::floor(device.right())), int(std::floor(device.bottom())));
    return QRect(topLeft, end - QPoint(1, 1));
}

// Whether one of the pixel rows (or columns) `first` to `last`, each `length` long and
// read by `pixel`, is a line drawn across: along its middle, 90 % of it one colour that
// is not the panel's. The ends are left out, where the lines of the other sides meet.
bool hasLine(int first, int last, int length, const std::function<QRgb(int, int)> &pixel)
{
    const int from = length / 10;
    const int to = length - length / 10;
    for (int line = first; line <= last; ++line) {
        QHash<QRgb, int> counts;
        for (int along = from; along < to; ++along)
            ++counts[pixel(line, along)];
        for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
            if (QColor(it.key()) != kPanel && it.value() * 10 >= (to - from) * 9)
                return true;
        }
    }
    return false;
}

// The sides of `box` (device pixels within `image`) without a border line among their
// `thickness` + 1 outermost rows or columns: "top", "bottom", "left", "right".
QStringList missingSides(const QImage &image, const QRect &box, int thickness)
{
    auto at = [&image](int x, int y) { return image.pixel(x, y); };
    QStringList missing;
    const int w = box.width(), h = box.height();
    if (!hasLine(box.top(), box.top() + thickness, w,
                 [&](int y, int i) { return at(box.left() + i, y); }))
        missing << QStringLiteral("top");
    if (!hasLine(box.bottom() - thickness, box.bottom(), w,
                 [&](int y, int i) { return at(box.left() + i, y); }))
        missing << QStringLiteral("bottom");
    if (!hasLine(box.left(), box.left() + thickness, h,
                 [&](int x, int i) { return at(x, box.top() + i); }))
        missing << QStringLiteral("left");
    if (!hasLine(box.right() - thickness, box.right(), h,
                 [&](int x, int i) { return at(x, box.top() + i); }))
        missing << QStringLiteral("right");
    return missing;
}

// Pixels of the panel's colour inside a picture slot.
int panelPixelsInside(const QImage &image, const QRect &slot)
{
    int count = 0;
    for (int y = slot.top(); y <= slot.bottom(); ++y) {
        for (int x = slot.left(); x <= slot.right(); ++x)
            count += QColor(image.pixel(x, y)) == kPanel;
    }
    return count;
}

} // namespace

void TestDrawing::cleanup()
{
    Kit::discardWindows();
    Kit::verifyNoWindowsLeft();
}

void TestDrawing::framesAreWholeAndPicturesFillTheirSlots_data()
{
    QTest::addColumn<QString>("window");
    for (const char *tab : {"reading tab 1", "reading tab 2", "reading tab 3"})
        QTest::newRow(tab) << QString::fromLatin1(tab);
}

void TestDrawing::framesAreWholeAndPicturesFillTheirSlots()
{
    QFETCH(QString, window);

    QStringList faults;
    int frames = 0;
    Kit::withWindow(window, [&](QWidget *shown) {
        shown->repaint();
        // What the window put on the screen, not a fresh rendering of it.
        const QImage image = shown->screen()->grabWindow(shown->winId()).toImage();
        const qreal ratio = shown->devicePixelRatioF();
        QCOMPARE(image.size(), (QSizeF(shown->size()) * ratio).toSize());
        // A line one logical pixel wide lies within this many device pixels of the edge.
        const int thickness = int(std::ceil(ratio));
        for (QFrame *frame : shown->findChildren<QFrame *>()) {
            // The program's own frames: panels, picture slots and panes.
            if (!frame->isVisibleTo(shown) || frame->frameWidth() == 0
                || frame->objectName().isEmpty())
                continue;
            ++frames;
            const QRect box = devicePixels(frame, shown, ratio);
            const QStringList missing = missingSides(image, box, thickness);
            if (!missing.isEmpty())
                faults << frame->objectName() + QStringLiteral(" lacks its ")
                              + missing.join(QLatin1Char(','));
            if (frame->objectName().startsWith(QLatin1String("pic"))) {
                const int gap = panelPixelsInside(image, box);
                if (gap > 0)
                    faults << frame->objectName()
                                  + QStringLiteral(" shows %1 pixels of the panel").arg(gap);
            }
        }
    });
    QVERIFY(frames >= 4);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestDrawing)
#include "tst_drawing.moc"
