#include "tests/support/OpenWindows.h"
#include "tests/support/ShownTexts.h"
#include "tests/support/WindowCleanup.h"

#include <QApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <QtTest>

// Every text of every window reads well against what is behind it, in a light and in a
// dark desktop theme: where the program chooses a background it chooses the text
// colour too, and the other way round.
class TestReadable : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void textsStandOutFromTheirBackground_data();
    void textsStandOutFromTheirBackground();

private:
    QPalette m_systemPalette;
    QString m_systemStyle;
};

namespace {

// A style as some desktops have it: frame captions in the colour of the fields' text.
class CaptionsInTextColour : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex *option,
                            QPainter *painter, const QWidget *widget) const override
    {
        if (const auto *frame = qstyleoption_cast<const QStyleOptionGroupBox *>(option)) {
            QStyleOptionGroupBox inText(*frame);
            inText.palette.setColor(QPalette::WindowText, frame->palette.color(QPalette::Text));
            inText.textColor = frame->palette.color(QPalette::Text);
            QProxyStyle::drawComplexControl(control, &inText, painter, widget);
            return;
        }
        QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
};

QStyle *createStyle(const QString &name)
{
    if (name == QLatin1String("captions in text colour"))
        return new CaptionsInTextColour(QStyleFactory::create(QStringLiteral("Fusion")));
    return QStyleFactory::create(name);
}

// "Label2 #eeeeee on #ffffff: 1.1" for each text below the WCAG 2 minimum: 4.5:1,
// or 3:1 for large text.
QStringList unreadableTexts(QWidget *window)
{
    QStringList unreadable;
    for (const Kit::ShownText &shown : Kit::shownTexts(window)) {
        const double ratio = Kit::contrastRatio(shown.color, shown.background);
        const double needed = Kit::isLargeText(shown.widget->font()) ? 3.0 : 4.5;
        if (ratio < needed) {
            unreadable << QStringLiteral("%1 %2 on %3: %4")
                              .arg(Kit::nameOf(shown.widget, shown.text), shown.color.name(),
                                   shown.background.name())
                              .arg(ratio, 0, 'f', 2);
        }
    }
    return unreadable;
}

} // namespace

void TestReadable::initTestCase()
{
    m_systemPalette = QApplication::palette();
    m_systemStyle = QApplication::style()->name();
}

void TestReadable::cleanup()
{
    QApplication::setStyle(QStyleFactory::create(m_systemStyle));
    QApplication::setPalette(m_systemPalette);
    Kit::discardWindows();
    Kit::verifyNoWindowsLeft();
}

void TestReadable::textsStandOutFromTheirBackground_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("dark");
    QTest::addColumn<QString>("style");
    // Styles differ in the colour role they draw frame captions in.
    for (const char *style : {"Fusion", "Windows", "captions in text colour"}) {
        for (const char *window : Kit::kEveryWindow) {
            QTest::addRow("%s, default palette, %s", window, style)
                << QString::fromLatin1(window) << false << style;
            QTest::addRow("%s, dark palette, %s", window, style)
                << QString::fromLatin1(window) << true << style;
        }
    }
}

void TestReadable::textsStandOutFromTheirBackground()
{
    QFETCH(QString, window);
    QFETCH(bool, dark);
    QFETCH(QString, style);

    QApplication::setStyle(createStyle(style));
    if (dark)
        QApplication::setPalette(Kit::darkPalette());
    QStringList unreadable;
    int texts = 0;
    Kit::withWindow(window, [&](QWidget *shown) {
        texts = int(Kit::shownTexts(shown).size());
        unreadable = unreadableTexts(shown);
    });
    QVERIFY2(texts >= 2, "the walk finds the window's texts");
    QVERIFY2(unreadable.isEmpty(), qPrintable(unreadable.join(QStringLiteral("; "))));
}

QTEST_MAIN(TestReadable)
#include "tst_readable.moc"
