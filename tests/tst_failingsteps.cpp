#include "forms/frmDisplay/ReadingAssembly.h"
#include "forms/widgets/ReadOnlyPane.h"
#include "reading/tables/PictureKeys.h"
#include "system/RunningCopy.h"
#include "system/Settings.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/OpenedPages.h"
#include "tests/support/ProgramWindows.h"
#include "tests/support/WindowCleanup.h"

#include <QLabel>
#include <QLockFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

using namespace Qt::StringLiterals;

// A step that fails is logged, and the next step runs: the program goes on. Each test
// makes one real thing fail the way it fails on a desktop, then checks what ran after
// it and what the log says.
class TestFailingSteps : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void startsWhenTheUpdatePageDoesNotOpen();
    void startsWhenTheSettingsCannotBeStored();
    void readingGoesOnPastAPictureThatCannotBeRead();
    void refusesWhenAnotherCopyHoldsTheLock();

private:
    QTemporaryDir m_folder;
};

namespace {

// The log lines written while it lives, as "category: message"; they still reach the
// usual output too.
class LogLines
{
public:
    LogLines() { s_previous = qInstallMessageHandler(&LogLines::take); }
    ~LogLines() { qInstallMessageHandler(s_previous); }

    static QStringList lines;

private:
    static void take(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        lines << QString::fromLatin1(context.category) + QStringLiteral(": ") + message;
        s_previous(type, context, message);
    }
    static inline QtMessageHandler s_previous = nullptr;
};
QStringList LogLines::lines;

// The one line of that category; fails the test if there is none or more.
QString onlyLineOf(const char *category)
{
    const QStringList found = LogLines::lines.filter(QRegularExpression(
        QStringLiteral("^%1: ").arg(QRegularExpression::escape(QLatin1String(category)))));
    return found.size() == 1
               ? found.first()
               : QStringLiteral("%1 lines: %2").arg(found.size()).arg(found.join(QLatin1Char('|')));
}

// Stores a reminder date long past, so the start-up asks about updates.
void storeReminderDue()
{
    Settings::setValue(Settings::kLastReminderDate,
                       QDate::currentDate().addDays(-30).toString(Qt::ISODate));
}

} // namespace

void TestFailingSteps::initTestCase()
{
    QApplication::setQuitOnLastWindowClosed(false); // as the program runs
    QVERIFY(m_folder.isValid());
}

void TestFailingSteps::init()
{
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope,
                       m_folder.filePath(QString::fromLatin1(QTest::currentTestFunction())));
    LogLines::lines.clear();
}

void TestFailingSteps::cleanup()
{
    Kit::discardWindows();
    Kit::verifyNoWindowsLeft();
}

void TestFailingSteps::startsWhenTheUpdatePageDoesNotOpen()
{
    storeReminderDue();
    PagesThatDoNotOpen desktop;
    LogLines log;

    const QList<MessageSeen> boxes = answeringMessages(QMessageBox::Yes,
                                                       [] { Kit::startup().Form_Load(); });

    QCOMPARE(boxes.size(), 1); // the reminder, answered yes
    QVERIFY(Kit::loaded<frmMain>() && Kit::loaded<frmMain>()->isVisible()); // the next step ran
    QCOMPARE(onlyLineOf("velarune.links"),
             QStringLiteral("velarune.links: The desktop did not open ")
                 + linkAddress(LinkTarget::UpdateDownload));
    QCOMPARE(Settings::value(Settings::kLastReminderDate),
             QDate::currentDate().toString(Qt::ISODate));
}

void TestFailingSteps::startsWhenTheSettingsCannotBeStored()
{
    // The settings folder's place is taken by a file: nothing can be stored there.
    QFile blocking(m_folder.filePath(QStringLiteral("blocking")));
    QVERIFY(blocking.open(QIODevice::WriteOnly));
    blocking.close();
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, blocking.fileName());
    OpenedPages pages;
    LogLines log;

    const QList<MessageSeen> boxes = answeringMessages(QMessageBox::Yes,
                                                       [] { Kit::startup().Form_Load(); });

    QVERIFY(boxes.isEmpty()); // a first run as far as the reminder can tell: no question
    QVERIFY(Kit::loaded<frmMain>() && Kit::loaded<frmMain>()->isVisible()); // the next step ran
    QVERIFY2(onlyLineOf("velarune.settings")
                 .startsWith(
                     QStringLiteral("velarune.settings: Could not store LastReminderDate in ")
                     + blocking.fileName()),
             qPrintable(onlyLineOf("velarune.settings")));
    QVERIFY(pages.urls.isEmpty());
}

void TestFailingSteps::readingGoesOnPastAPictureThatCannotBeRead()
{
    PictureLists pictures;
    pictures.ImgTarotCard = PictureList(QStringLiteral("nowhere"), kCardPictureKeys);
    const ReadingView &view = Kit::readingWindow()->readingView();
    LogLines log;

    writeReading(view, Reading::of(SunSign::Gemini), pictures);

    // Both card pictures stay empty; what comes after each was written.
    QVERIFY(view.picTarotCard.label->pixmap().isNull());
    QVERIFY(view.picRPTarotCard.label->pixmap().isNull());
    QCOMPARE(view.txtAboutTC->toPlainText(), Reading::of(SunSign::Gemini).signCard.meaning);
    QCOMPARE(view.txtRCAbout->toPlainText(),
             Reading::of(SunSign::Gemini).planetCard.color.description);
    QVERIFY(!view.picRPColor.label->pixmap().isNull());
    const QStringList missing = LogLines::lines.filter(QStringLiteral(
        "velarune.resources: Could not read the built-in picture :/pictures/nowhere/"));
    QCOMPARE(missing.size(), 2); // each card once
}

void TestFailingSteps::refusesWhenAnotherCopyHoldsTheLock()
{
    QLockFile otherCopy(RunningCopy::lockFilePath());
    QVERIFY(otherCopy.tryLock(0));
    LogLines log;

    const QList<MessageSeen> boxes = answeringMessages(QMessageBox::Ok,
                                                       [] { Kit::startup().Form_Load(); });

    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().text, QStringLiteral("Application is already running"));
    QCOMPARE(Kit::processEnds(), 1); // the next step ran: the program ended
    QVERIFY(!Kit::loaded<frmMain>());
    QCOMPARE(onlyLineOf("velarune.lock"),
             QStringLiteral("velarune.lock: Another copy holds ") + RunningCopy::lockFilePath());
}

QTEST_MAIN(TestFailingSteps)
#include "tst_failingsteps.moc"
