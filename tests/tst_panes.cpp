#include "forms/look/Looks.h"
#include "forms/frmDisplay/PaneClipboard.h"
#include "forms/widgets/ReadOnlyPane.h"
#include "forms/frmDisplay/frmDisplay.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/WindowCleanup.h"

#include <QClipboard>
#include <QMenu>
#include <QScrollBar>
#include <QtTest>

// The read-only paragraph panes of the reading window, and what they do to the
// clipboard: text copied from a pane is taken back at the next pane event; text
// from anywhere else is left alone.
class TestPanes : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void paneIsReadOnlyParagraph_data();
    void paneIsReadOnlyParagraph();
    void editingKeyChangesNothing_data();
    void editingKeyChangesNothing();
    void caretAndSelectionWork();
    void clickIsPressAndReleaseOverThePane_data();
    void clickIsPressAndReleaseOverThePane();

    void paneEventAndClipboard_data();
    void paneEventAndClipboard();
    void contextMenuCopyIsTakenBackToo();
    void copyWithNothingSelectedClaimsNothing();
    void replacedPaneCopyIsNotTakenBackLater();
    void everyPaneOfTheWindowTakesBackAnyPanesCopy_data();
    void everyPaneOfTheWindowTakesBackAnyPanesCopy();
    void newReadingAndClipboard_data();
    void newReadingAndClipboard();

private:
    static QClipboard *clipboard() { return QGuiApplication::clipboard(); }

    PaneClipboard m_rule; // the panes' clipboard rule, as a reading window has it
};

namespace {

const QString kParagraph = QStringLiteral("Alpha beta gamma delta");
const QString kElsewhere = QStringLiteral("copied in another program");

// The reading window's panes, page by page, with the name a screen reader knows each by:
// its heading, unless two panes share one.
const struct {
    const char *name;
    const char *heading;
} kWindowPanes[] = {
    {"txtPT", "Positive Traits"},
    {"txtNT", "Negative Traits"},
    {"txtAboutTC", "More About The Tarot Card"},
    {"txtAboutTColor", "More About The Associated Color"},
    {"txtRTCAbout", "More About The Ruling Planet's Tarot Card"},
    {"txtRCAbout", "More About The Ruling Planet's Color"},
};

enum class PaneEvent { TextChange, MouseDown, MouseMove, MouseUp, Click };

void sendMouse(ReadOnlyPane *pane, QEvent::Type type, Qt::MouseButton button, QPoint at = {12, 8})
{
    QWidget *area = pane->viewport();
    const Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button)
                                                                   : Qt::NoButton;
    QMouseEvent event(type, QPointF(at), area->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QApplication::sendEvent(area, &event);
}

// Selects the first word with Shift and the arrow keys and copies it with the copy keys.
void copyFirstWord(ReadOnlyPane *pane)
{
    QTest::keyClick(pane, Qt::Key_Home, Qt::ControlModifier);
    for (int letter = 0; letter < kParagraph.indexOf(QLatin1Char(' ')); ++letter)
        QTest::keyClick(pane, Qt::Key_Right, Qt::ShiftModifier);
    QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier);
}

void raise(ReadOnlyPane *pane, PaneEvent event)
{
    switch (event) {
    case PaneEvent::TextChange:
        pane->setPlainText(QStringLiteral("Another paragraph"));
        break;
    case PaneEvent::MouseDown:
        sendMouse(pane, QEvent::MouseButtonPress, Qt::LeftButton);
        break;
    case PaneEvent::MouseMove:
        sendMouse(pane, QEvent::MouseMove, Qt::NoButton);
        break;
    case PaneEvent::MouseUp:
        sendMouse(pane, QEvent::MouseButtonRelease, Qt::LeftButton);
        break;
    case PaneEvent::Click:
        emit pane->clicked();
        break;
    }
}

} // namespace

void TestPanes::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false); // as the program runs
}

void TestPanes::init()
{
    clipboard()->clear();
    m_rule = PaneClipboard(); // forget what an earlier test copied
}

void TestPanes::cleanup()
{
    Kit::discardWindows();
    Kit::verifyNoWindowsLeft();
}

void TestPanes::paneIsReadOnlyParagraph_data()
{
    QTest::addColumn<QString>("heading");
    for (const auto &pane : kWindowPanes)
        QTest::newRow(pane.name) << QString::fromLatin1(pane.heading);
}

void TestPanes::paneIsReadOnlyParagraph()
{
    QFETCH(QString, heading);

    auto *pane = Kit::child<ReadOnlyPane>(Kit::readingWindow(), QTest::currentDataTag());
    QVERIFY(pane);
    QVERIFY(pane->isReadOnly());
    QCOMPARE(pane->textInteractionFlags(),
             Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    QCOMPARE(pane->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(pane->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(pane->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(pane->focusPolicy(), Qt::StrongFocus); // in the tab order
    QVERIFY(pane->tabChangesFocus());
    QVERIFY(pane->viewport()->hasMouseTracking());
    QCOMPARE(pane->palette().color(QPalette::Base), Colors::kPanel);
    QCOMPARE(pane->palette().color(QPalette::Text), QColor(Qt::white)); // readable on the teal
    QCOMPARE(pane->font().pointSizeF(), 8.25);
    QVERIFY(!pane->font().bold());
    QCOMPARE(pane->accessibleName(), heading);
    QVERIFY(!pane->toPlainText().isEmpty()); // a placeholder until a reading replaces it
}

void TestPanes::editingKeyChangesNothing_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    QTest::newRow("typing a letter") << int(Qt::Key_X) << int(Qt::NoModifier);
    QTest::newRow("typing a space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Delete") << int(Qt::Key_Delete) << int(Qt::NoModifier);
    QTest::newRow("Backspace") << int(Qt::Key_Backspace) << int(Qt::NoModifier);
    QTest::newRow("cut with Ctrl+X") << int(Qt::Key_X) << int(Qt::ControlModifier);
    QTest::newRow("cut with Shift+Delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier);
    QTest::newRow("paste with Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
    QTest::newRow("paste with Shift+Insert") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    QTest::newRow("undo with Ctrl+Z") << int(Qt::Key_Z) << int(Qt::ControlModifier);
}

void TestPanes::editingKeyChangesNothing()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    ReadOnlyPane pane;
    pane.setPlainText(kParagraph);
    clipboard()->setText(kElsewhere); // what a paste would bring in
    for (bool withSelection : {false, true}) {
        QTextCursor cursor = pane.textCursor();
        cursor.setPosition(6);
        if (withSelection)
            cursor.setPosition(10, QTextCursor::KeepAnchor);
        pane.setTextCursor(cursor);
        QTest::keyClick(&pane, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QCOMPARE(pane.toPlainText(), kParagraph);
    }
    QCOMPARE(clipboard()->text(), kElsewhere); // a cut would have replaced it
}

void TestPanes::caretAndSelectionWork()
{
    ReadOnlyPane pane;
    pane.setPlainText(kParagraph);
    QTest::keyClick(&pane, Qt::Key_Home, Qt::ControlModifier);
    QTest::keyClick(&pane, Qt::Key_Right);
    QCOMPARE(pane.textCursor().position(), 1);
    QTest::keyClick(&pane, Qt::Key_End, Qt::ShiftModifier);
    QCOMPARE(pane.textCursor().selectedText(), kParagraph.mid(1));
    pane.setPlainText(
        QString(2000, QLatin1Char('w')).replace(QStringLiteral("wwwww"), QStringLiteral("word ")));
    pane.resize(200, 60);
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));
    QVERIFY(pane.verticalScrollBar()->maximum() > 0);   // long text scrolls
    QCOMPARE(pane.horizontalScrollBar()->maximum(), 0); // and wraps
}

void TestPanes::clickIsPressAndReleaseOverThePane_data()
{
    QTest::addColumn<QPoint>("releasedAt");
    QTest::addColumn<int>("clicks");
    QTest::newRow("released over the pane") << QPoint(20, 10) << 1;
    QTest::newRow("released outside") << QPoint(-30, 10) << 0;
}

void TestPanes::clickIsPressAndReleaseOverThePane()
{
    QFETCH(QPoint, releasedAt);
    QFETCH(int, clicks);

    ReadOnlyPane pane;
    pane.resize(200, 60);
    QSignalSpy clicked(&pane, &ReadOnlyPane::clicked);
    QSignalSpy down(&pane, &ReadOnlyPane::mouseDown);
    QSignalSpy up(&pane, &ReadOnlyPane::mouseUp);
    sendMouse(&pane, QEvent::MouseButtonPress, Qt::LeftButton);
    sendMouse(&pane, QEvent::MouseButtonRelease, Qt::LeftButton, releasedAt);
    QCOMPARE(down.count(), 1);
    QCOMPARE(up.count(), 1);
    QCOMPARE(clicked.count(), clicks);
}

void TestPanes::paneEventAndClipboard_data()
{
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("copiedFromPane");

    const struct {
        const char *name;
        PaneEvent event;
    } events[] = {
        {"text change", PaneEvent::TextChange},
        {"mouse down", PaneEvent::MouseDown},
        {"mouse move", PaneEvent::MouseMove},
        {"mouse up", PaneEvent::MouseUp},
        {"click", PaneEvent::Click},
    };
    for (const auto &e : events) {
        QTest::addRow("%s takes back a pane's copy", e.name) << int(e.event) << true;
        QTest::addRow("%s leaves other text", e.name) << int(e.event) << false;
    }
}

void TestPanes::paneEventAndClipboard()
{
    QFETCH(int, event);
    QFETCH(bool, copiedFromPane);

    ReadOnlyPane pane;
    pane.resize(200, 60);
    m_rule.watch(&pane);
    pane.setPlainText(kParagraph);
    if (copiedFromPane) {
        copyFirstWord(&pane);
        QCOMPARE(clipboard()->text(), QStringLiteral("Alpha")); // the copy works
    } else {
        clipboard()->setText(kElsewhere);
    }
    raise(&pane, PaneEvent(event));
    QCOMPARE(clipboard()->text(), copiedFromPane ? QString() : kElsewhere);
}

void TestPanes::contextMenuCopyIsTakenBackToo()
{
    ReadOnlyPane pane;
    pane.resize(200, 60);
    m_rule.watch(&pane);
    pane.setPlainText(kParagraph);
    pane.selectAll();
    pane.show();
    QVERIFY(QTest::qWaitForWindowExposed(&pane));

    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(10, 10),
                              pane.mapToGlobal(QPoint(10, 10)));
    QApplication::sendEvent(pane.viewport(), &request);
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QVERIFY(menu);
    QAction *copy = menu->findChild<QAction *>(QStringLiteral("edit-copy"));
    QVERIFY(copy && copy->isEnabled());
    for (const QAction *action : menu->actions()) // nothing that would change the text
        QVERIFY(!action->objectName().contains(QLatin1String("paste"))
                && !action->objectName().contains(QLatin1String("cut")));
    copy->trigger();
    menu->close();
    QCOMPARE(clipboard()->text(), kParagraph);

    sendMouse(&pane, QEvent::MouseMove, Qt::NoButton);
    QVERIFY(clipboard()->text().isEmpty());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); // the menu
}

void TestPanes::copyWithNothingSelectedClaimsNothing()
{
    ReadOnlyPane pane;
    m_rule.watch(&pane);
    pane.setPlainText(kParagraph);
    clipboard()->setText(kElsewhere);
    QTest::keyClick(&pane, Qt::Key_C, Qt::ControlModifier);
    raise(&pane, PaneEvent::MouseMove);
    QCOMPARE(clipboard()->text(), kElsewhere);
}

void TestPanes::replacedPaneCopyIsNotTakenBackLater()
{
    ReadOnlyPane pane;
    m_rule.watch(&pane);
    pane.setPlainText(kParagraph);
    copyFirstWord(&pane);
    clipboard()->setText(kElsewhere); // the user copies something else
    raise(&pane, PaneEvent::MouseMove);
    QCOMPARE(clipboard()->text(), kElsewhere);
    clipboard()->setText(QStringLiteral("Alpha")); // later, the same word from elsewhere
    raise(&pane, PaneEvent::MouseMove);
    QCOMPARE(clipboard()->text(), QStringLiteral("Alpha"));
}

void TestPanes::everyPaneOfTheWindowTakesBackAnyPanesCopy_data()
{
    QTest::addColumn<QString>("other"); // the next pane; after the last, the first
    const size_t count = std::size(kWindowPanes);
    for (size_t i = 0; i < count; ++i)
        QTest::newRow(kWindowPanes[i].name)
            << QString::fromLatin1(kWindowPanes[(i + 1) % count].name);
}

void TestPanes::everyPaneOfTheWindowTakesBackAnyPanesCopy()
{
    QFETCH(QString, other);

    frmDisplay *window = Kit::readingWindow();
    auto *pane = Kit::child<ReadOnlyPane>(window, QTest::currentDataTag());
    pane->setPlainText(kParagraph);
    copyFirstWord(pane);
    QCOMPARE(clipboard()->text(), QStringLiteral("Alpha"));
    raise(Kit::child<ReadOnlyPane>(window, qPrintable(other)), PaneEvent::MouseMove);
    QVERIFY(clipboard()->text().isEmpty());
}

void TestPanes::newReadingAndClipboard_data()
{
    QTest::addColumn<bool>("copiedFromPane");
    QTest::newRow("a pane's copy is taken back") << true;
    QTest::newRow("other text is left") << false;
}

void TestPanes::newReadingAndClipboard()
{
    QFETCH(bool, copiedFromPane);

    Kit::askForReading(QStringLiteral("ADA"), 3, 21, 1990);
    if (copiedFromPane) {
        copyFirstWord(Kit::child<ReadOnlyPane>(Kit::readingWindow(), "txtPT"));
        QVERIFY(!clipboard()->text().isEmpty());
    } else {
        clipboard()->setText(kElsewhere);
    }
    const QString before = clipboard()->text();
    Kit::click(Kit::readingWindow(), "cmdBack");
    QCOMPARE(clipboard()->text(), before); // going back touches no pane
    Kit::askForReading(QStringLiteral("ADA"), 8, 1, 1990);
    QCOMPARE(clipboard()->text(), copiedFromPane ? QString() : kElsewhere);
}

QTEST_MAIN(TestPanes)
#include "tst_panes.moc"
