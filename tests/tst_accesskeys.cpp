#include "tests/support/OpenWindows.h"
#include "tests/support/ProgramTranslations.h"
#include "tests/support/WindowCleanup.h"

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTabBar>
#include <QTranslator>
#include <QtTest>

using namespace Qt::StringLiterals;

namespace {

// Captions that share one access key: "Alt+X: caption, caption", one line per key.
QStringList clashes(const QStringList &captions)
{
    QMultiMap<QString, QString> byKey;
    for (const QString &caption : captions)
        if (const QKeySequence key = QKeySequence::mnemonic(caption); !key.isEmpty())
            byKey.insert(key.toString(), caption);
    QStringList found;
    for (const QString &key : byKey.uniqueKeys())
        if (byKey.count(key) > 1)
            found << key + u": "_s + QStringList(byKey.values(key)).join(u", "_s);
    return found;
}

// The captions whose access keys work from anywhere in `window`: its menu bar's, its
// shown buttons', its tabs' and its shown labels' that hand the focus on.
QStringList windowWideCaptions(QWidget *window)
{
    QStringList captions;
    if (auto *bar = window->findChild<QMenuBar *>())
        for (const QAction *top : bar->actions())
            captions << top->text();
    for (const QAbstractButton *button : window->findChildren<QAbstractButton *>())
        if (button->isVisibleTo(window))
            captions << button->text();
    for (const QTabBar *tabs : window->findChildren<QTabBar *>())
        for (int tab = 0; tab < tabs->count(); ++tab)
            captions << tabs->tabText(tab);
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy() && label->isVisibleTo(window))
            captions << label->text();
    return captions;
}

} // namespace

// In every language, no two captions of one window share an access key, nor two items of
// one menu: a key that two share reaches only one of them.
class TestAccessKeys : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void noKeySharedInAWindow_data();
    void noKeySharedInAWindow();
};

void TestAccessKeys::cleanup()
{
    Kit::discardWindows();
}

void TestAccessKeys::noKeySharedInAWindow_data()
{
    QTest::addColumn<QString>("translation"); // empty for English, as written
    QTest::addColumn<QString>("window");
    const QStringList translations = QStringList{QString()} + programTranslations();
    for (const QString &translation : translations)
        for (const char *window : {"input", "reading tab 1", "About", "farewell"})
            QTest::addRow("%s %s", translation.isEmpty() ? "en" : qPrintable(translation), window)
                << translation << QString::fromLatin1(window);
}

void TestAccessKeys::noKeySharedInAWindow()
{
    QFETCH(QString, translation);
    QFETCH(QString, window);
    // The windows take their captions as they are made, in the language installed then;
    // their built-in texts follow the default locale.
    QTranslator words;
    if (!translation.isEmpty()) {
        QVERIFY(words.load(u"velarune_"_s + translation, u":/i18n"_s));
        QCoreApplication::installTranslator(&words);
        QLocale::setDefault(QLocale(translation));
    }
    QStringList found;
    Kit::withWindow(window, [&found](QWidget *shown) {
        found << clashes(windowWideCaptions(shown));
        for (const QMenu *menu : shown->findChildren<QMenu *>()) {
            QStringList items;
            for (const QAction *item : menu->actions())
                items << item->text();
            found << clashes(items);
        }
    });
    QCoreApplication::removeTranslator(&words);
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u"; "_s)));
}

QTEST_MAIN(TestAccessKeys)
#include "tst_accesskeys.moc"
