#include "links/LinkTarget.h"
#include "tests/support/OpenWindows.h"
#include "tests/support/OpenedPages.h"
#include "tests/support/WindowCleanup.h"

#include <QtTest>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Qt::Key)

namespace {

// Shows the window as the user meets it; "input, full-branding offer" is the input window
// with that offer brought to the front, as the start-up may bring it.
void withShown(const QString &window, const std::function<void(QWidget *)> &check)
{
    const bool fullBranding = window == u"input, full-branding offer"_s;
    if (fullBranding)
        Kit::inputWindow()->bringOfferToFront(Offer::FullBranding);
    Kit::withWindow(fullBranding ? u"input"_s : window, check);
}

// The name of the control that has the keyboard focus, once Tab has been pressed.
QString tabbedTo()
{
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

} // namespace

// Every window by keyboard: Tab goes round the window's own controls in their order, then
// its links; a link opens by Enter or Space as by a click.
class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void tabGoesRoundControlsThenLinks_data();
    void tabGoesRoundControlsThenLinks();
    void linkOpensByKey_data();
    void linkOpensByKey();
};

void TestKeyboard::cleanup()
{
    Kit::discardWindows();
    Kit::verifyNoWindowsLeft();
}

void TestKeyboard::tabGoesRoundControlsThenLinks_data()
{
    QTest::addColumn<QString>("first");     // where the focus is as the window opens
    QTest::addColumn<QStringList>("stops"); // then each Tab, back round to the first

    // Of the two offers on one spot, only the one in front is a stop.
    QTest::newRow("input")
        << u"txtName"_s
        << QStringList{u"cboMonth"_s, u"cboDate"_s,    u"cboYear"_s, u"cmdCalculate"_s,
                       u"Label14"_s,  u"lblCobrand"_s, u"txtName"_s};
    QTest::newRow("input, full-branding offer")
        << u"txtName"_s
        << QStringList{u"cboMonth"_s, u"cboDate"_s,      u"cboYear"_s, u"cmdCalculate"_s,
                       u"Label14"_s,  u"lblFullBrand"_s, u"txtName"_s};
    QTest::newRow("reading tab 1")
        << u"qt_tabwidget_tabbar"_s << QStringList{u"lblRP"_s,          u"lblElement"_s,
                                                   u"lblLN"_s,          u"lblLD"_s,
                                                   u"lblComp"_s,        u"lblBS"_s,
                                                   u"lblYourSunSign"_s, u"txtPT"_s,
                                                   u"txtNT"_s,          u"cmdExit"_s,
                                                   u"cmdBack"_s,        u"Label14"_s,
                                                   u"lblFullBrand"_s,   u"qt_tabwidget_tabbar"_s};
    QTest::newRow("About") << u"cmdOK"_s
                           << QStringList{u"lblHomePage"_s, u"lblCoBrand"_s, u"cmdOK"_s};
    QTest::newRow("farewell")
        << u"cmdClose"_s
        << QStringList{u"Check1"_s,      u"Picture1"_s,       u"txtName"_s,       u"cmdSubmit"_s,
                       u"txtEmail"_s,    u"txtFriendEmail"_s, u"txtFriendName"_s, u"txtMessage"_s,
                       u"lblGoToHome"_s, u"cmdClose"_s};
}

void TestKeyboard::tabGoesRoundControlsThenLinks()
{
    QFETCH(QString, first);
    QFETCH(QStringList, stops);
    withShown(QString::fromLatin1(QTest::currentDataTag()), [&](QWidget *window) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window));
        QCOMPARE(QApplication::focusWidget()->objectName(), first);
        QStringList visited;
        for (qsizetype stop = 0; stop < stops.size(); ++stop)
            visited << tabbedTo();
        QCOMPARE(visited, stops);
    });
}

void TestKeyboard::linkOpensByKey_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("link");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<QString>("address");

    const struct {
        const char *window;
        const char *link;
        LinkTarget target;
    } links[] = {
        {"input", "Label14", LinkTarget::HomePage},
        {"input", "lblCobrand", LinkTarget::CoBranding},
        {"input, full-branding offer", "lblFullBrand", LinkTarget::FullBranding},
        {"reading tab 1", "Label14", LinkTarget::HomePage},
        {"reading tab 1", "lblFullBrand", LinkTarget::FullBranding},
        {"About", "lblHomePage", LinkTarget::HomePage},
        {"About", "lblCoBrand", LinkTarget::FullBranding},
        {"farewell", "lblGoToHome", LinkTarget::ProductRange},
    };
    const struct {
        const char *name;
        Qt::Key key;
    } keys[] = {{"Enter", Qt::Key_Return},
                {"keypad Enter", Qt::Key_Enter},
                {"Space", Qt::Key_Space}};
    for (const auto &link : links) {
        for (const auto &key : keys) {
            QTest::addRow("%s %s %s", link.window, link.link, key.name)
                << QString::fromLatin1(link.window) << QString::fromLatin1(link.link) << key.key
                << linkAddress(link.target);
        }
    }
}

void TestKeyboard::linkOpensByKey()
{
    QFETCH(QString, window);
    QFETCH(QString, link);
    QFETCH(Qt::Key, key);
    QFETCH(QString, address);
    withShown(window, [&](QWidget *shown) {
        shown->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(shown));
        // Reached as a user reaches it: by Tab, round the window at most once.
        QString at = QApplication::focusWidget()->objectName();
        for (int presses = 0; at != link && presses < 20; ++presses)
            at = tabbedTo();
        QCOMPARE(at, link);
        OpenedPages pages;
        QTest::keyClick(QApplication::focusWidget(), key);
        QCOMPARE(pages.addresses(), QStringList{address});
        QVERIFY(shown->isVisible()); // the key opened the page and did nothing else
    });
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
