#include "reading/Content.h"
#include "system/Translations.h"
#include "tests/support/OpenWindows.h"
#include "tests/support/ShownTexts.h"
#include "tests/support/WindowCleanup.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QStyleOption>
#include <QtTest>

// At the logical DPI this copy runs at (the build runs it at 96, 120 and 144, with Qt's
// scaling off), and in the language it runs in (the build runs it in each translation and
// the pseudo-translation too), every text of every window fits its control and none is
// drawn over another: the layout grows with the fonts and with the texts.
class TestTextFits : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void textsFitAndDoNotOverlap_data();
    void textsFitAndDoNotOverlap();
    void offerInFrontCoversTheOneBehind_data();
    void offerInFrontCoversTheOneBehind();
};

namespace {

// The two offer labels stand on one spot by design; only the one in front is seen.
bool standOnOneSpot(const QWidget *a, const QWidget *b)
{
    const QStringList offers{QStringLiteral("lblCobrand"), QStringLiteral("lblFullBrand")};
    return a->parentWidget() == b->parentWidget() && offers.contains(a->objectName())
           && offers.contains(b->objectName());
}

QSize textSize(const QWidget *widget, const QString &text)
{
    return widget->fontMetrics().size(Qt::TextShowMnemonic, text);
}

// Where a control draws its text, in its own coordinates, and the room it has for it.
struct TextPlace {
    QRect text;
    QRect room;
};

TextPlace labelPlace(const QLabel *label)
{
    const QRect room = label->contentsRect();
    const QSize size = label->wordWrap()
                           ? QSize(room.width(), label->heightForWidth(label->width())
                                                     - (label->height() - room.height()))
                           : textSize(label, label->text());
    return {QStyle::alignedRect(label->layoutDirection(), label->alignment(), size, room), room};
}

template<typename Option, typename Control>
Option optionOf(const Control *control)
{
    Option option;
    option.initFrom(control);
    return option;
}

TextPlace placeOf(const QWidget *widget, const QString &text)
{
    const QStyle *style = widget->style();
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return labelPlace(label);
    const QSize size = textSize(widget, text);
    auto within = [&size](const QRect &room) {
        return TextPlace{QRect(room.topLeft(), size), room};
    };
    if (const auto *button = qobject_cast<const QPushButton *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        return within(style->subElementRect(QStyle::SE_PushButtonContents, &option, button));
    }
    if (const auto *check = qobject_cast<const QCheckBox *>(widget)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        return within(style->subElementRect(QStyle::SE_CheckBoxContents, &option, check));
    }
    if (const auto *list = qobject_cast<const QComboBox *>(widget)) {
        QStyleOptionComboBox option;
        option.initFrom(list);
        option.editable = list->isEditable();
        int widest = 0;
        for (int i = 0; i < list->count(); ++i)
            widest = qMax(widest, list->fontMetrics().horizontalAdvance(list->itemText(i)));
        const QRect room = style->subControlRect(QStyle::CC_ComboBox, &option,
                                                 QStyle::SC_ComboBoxEditField, list);
        return {QRect(room.topLeft(), QSize(widest, size.height())), room};
    }
    if (const auto *field = qobject_cast<const QLineEdit *>(widget)) {
        QStyleOptionFrame option;
        option.initFrom(field);
        option.lineWidth = style->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, field);
        const QRect room = style->subElementRect(QStyle::SE_LineEditContents, &option, field);
        return {QRect(room.topLeft(), QSize(qMin(size.width(), room.width()), size.height())),
                room};
    }
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget)) {
        QStyleOptionGroupBox option;
        option.initFrom(frame);
        option.text = frame->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        option.textAlignment = frame->alignment();
        option.lineWidth = 1;
        const QRect title = style->subControlRect(QStyle::CC_GroupBox, &option,
                                                  QStyle::SC_GroupBoxLabel, frame);
        return {QRect(title.topLeft(), size),
                frame->rect().intersected(title.adjusted(0, 0, 1, 0))};
    }
    if (const auto *tabs = qobject_cast<const QTabBar *>(widget)) {
        QRect all;
        for (int i = 0; i < tabs->count(); ++i)
            all |= tabs->tabRect(i);
        return {all, tabs->rect()};
    }
    return {widget->rect(), widget->rect()}; // a pane scrolls its text
}

struct Placed {
    const QWidget *widget;
    QString name;
    QRect text; // in window coordinates, as far as it is seen
};

} // namespace

void TestTextFits::initTestCase()
{
    installTranslations(QLocale::system().uiLanguages()); // as the program starts
    qInfo("language %s", qPrintable(QLocale().name()));
    // A language asked for is spoken, the pseudo-translation's too.
    if (!qEnvironmentVariableIsEmpty("LANGUAGE"))
        QVERIFY(!inWrittenLanguage());
    // The build sets the DPI through the environment; make sure it took.
    const int dpi = qEnvironmentVariableIntValue("QT_FONT_DPI");
    if (dpi > 0)
        QCOMPARE(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchY()), dpi);
    qInfo("logical DPI %g", QGuiApplication::primaryScreen()->logicalDotsPerInchY());
}

void TestTextFits::cleanup()
{
    Kit::discardWindows();
    Kit::verifyNoWindowsLeft();
}

void TestTextFits::textsFitAndDoNotOverlap_data()
{
    QTest::addColumn<QString>("window");
    for (const char *window : Kit::kEveryWindow) {
        if (qstrcmp(window, "message box") != 0) // Qt lays message boxes out itself
            QTest::newRow(window) << QString::fromLatin1(window);
    }
}

void TestTextFits::textsFitAndDoNotOverlap()
{
    QFETCH(QString, window);

    QStringList faults;
    // Every sign's reading, as the value labels take the size of their values; and
    // each of the farewell window's appeals, one of which it draws at random.
    const int variants = window.startsWith(QLatin1String("reading")) ? 12
                         : window == QLatin1String("farewell")       ? 4
                                                                     : 1;
    for (int variant = 0; variant < variants; ++variant) {
        Kit::withWindow(
            window,
            [&](QWidget *shown) {
                if (window == QLatin1String("farewell")) {
                    Kit::child<QLabel>(shown, "Label2")
                        ->setText(
                            contentText(QStringLiteral("ui/farewell-appeal-%1").arg(variant)));
                }
                QList<Placed> placed;
                for (const Kit::ShownText &text : Kit::shownTexts(shown)) {
                    const TextPlace place = placeOf(text.widget, text.text);
                    const QString name = Kit::nameOf(text.widget, text.text);
                    if (!place.room.contains(place.text))
                        faults << QStringLiteral("%1 needs %2x%3, has %4x%5")
                                      .arg(name)
                                      .arg(place.text.width())
                                      .arg(place.text.height())
                                      .arg(place.room.width())
                                      .arg(place.room.height());
                    const QRect seen =
                        place.text.intersected(place.room).intersected(text.widget->rect());
                    placed.append({text.widget, name,
                                   QRect(text.widget->mapTo(shown, seen.topLeft()), seen.size())});
                }
                for (qsizetype i = 0; i < placed.size(); ++i) {
                    for (qsizetype j = i + 1; j < placed.size(); ++j) {
                        const Placed &a = placed.at(i);
                        const Placed &b = placed.at(j);
                        if (a.widget != b.widget && a.text.intersects(b.text)
                            && !standOnOneSpot(a.widget, b.widget))
                            faults << a.name + QStringLiteral(" overlaps ") + b.name;
                    }
                }
            },
            variant + 1, 10); // the tenth of each month: one sign after another
    }
    faults.removeDuplicates();
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
}

void TestTextFits::offerInFrontCoversTheOneBehind_data()
{
    QTest::addColumn<QString>("window");
    QTest::newRow("input") << QStringLiteral("input");
    QTest::newRow("reading") << QStringLiteral("reading tab 1");
}

// Each offer grows with its text; the one behind must never show below the one in front.
void TestTextFits::offerInFrontCoversTheOneBehind()
{
    QFETCH(QString, window);
    Kit::withWindow(window, [](QWidget *shown) {
        auto *coBranding = Kit::child<QLabel>(shown, "lblCobrand");
        auto *fullBranding = Kit::child<QLabel>(shown, "lblFullBrand");
        QVERIFY(coBranding && fullBranding);
        const QObjectList &stack = coBranding->parentWidget()->children(); // last on top
        const bool coBrandingInFront = stack.indexOf(coBranding) > stack.indexOf(fullBranding);
        const QLabel *front = coBrandingInFront ? coBranding : fullBranding;
        const QLabel *behind = coBrandingInFront ? fullBranding : coBranding;
        QVERIFY2(front->geometry().contains(behind->geometry()),
                 qPrintable(QStringLiteral("%1 %2,%3 %4x%5 shows behind %6 %7,%8 %9x%10")
                                .arg(behind->objectName())
                                .arg(behind->x())
                                .arg(behind->y())
                                .arg(behind->width())
                                .arg(behind->height())
                                .arg(front->objectName())
                                .arg(front->x())
                                .arg(front->y())
                                .arg(front->width())
                                .arg(front->height())));
    });
}

QTEST_MAIN(TestTextFits)
#include "tst_textfits.moc"
