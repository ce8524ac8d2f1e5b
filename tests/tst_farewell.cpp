#include "tests/support/WindowCleanup.h"
#include "forms/look/Twips.h"
#include "forms/frmFarewell/FarewellFields.h"
#include "forms/frmFarewell/frmFarewell.h"
#include "forms/widgets/TextArea.h"
#include "forms/widgets/TextBox.h"
#include "links/Addresses.h"
#include "reading/Content.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/OpenedPages.h"
#include "tests/support/WindowCleanup.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QUrlQuery>
#include <QtTest>
#include <cmath>
#include <cstdio>
#include <optional>

using namespace Qt::StringLiterals;

namespace {

// Set in a child copy of this test: how that copy closes its farewell window.
constexpr char kChildCloseBy[] = "VELARUNE_FAREWELL_CLOSE_BY";
constexpr char kStillRunning[] = "still running";

const QString kSpaceMessage = QStringLiteral("Email Address Cannot Contain Space");

// The refer-a-friend field that the control is, if it is one.
std::optional<FormField> asField(QWidget *control)
{
    if (auto *line = qobject_cast<TextBox *>(control))
        return line;
    if (auto *box = qobject_cast<TextArea *>(control))
        return box;
    return std::nullopt;
}

// A control's caption, or a field's text as the form reads it.
QString shownText(QWidget *widget)
{
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        return label->text();
    if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (const auto *frame = qobject_cast<const QGroupBox *>(widget))
        return frame->title();
    const std::optional<FormField> field = asField(widget);
    return field ? fieldText(*field) : QString();
}

QString appeal(int number)
{
    return contentText(QStringLiteral("ui/farewell-appeal-%1").arg(number));
}

// The child copy: shows the farewell window as the exit flow does and closes it. The
// program must end inside that close; coming back means it did not.
int closeFarewellAsChild(const QByteArray &closeBy)
{
    static frmStartup program; // as the program has it: its end is the process's end
    frmFarewell *farewell = program.flow().loadFarewellWindow();
    farewell->show();
    QCoreApplication::processEvents();
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    if (closeBy == "closebox")
        farewell->close();
    else if (closeBy == "enter")
        QTest::keyClick(farewell->focusWidget(), Qt::Key_Return); // the Exit button's
    else
        farewell->findChild<QPushButton *>(QStringLiteral("cmdClose"))->click();
    std::fputs(kStillRunning, stdout);
    return 3;
}

} // namespace

// The farewell window: its layout, appeal, placeholders, e-mail key filter, the
// tick box, the links and the refer-a-friend form as the user works it.
class TestFarewell : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowIsFixedAndStaysOnTop();
    void opensCentredOnTheScreen();
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void messageFieldIsUnseenButReachable();
    void appealNumberFollowsTheQuarters_data();
    void appealNumberFollowsTheQuarters();
    void appealsAreEquallyLikely();
    void appealShownIsOneOfTheFour();
    void paragraphsFitTheirLabels_data();
    void paragraphsFitTheirLabels();
    void pitchShowsTwoParagraphs();
    void placeholdersFollowTheFocus_data();
    void placeholdersFollowTheFocus();
    void emailFieldsRefuseTypedSpaces_data();
    void emailFieldsRefuseTypedSpaces();
    void pastedSpaceIsKept();
    void check1NeverStaysTicked_data();
    void check1NeverStaysTicked();
    void goToHomeOpensProductRange_data();
    void goToHomeOpensProductRange();
    void submitSendsEachFieldInItsPlace();
    void submitFromTheForm_data();
    void submitFromTheForm();
    void failedSubmitLeavesFieldsAndFocus();
    void enterPressesTheFocusedButton();
    void closingEndsTheProgram_data();
    void closingEndsTheProgram();

private:
    template<typename Control = QWidget>
    Control *control(const char *name) const
    {
        return m_window->findChild<Control *>(QLatin1String(name));
    }
    // Writes the named field's text as the program does; false if there is no such field.
    [[nodiscard]] bool setField(const char *name, const QString &text) const
    {
        const std::optional<FormField> field = asField(control(name));
        if (field)
            setFieldText(*field, text);
        return field.has_value();
    }
    [[nodiscard]] bool showActive();

    OpenedPages m_pages;
    frmFarewell *m_window = nullptr;
};

void TestFarewell::init()
{
    m_pages.urls.clear();
    m_window = new frmFarewell;
}

void TestFarewell::cleanup()
{
    // Deleted, never closed: closing the farewell window ends the process.
    m_window->hide();
    delete m_window;
    m_window = nullptr;
    Kit::verifyNoWindowsLeft();
}

bool TestFarewell::showActive()
{
    m_window->show();
    m_window->activateWindow();
    return QTest::qWaitForWindowActive(m_window);
}

void TestFarewell::windowIsFixedAndStaysOnTop()
{
    // All of this holds before the window is first shown.
    QVERIFY(!m_window->isVisible());
    const Qt::WindowFlags flags = m_window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowStaysOnTopHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // It is only ever shown for the user, so every show activates it.
    QVERIFY(!m_window->testAttribute(Qt::WA_ShowWithoutActivating));
    QCOMPARE(m_window->minimumSize(), twipsSize(11115, 4725));
    QCOMPARE(m_window->maximumSize(), twipsSize(11115, 4725));
    QCOMPARE(m_window->windowTitle(), QStringLiteral("Velarune v1.0"));
    QCOMPARE(m_window->palette().color(QPalette::Window), QColor(Qt::white));
    QCOMPARE(m_window->windowIcon().isNull(),
             !QFile::exists(QStringLiteral(":/icons/velarune-32.png")));
    QCOMPARE(m_window->focusWidget(), control("cmdClose"));
}

void TestFarewell::opensCentredOnTheScreen()
{
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    // Placed before the window system adds its border, so allow for that border.
    const QPoint off = m_window->frameGeometry().center()
                       - m_window->screen()->availableGeometry().center();
    QVERIFY2(off.manhattanLength() <= 4,
             qPrintable(QStringLiteral("%1, %2").arg(off.x()).arg(off.y())));
}

void TestFarewell::controlsSitWhereDesigned_data()
{
    QTest::addColumn<QString>("container"); // empty: the window itself
    QTest::addColumn<QRect>("place");       // in twips
    QTest::addColumn<QString>("text");      // null: drawn or shaped at run time

    const struct {
        const char *name, *container;
        int left, top, width, height;
        QString text;
    } rows[] = {
        {"Label1", "", 1080, 240, 3195, 435, QStringLiteral("Velarune v1.0")},
        {"Picture1", "", 360, 120, 540, 540, QString()},
        {"Label2", "", 120, 840, 6975, 1095, QString()},
        {"Check1", "", 30, 2040, 7185, 555,
         contentText(QStringLiteral("ui/farewell-visit-checkbox"))},
        {"cmdClose", "", 6000, 2760, 1245, 375, QStringLiteral("E&xit")},
        {"Frame2", "", 120, 3240, 7065, 1455, QStringLiteral("Refer A Friend")},
        {"txtName", "Frame2", 85, 360, 3375, 285, QStringLiteral("Your Name")},
        {"txtEmail", "Frame2", 3600, 360, 3375, 285, QStringLiteral("Your Email Address")},
        {"txtFriendName", "Frame2", 85, 720, 3375, 285, QStringLiteral("Friend's Name")},
        {"txtFriendEmail", "Frame2", 3600, 720, 3375, 285,
         QStringLiteral("Friend's Email Address")},
        {"cmdSubmit", "Frame2", 1920, 1080, 3375, 285, QStringLiteral("Refer A Friend &Now")},
        {"txtMessage", "Frame2", 4800, 3600, 1815, 495, QStringLiteral("Your Message\r\n")},
        {"Frame6", "", 7320, 120, 3735, 4575, QStringLiteral("Download Quellmoor")},
        {"Label3", "Frame6", 120, 360, 3495, 3855, QString()},
        {"lblGoToHome", "Frame6", 75, 4250, 3585, 210,
         QStringLiteral("Click Here To Visit Quellmoor")},
    };
    for (const auto &row : rows) {
        QTest::newRow(row.name) << QString::fromLatin1(row.container)
                                << QRect(row.left, row.top, row.width, row.height) << row.text;
    }
}

void TestFarewell::controlsSitWhereDesigned()
{
    QFETCH(QString, container);
    QFETCH(QRect, place);
    QFETCH(QString, text);

    QWidget *widget = control(QTest::currentDataTag());
    QVERIFY(widget);
    const QWidget *parent = widget->parentWidget();
    QCOMPARE(parent == m_window ? QString() : parent->objectName(), container);
    QCOMPARE(widget->geometry(), twipsRect(place.x(), place.y(), place.width(), place.height()));
    if (!text.isNull())
        QCOMPARE(shownText(widget), text);
}

void TestFarewell::messageFieldIsUnseenButReachable()
{
    auto *message = control<QPlainTextEdit>("txtMessage");
    QVERIFY(message);
    QCOMPARE(message->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(!message->geometry().intersects(control("Frame2")->rect()));
    QVERIFY(showActive());
    QVERIFY(message->visibleRegion().isEmpty());
    QVERIFY(message->focusPolicy() & Qt::TabFocus);
}

void TestFarewell::appealNumberFollowsTheQuarters_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("number");
    QTest::newRow("zero") << 0.0 << 0;
    QTest::newRow("just below a quarter") << std::nextafter(0.25, 0.0) << 0;
    QTest::newRow("a quarter") << 0.25 << 1;
    QTest::newRow("just below a half") << std::nextafter(0.5, 0.0) << 1;
    QTest::newRow("a half") << 0.5 << 2;
    QTest::newRow("just below three quarters") << std::nextafter(0.75, 0.0) << 2;
    QTest::newRow("three quarters") << 0.75 << 3;
    QTest::newRow("just below one") << std::nextafter(1.0, 0.0) << 3;
}

void TestFarewell::appealNumberFollowsTheQuarters()
{
    QFETCH(double, r);
    QFETCH(int, number);
    QCOMPARE(farewellAppealNumber(r), number);
}

void TestFarewell::appealsAreEquallyLikely()
{
    constexpr int kDraws = 40000;
    int counts[4] = {};
    for (int i = 0; i < kDraws; ++i) {
        const int number = farewellAppealNumber((i + 0.5) / kDraws);
        QVERIFY(number >= 0 && number <= 3);
        ++counts[number];
    }
    for (int count : counts)
        QCOMPARE(count, kDraws / 4);
}

void TestFarewell::appealShownIsOneOfTheFour()
{
    const QString shown = shownText(control("Label2"));
    QVERIFY(!shown.isEmpty());
    QVERIFY(QStringList({appeal(0), appeal(1), appeal(2), appeal(3)}).contains(shown));
}

void TestFarewell::paragraphsFitTheirLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("text"); // null: the label's own text
    for (int number = 0; number < 4; ++number)
        QTest::addRow("appeal %d", number) << QStringLiteral("Label2") << appeal(number);
    QTest::newRow("pitch") << QStringLiteral("Label3") << QString();
}

void TestFarewell::paragraphsFitTheirLabels()
{
    QFETCH(QString, label);
    QFETCH(QString, text);
    auto *shown = m_window->findChild<QLabel *>(label);
    if (!text.isNull())
        shown->setText(text);
    QVERIFY(shown->wordWrap());
    QVERIFY2(shown->heightForWidth(shown->width()) <= shown->height(),
             qPrintable(QStringLiteral("needs %1 px").arg(shown->heightForWidth(shown->width()))));
}

void TestFarewell::pitchShowsTwoParagraphs()
{
    const QString pitch = contentText(QStringLiteral("ui/farewell-pitch"));
    const QStringList paragraphs = pitch.split(QRegularExpression(QStringLiteral(" {2,}")));
    QCOMPARE(paragraphs.size(), 2);
    QCOMPARE(shownText(control("Label3")), paragraphs.join(QLatin1Char('\n')));
}

void TestFarewell::placeholdersFollowTheFocus_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QString>("left");

    const struct {
        const char *tag, *field, *before, *focused, *left;
    } rows[] = {
        {"name untouched", "txtName", "Your Name", "", "Your Name"},
        {"name placeholder in spaces", "txtName", "  Your Name ", "", "Your Name"},
        {"name placeholder in other case", "txtName", "your name", "your name", "your name"},
        {"name only spaces", "txtName", "   ", "   ", "Your Name"},
        {"name a tab", "txtName", "\t", "\t", "\t"},
        {"name typed", "txtName", " Ann ", " Ann ", " Ann "},
        {"e-mail untouched", "txtEmail", "Your Email Address", "", "Your Email Address"},
        {"friend's name untouched", "txtFriendName", "Friend's Name", "", "Friend's Name"},
        {"friend e-mail untouched", "txtFriendEmail", "Friend's Email Address", "",
         "Friend's Email Address"},
        {"friend e-mail with another's placeholder", "txtFriendEmail", "Your Email Address",
         "Your Email Address", "Your Email Address"},
        {"message untouched keeps its line break", "txtMessage", "Your Message\r\n",
         "Your Message\r\n", "Your Message\r\n"},
        {"message placeholder alone", "txtMessage", "Your Message", "", "Your Message"},
        {"message emptied", "txtMessage", "", "", "Your Message"},
        {"message only a line break", "txtMessage", "\r\n", "\r\n", "\r\n"},
    };
    for (const auto &row : rows) {
        QTest::newRow(row.tag) << QString::fromLatin1(row.field) << QString::fromLatin1(row.before)
                               << QString::fromLatin1(row.focused) << QString::fromLatin1(row.left);
    }
}

void TestFarewell::placeholdersFollowTheFocus()
{
    QFETCH(QString, field);
    QFETCH(QString, before);
    QFETCH(QString, focused);
    QFETCH(QString, left);

    QVERIFY(showActive());
    QVERIFY(setField(qPrintable(field), before));
    QWidget *edit = control(qPrintable(field));
    edit->setFocus(Qt::TabFocusReason);
    QCOMPARE(QApplication::focusWidget(), edit);
    QCOMPARE(shownText(edit), focused);
    control("cmdClose")->setFocus(Qt::TabFocusReason);
    QCOMPARE(shownText(edit), left);
}

void TestFarewell::emailFieldsRefuseTypedSpaces_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<int>("messages");

    const struct {
        const char *tag, *field, *typed, *kept;
        int messages;
    } rows[] = {
        {"sender e-mail", "txtEmail", "ann reed@mail.example", "annreed@mail.example", 1},
        {"friend e-mail", "txtFriendEmail", "bo @mail. example", "bo@mail.example", 2},
        {"a lone space", "txtEmail", " ", "", 1},
        {"no space", "txtFriendEmail", "bo@mail.example", "bo@mail.example", 0},
        {"name takes spaces", "txtName", "Ann Reed", "Ann Reed", 0},
        {"friend's name takes spaces", "txtFriendName", "Bo Lind", "Bo Lind", 0},
    };
    for (const auto &row : rows) {
        QTest::newRow(row.tag) << QString::fromLatin1(row.field) << QString::fromLatin1(row.typed)
                               << QString::fromLatin1(row.kept) << row.messages;
    }
}

void TestFarewell::emailFieldsRefuseTypedSpaces()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(int, messages);

    QVERIFY(showActive());
    QWidget *edit = control(qPrintable(field));
    edit->setFocus(Qt::TabFocusReason); // empties the placeholder
    const QList<MessageSeen> seen =
        answeringMessages(QMessageBox::Ok, [edit, &typed] { QTest::keyClicks(edit, typed); });

    QCOMPARE(shownText(edit), kept);
    QCOMPARE(seen.size(), messages);
    for (const MessageSeen &box : seen) {
        QCOMPARE(box.text, kSpaceMessage);
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.title, QStringLiteral("Velarune"));
    }
    QCOMPARE(m_window->focusWidget(), edit);
}

void TestFarewell::pastedSpaceIsKept()
{
    QVERIFY(showActive());
    auto *email = control<QLineEdit>("txtEmail");
    email->setFocus(Qt::TabFocusReason);
    QApplication::clipboard()->setText(QStringLiteral("ann @mail.example"));
    const QList<MessageSeen> seen = answeringMessages(QMessageBox::Ok, [email] { email->paste(); });
    QCOMPARE(seen.size(), 0);
    QCOMPARE(email->text(), QStringLiteral("ann @mail.example"));
}

void TestFarewell::check1NeverStaysTicked_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("ticks");
    QTest::newRow("one click") << QStringLiteral("click") << 1;
    QTest::newRow("three clicks") << QStringLiteral("click") << 3;
    QTest::newRow("space bar") << QStringLiteral("key") << 1;
    QTest::newRow("ticked by the program") << QStringLiteral("code") << 1;
}

void TestFarewell::check1NeverStaysTicked()
{
    QFETCH(QString, how);
    QFETCH(int, ticks);

    QVERIFY(showActive());
    auto *check = control<QCheckBox>("Check1");
    QCOMPARE(check->cursor().shape(), Qt::PointingHandCursor);
    for (int i = 0; i < ticks; ++i) {
        if (how == QLatin1String("click")) {
            QTest::mouseClick(check, Qt::LeftButton, {}, QPoint(8, check->height() / 2));
        } else if (how == QLatin1String("key")) {
            check->setFocus(Qt::TabFocusReason);
            QTest::keyClick(check, Qt::Key_Space);
        } else {
            check->setChecked(true);
        }
        QVERIFY(!check->isChecked());
    }
    QCOMPARE(m_pages.urls, QList<QUrl>(ticks, QUrl(QString::fromLatin1(Addresses::kMakerHome))));
}

void TestFarewell::goToHomeOpensProductRange_data()
{
    QTest::addColumn<int>("clicks");
    QTest::newRow("once") << 1;
    QTest::newRow("twice") << 2;
}

void TestFarewell::goToHomeOpensProductRange()
{
    QFETCH(int, clicks);
    auto *link = control<QLabel>("lblGoToHome");
    QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    for (int i = 0; i < clicks; ++i)
        QTest::mouseClick(link, Qt::LeftButton);
    QCOMPARE(m_pages.urls,
             QList<QUrl>(clicks, QUrl(QString::fromLatin1(Addresses::kProductRange))));
}

// Each field's text travels in its own query field; a second press sends it again.
void TestFarewell::submitSendsEachFieldInItsPlace()
{
    const struct {
        const char *field, *text;
    } typed[] = {
        {"txtName", "  Ann Reed "},
        {"txtEmail", "ann@mail.example"},
        {"txtMessage", "Hello\r\nthere "},
        {"txtFriendName", "Bo Lind"},
        {"txtFriendEmail", " bo@mail.example"},
    };
    for (const auto &field : typed)
        QVERIFY(setField(field.field, QString::fromLatin1(field.text)));

    auto *submit = control<QPushButton>("cmdSubmit");
    const QList<MessageSeen> seen = answeringMessages(QMessageBox::Ok, [submit] {
        submit->click();
        submit->click();
    });

    QCOMPARE(seen.size(), 0);
    QCOMPARE(m_pages.urls.size(), 2);
    QCOMPARE(m_pages.urls.at(1), m_pages.urls.at(0));
    const QList<QPair<QString, QString>> expected = {
        {u"taf1"_s, u"Ann Reed"_s},
        {u"taf2"_s, u"ann@mail.example"_s},
        {u"taf3"_s, u"Hello\r\nthere"_s},
        {u"taf4"_s, u"Bo Lind"_s},
        {u"taf5"_s, u"bo@mail.example"_s},
        {u"taf6"_s, QString::fromLatin1(Addresses::kProductSiteAddress)}};
    QCOMPARE(QUrlQuery(m_pages.urls.first()).queryItems(QUrl::FullyDecoded), expected);
    for (const auto &field : typed)
        QCOMPARE(shownText(control(field.field)), QString::fromLatin1(field.text));
}

void TestFarewell::submitFromTheForm_data()
{
    QTest::addColumn<QStringList>("typed"); // "field=text", in typing order
    QTest::addColumn<bool>("messageEmptiedAndLeft");
    QTest::addColumn<QString>("message");     // empty: the referral is sent
    QTest::addColumn<QString>("sentMessage"); // taf3 when sent

    const QStringList filled = {u"txtName=Ann"_s, u"txtEmail=ann@mail.example"_s,
                                u"txtFriendName=Bo"_s, u"txtFriendEmail=bo@mail.example"_s};
    QTest::newRow("untouched form")
        << QStringList() << false << QStringLiteral("Please Enter Proper Email Address")
        << QString();
    QTest::newRow("both e-mails emptied")
        << QStringList({u"txtEmail="_s, u"txtFriendEmail="_s}) << false
        << QStringLiteral("Please Enter Distinct Email Addresses") << QString();
    QTest::newRow("addresses differing in case")
        << filled + QStringList({u"txtFriendEmail=ANN@mail.example"_s}) << false << QString()
        << QStringLiteral("Your Message\r\n");
    QTest::newRow("message untouched")
        << filled << false << QString() << QStringLiteral("Your Message\r\n");
    QTest::newRow("message emptied and left")
        << filled << true << QStringLiteral("Please Enter Your Message") << QString();
    QTest::newRow("name untouched")
        << filled.mid(1) << false << QStringLiteral("Please Enter Your Name") << QString();
}

void TestFarewell::submitFromTheForm()
{
    QFETCH(QStringList, typed);
    QFETCH(bool, messageEmptiedAndLeft);
    QFETCH(QString, message);
    QFETCH(QString, sentMessage);

    QVERIFY(showActive());
    for (const QString &entry : typed) {
        const QString field = entry.section(QLatin1Char('='), 0, 0);
        QVERIFY(setField(qPrintable(field), entry.section(QLatin1Char('='), 1)));
    }
    if (messageEmptiedAndLeft) {
        auto *text = control<QPlainTextEdit>("txtMessage");
        text->setFocus(Qt::TabFocusReason);
        text->clear();
        control("cmdClose")->setFocus(Qt::TabFocusReason);
        QCOMPARE(shownText(text), QStringLiteral("Your Message"));
    }
    auto *submit = control<QPushButton>("cmdSubmit");
    const QList<MessageSeen> seen = answeringMessages(QMessageBox::Ok,
                                                      [submit] { submit->click(); });

    if (message.isEmpty()) {
        QCOMPARE(seen.size(), 0);
        QCOMPARE(m_pages.urls.size(), 1);
        QCOMPARE(QUrlQuery(m_pages.urls.first())
                     .queryItemValue(QStringLiteral("taf3"), QUrl::FullyDecoded),
                 sentMessage);
    } else {
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen.first().text, message);
        QCOMPARE(seen.first().icon, QMessageBox::Critical);
        QVERIFY(m_pages.urls.isEmpty());
    }
}

void TestFarewell::failedSubmitLeavesFieldsAndFocus()
{
    QVERIFY(showActive());
    auto *name = control<QLineEdit>("txtName");
    name->setFocus(Qt::TabFocusReason);
    name->setText(QStringLiteral("Ann "));
    const QStringList fields = {u"txtName"_s, u"txtEmail"_s, u"txtFriendName"_s,
                                u"txtFriendEmail"_s, u"txtMessage"_s};
    QStringList before;
    for (const QString &field : fields)
        before << shownText(control(qPrintable(field)));

    auto *submit = control<QPushButton>("cmdSubmit");
    const QList<MessageSeen> seen = answeringMessages(QMessageBox::Ok,
                                                      [submit] { submit->click(); });

    QCOMPARE(seen.size(), 1);
    QStringList after;
    for (const QString &field : fields)
        after << shownText(control(qPrintable(field)));
    QCOMPARE(after, before);
    QCOMPARE(m_window->focusWidget(), name);
    QVERIFY(m_pages.urls.isEmpty());
}

void TestFarewell::enterPressesTheFocusedButton()
{
    QVERIFY(showActive());
    auto *submit = control<QPushButton>("cmdSubmit");
    submit->setFocus(Qt::TabFocusReason);
    const QList<MessageSeen> seen =
        answeringMessages(QMessageBox::Ok, [submit] { QTest::keyClick(submit, Qt::Key_Return); });
    QCOMPARE(seen.size(), 1);
    QCOMPARE(seen.first().text, QStringLiteral("Please Enter Proper Email Address"));
}

void TestFarewell::closingEndsTheProgram_data()
{
    QTest::addColumn<QString>("closeBy");
    QTest::newRow("close box") << QStringLiteral("closebox");
    QTest::newRow("Exit button") << QStringLiteral("button");
    QTest::newRow("Enter at open") << QStringLiteral("enter");
}

// Run in a child copy of this test, since the program ends inside the close.
void TestFarewell::closingEndsTheProgram()
{
    QFETCH(QString, closeBy);
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kChildCloseBy), closeBy);
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(child.waitForFinished(30000));
    const QByteArray said = child.readAllStandardOutput();
    QVERIFY2(said.startsWith("shown"), said.constData());
    QVERIFY(!said.contains(kStillRunning));
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
}

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    app.setAttribute(Qt::AA_Use96Dpi, true);
    if (const QByteArray closeBy = qgetenv(kChildCloseBy); !closeBy.isEmpty())
        return closeFarewellAsChild(closeBy);
    TestFarewell test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_farewell.moc"
