#include "system/Settings.h"
#include "links/Addresses.h"
#include "links/UpdateReminder.h"
#include "tests/support/MessageAnswers.h"
#include "tests/support/OpenedPages.h"
#include "tests/support/WindowCleanup.h"

#include <QSettings>
#include <QtTest>

Q_DECLARE_METATYPE(QMessageBox::StandardButton)

namespace {

// The store the program keeps its one value in, opened as the program opens it.
QSettings programStore()
{
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Quellmoor"),
                     QStringLiteral("Velarune"));
}

QString isoDate(const QDate &date)
{
    return date.toString(Qt::ISODate);
}

} // namespace

// The update reminder at start-up: when it asks, what it stores and what it opens. The
// program's start-up runs it, as a launch does.
class TestUpdateReminder : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void cleanupTestCase();

    void remindsFifteenDaysAway_data();
    void remindsFifteenDaysAway();
    void readsOnlyIsoDates_data();
    void readsOnlyIsoDates();

private:
    OpenedPages m_pages;
};

void TestUpdateReminder::initTestCase()
{
    // Never the user's own settings: CTest gives every test its own folder.
    const QString ownFolder = qEnvironmentVariable("XDG_CONFIG_HOME");
    QVERIFY2(!ownFolder.isEmpty(), "run through CTest, which sets XDG_CONFIG_HOME");
    QVERIFY(programStore().fileName().startsWith(ownFolder));
}

void TestUpdateReminder::cleanupTestCase()
{
    programStore().clear();
}

void TestUpdateReminder::cleanup()
{
    Kit::discardWindows();
    Kit::verifyNoWindowsLeft();
}

void TestUpdateReminder::init()
{
    m_pages.urls.clear();
    programStore().clear();
}

void TestUpdateReminder::remindsFifteenDaysAway_data()
{
    QTest::addColumn<QVariant>("stored"); // invalid: nothing stored
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    QTest::addColumn<bool>("asks");
    QTest::addColumn<QString>("storedAfter"); // as text
    QTest::addColumn<int>("downloadPages");

    const QDate today = QDate::currentDate();
    const struct {
        const char *name;
        QVariant stored;
        bool asks;
        bool rewritten;
    } dates[] = {
        {"none", QVariant(), false, true},
        {"empty", QString(), false, true},
        {"unreadable", QStringLiteral("last spring"), false, true},
        {"not a whole date", QStringLiteral("2024-13-40"), false, true},
        {"a date value, not text", QVariant(today.addDays(-30)), false, true},
        {"-15 days", isoDate(today.addDays(-15)), true, true},
        {"-14 days", isoDate(today.addDays(-14)), false, false},
        {"today", isoDate(today), false, false},
        {"+14 days", isoDate(today.addDays(14)), false, false},
        {"+15 days", isoDate(today.addDays(15)), true, true},
        {"a year ago", isoDate(today.addYears(-1)), true, true},
    };
    const struct {
        const char *name;
        QMessageBox::StandardButton button;
    } answers[] = {{"Yes", QMessageBox::Yes}, {"No", QMessageBox::No}};

    for (const auto &date : dates) {
        for (const auto &answer : answers) {
            const QString after = date.rewritten ? isoDate(today) : date.stored.toString();
            const int pages = date.asks && answer.button == QMessageBox::Yes ? 1 : 0;
            QTest::addRow("%s, %s", date.name, answer.name)
                << date.stored << answer.button << date.asks << after << pages;
        }
    }
}

void TestUpdateReminder::remindsFifteenDaysAway()
{
    QFETCH(QVariant, stored);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, asks);
    QFETCH(QString, storedAfter);
    QFETCH(int, downloadPages);

    if (stored.isValid())
        programStore().setValue(QLatin1String(Settings::kLastReminderDate), stored);

    QApplication::setQuitOnLastWindowClosed(false); // as the program runs
    const QList<MessageSeen> seen = answeringMessages(answer, [] { Kit::startup().Form_Load(); });

    QCOMPARE(seen.size(), asks ? 1 : 0);
    if (asks) {
        QCOMPARE(seen.first().text,
                 QStringLiteral("There maybe an update to this software available\n"
                                "Do you want to check for an update?"));
        QCOMPARE(seen.first().title, QStringLiteral("Velarune"));
        QCOMPARE(seen.first().icon, QMessageBox::Information);
        QCOMPARE(seen.first().buttons, QMessageBox::Yes | QMessageBox::No);
    }
    const QVariant kept = programStore().value(QLatin1String(Settings::kLastReminderDate));
    QCOMPARE(kept.toString(), storedAfter);
    QCOMPARE(kept.typeId(), int(QMetaType::QString));
    QCOMPARE(m_pages.urls,
             QList<QUrl>(downloadPages, QUrl(QString::fromLatin1(Addresses::kUpdateDownload))));

    // Started again the same day, it neither asks nor writes nor opens anything.
    m_pages.urls.clear();
    Kit::discardWindows(); // the program ends, and starts again
    const QList<MessageSeen> again = answeringMessages(answer, [] { Kit::startup().Form_Load(); });
    QCOMPARE(again.size(), 0);
    QCOMPARE(programStore().value(QLatin1String(Settings::kLastReminderDate)).toString(),
             storedAfter);
    QVERIFY(m_pages.urls.isEmpty());
}

// Only a plain ISO date text counts as a stored date; anything else as none.
void TestUpdateReminder::readsOnlyIsoDates_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QDate>("date"); // invalid: none
    QTest::newRow("ISO date") << QStringLiteral("2024-02-29") << QDate(2024, 2, 29);
    QTest::newRow("outer spaces") << QStringLiteral(" 2024-02-29 ") << QDate(2024, 2, 29);
    QTest::newRow("no such day") << QStringLiteral("2023-02-29") << QDate();
    QTest::newRow("empty") << QString() << QDate();
    QTest::newRow("words") << QStringLiteral("yesterday") << QDate();
    QTest::newRow("other order") << QStringLiteral("29/02/2024") << QDate();
}

void TestUpdateReminder::readsOnlyIsoDates()
{
    QFETCH(QString, text);
    QFETCH(QDate, date);
    const std::optional<QDate> read = Reminder::parseStoredDate(text);
    QCOMPARE(read.has_value(), date.isValid());
    if (read)
        QCOMPARE(*read, date);
}

QTEST_MAIN(TestUpdateReminder)
#include "tst_updatereminder.moc"
