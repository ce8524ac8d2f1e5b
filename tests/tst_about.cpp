#include "forms/look/Twips.h"
#include "forms/frmAbout/frmAbout.h"
#include "links/Addresses.h"
#include "reading/Content.h"
#include "tests/support/OpenedPages.h"
#include "tests/support/PaletteWatch.h"
#include "tests/support/WindowCleanup.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QtTest>
#include <functional>

using namespace Qt::StringLiterals;

Q_DECLARE_METATYPE(Qt::Key)

namespace {

// What one showing of the About window held: each control's kind, place and text.
QStringList snapshot(const QDialog *about)
{
    QStringList controls{about->windowTitle(), QString::number(about->width()),
                         QString::number(about->height())};
    for (const QWidget *child : about->findChildren<QWidget *>()) {
        const QRect place = child->geometry();
        QString text;
        if (const auto *label = qobject_cast<const QLabel *>(child))
            text = label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(child))
            text = button->text();
        controls << QStringLiteral("%1 %2 %3,%4 %5x%6 %7")
                        .arg(child->objectName(), QLatin1String(child->metaObject()->className()))
                        .arg(place.x())
                        .arg(place.y())
                        .arg(place.width())
                        .arg(place.height())
                        .arg(text);
    }
    return controls;
}

} // namespace

// The About window: modal over the window that opens it, fixed contents loaded afresh
// each time, closed by OK, Enter or Escape, with its two links.
class TestAbout : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowIsAFixedDialog();
    void controlsSitWhereDesigned_data();
    void controlsSitWhereDesigned();
    void textsAreTheProgramsOwn();
    void paragraphsFitTheirLabels_data();
    void paragraphsFitTheirLabels();
    void iconShowsWhenBuiltIn();
    void isModalOverItsOwner();
    void closesWith_data();
    void closesWith();
    void linksOpenTheirPage_data();
    void linksOpenTheirPage();
    void sameContentsAndFocusEachShowing();
    void okButtonPaintsAsInTheShowingBefore();

private:
    // Shows the About window over the owner as the About command does, runs `whileOpen`
    // once it is up, and returns when it has closed. Returns false when the window had
    // to be closed by force after `whileOpen`, so a failing test cannot hang.
    bool showAbout(const std::function<void(QDialog *)> &whileOpen);

    OpenedPages m_pages;
    QWidget *m_owner = nullptr;
    QPushButton *m_ownerButton = nullptr;
    int m_ownerClicks = 0;
};

void TestAbout::init()
{
    m_pages.urls.clear();
    m_ownerClicks = 0;
    m_owner = new QWidget;
    m_owner->resize(300, 200);
    m_ownerButton = new QPushButton(QStringLiteral("Behind"), m_owner);
    m_ownerButton->setGeometry(10, 10, 100, 30);
    connect(m_ownerButton, &QPushButton::clicked, this, [this] { ++m_ownerClicks; });
    m_owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_owner));
}

void TestAbout::cleanup()
{
    delete m_owner;
    m_owner = nullptr;
    Kit::verifyNoWindowsLeft();
}

bool TestAbout::showAbout(const std::function<void(QDialog *)> &whileOpen)
{
    bool ran = false;
    bool forced = false;
    QTimer watcher;
    watcher.setInterval(5);
    connect(&watcher, &QTimer::timeout, this, [&] {
        auto *about = qobject_cast<frmAbout *>(QApplication::activeModalWidget());
        if (!about)
            return;
        if (!ran) {
            ran = true;
            whileOpen(about);
        } else {
            forced = true;
            about->reject();
        }
    });
    watcher.start();
    frmAbout::showModal(m_owner);
    return ran && !forced;
}

void TestAbout::windowIsAFixedDialog()
{
    frmAbout about(m_owner);
    const Qt::WindowFlags flags = about.windowFlags();
    QCOMPARE(flags & Qt::WindowType_Mask, Qt::Dialog);
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(about.minimumSize(), twipsSize(7080, 4005));
    QCOMPARE(about.maximumSize(), twipsSize(7080, 4005));
    QCOMPARE(about.windowTitle(), QStringLiteral("Velarune v1.0"));
    QCOMPARE(about.palette().color(QPalette::Window), QColor(Qt::black));
}

void TestAbout::controlsSitWhereDesigned_data()
{
    QTest::addColumn<QRect>("place");      // in twips
    QTest::addColumn<bool>("sizesItself"); // then only its top-left corner is fixed
    QTest::newRow("picIcon") << QRect(120, 120, 480, 480) << true;
    QTest::newRow("Label2") << QRect(840, 240, 2130, 240) << true;
    QTest::newRow("Label1") << QRect(240, 840, 6645, 855) << false;
    QTest::newRow("lblHomePage") << QRect(2280, 2040, 4650, 195) << true;
    QTest::newRow("Label3") << QRect(120, 2520, 6885, 435) << false;
    QTest::newRow("lblCoBrand") << QRect(4320, 3000, 2610, 195) << true;
    QTest::newRow("cmdOK") << QRect(5745, 3600, 1260, 345) << false;
}

void TestAbout::controlsSitWhereDesigned()
{
    QFETCH(QRect, place);
    QFETCH(bool, sizesItself);
    frmAbout about(m_owner);
    const QWidget *control = about.findChild<QWidget *>(QLatin1String(QTest::currentDataTag()));
    QVERIFY(control);
    const QRect expected = twipsRect(place.x(), place.y(), place.width(), place.height());
    if (sizesItself)
        QCOMPARE(control->pos(), expected.topLeft());
    else
        QCOMPARE(control->geometry(), expected);
    QVERIFY(about.rect().contains(control->geometry()));
}

void TestAbout::textsAreTheProgramsOwn()
{
    frmAbout about(m_owner);
    auto text = [&about](const char *name) {
        return about.findChild<QLabel *>(QLatin1String(name))->text();
    };
    const QString description = contentText(QStringLiteral("ui/main-description"))
                                + QLatin1Char(' ') + contentText(QStringLiteral("ui/about-rights"));
    QCOMPARE(text("Label1"), description);
    QCOMPARE(text("Label1").size(), 282);
    QCOMPARE(text("Label2"), QStringLiteral("Velarune v1.0"));
    QCOMPARE(text("Label3"), contentText(QStringLiteral("ui/about-full-branding")));
    QCOMPARE(text("Label3").size(), 132);
    QCOMPARE(text("lblHomePage"), QStringLiteral("Click here to visit www.quellmoor.example"));
    QCOMPARE(text("lblCoBrand"), QStringLiteral("Click here for more details"));
    auto *ok = about.findChild<QPushButton *>(QStringLiteral("cmdOK"));
    QCOMPARE(ok->text(), QStringLiteral("&OK"));
    QVERIFY(ok->isDefault());
    QVERIFY(!ok->accessibleName().isEmpty());
}

void TestAbout::paragraphsFitTheirLabels_data()
{
    QTest::addColumn<QString>("label");
    QTest::newRow("description") << QStringLiteral("Label1");
    QTest::newRow("full-branding offer") << QStringLiteral("Label3");
}

void TestAbout::paragraphsFitTheirLabels()
{
    QFETCH(QString, label);
    frmAbout about(m_owner);
    const QLabel *paragraph = about.findChild<QLabel *>(label);
    QVERIFY(paragraph->wordWrap());
    QVERIFY(paragraph->heightForWidth(paragraph->width()) <= paragraph->height());
}

void TestAbout::iconShowsWhenBuiltIn()
{
    frmAbout about(m_owner);
    const QLabel *icon = about.findChild<QLabel *>(QStringLiteral("picIcon"));
    if (QFile::exists(QStringLiteral(":/icons/velarune-32.png"))) {
        QCOMPARE(icon->pixmap().size(), QSize(32, 32));
        QCOMPARE(icon->size(), QSize(32, 32));
    } else {
        QVERIFY(icon->pixmap().isNull()); // nothing to show, and nothing fails
    }
}

void TestAbout::isModalOverItsOwner()
{
    // Without the About window a click reaches the owner's button...
    const QPoint onButton = m_ownerButton->geometry().center();
    QTest::mouseClick(m_owner->windowHandle(), Qt::LeftButton, {}, onButton);
    QTRY_COMPARE(m_ownerClicks, 1);

    bool modal = false;
    QWidget *parent = nullptr;
    QVERIFY(showAbout([&](QDialog *about) {
        modal = about->isModal() && QApplication::activeModalWidget() == about;
        parent = about->parentWidget();
        // ...while it is open, the owner takes neither clicks nor keys.
        QTest::mouseClick(m_owner->windowHandle(), Qt::LeftButton, {}, onButton);
        QTest::keyClick(m_owner->windowHandle(), Qt::Key_Space);
        QCoreApplication::processEvents();
        about->accept();
    }));
    QVERIFY(modal);
    QCOMPARE(parent, m_owner);
    QCOMPARE(m_ownerClicks, 1);
}

void TestAbout::closesWith_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("Enter") << Qt::Key_Return << Qt::KeyboardModifiers();
    QTest::newRow("keypad Enter") << Qt::Key_Enter << Qt::KeyboardModifiers(Qt::KeypadModifier);
    QTest::newRow("Escape") << Qt::Key_Escape << Qt::KeyboardModifiers();
    QTest::newRow("Alt+O") << Qt::Key_O << Qt::KeyboardModifiers(Qt::AltModifier);
    QTest::newRow("space on OK") << Qt::Key_Space << Qt::KeyboardModifiers();
}

void TestAbout::closesWith()
{
    QFETCH(Qt::Key, key);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QPointer<QDialog> shown;
    QVERIFY(showAbout([&](QDialog *about) {
        shown = about;
        QVERIFY(QTest::qWaitForWindowActive(about));
        QTest::keyClick(about->windowHandle(), key, modifiers);
        QTRY_VERIFY(!about->isVisible()); // an access key presses the button after a moment
    }));
    QVERIFY(shown.isNull()); // closing unloaded it
}

void TestAbout::linksOpenTheirPage_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<int>("clicks");
    QTest::addColumn<QString>("page");
    const QString home = QString::fromLatin1(Addresses::kMakerHome);
    const QString fullBranding = QString::fromLatin1(Addresses::kFullBranding);
    QTest::newRow("home page once") << QStringLiteral("lblHomePage") << 1 << home;
    QTest::newRow("home page twice") << QStringLiteral("lblHomePage") << 2 << home;
    QTest::newRow("full-branding offer once") << QStringLiteral("lblCoBrand") << 1 << fullBranding;
    QTest::newRow("full-branding offer twice") << QStringLiteral("lblCoBrand") << 2 << fullBranding;
}

void TestAbout::linksOpenTheirPage()
{
    QFETCH(QString, label);
    QFETCH(int, clicks);
    QFETCH(QString, page);
    bool stayedOpen = true;
    Qt::CursorShape pointer = Qt::ArrowCursor;
    QVERIFY(showAbout([&](QDialog *about) {
        auto *link = about->findChild<QLabel *>(label);
        pointer = link->cursor().shape();
        for (int i = 0; i < clicks; ++i) {
            QTest::mouseClick(link, Qt::LeftButton);
            stayedOpen = stayedOpen && about->isVisible();
        }
        about->accept();
    }));
    QVERIFY(stayedOpen);
    QCOMPARE(pointer, Qt::PointingHandCursor);
    QCOMPARE(m_pages.urls, QList<QUrl>(clicks, QUrl(page)));
}

void TestAbout::sameContentsAndFocusEachShowing()
{
    QList<QStringList> contents;
    QStringList focused;
    QList<QPointer<QDialog>> windows;
    for (int showing = 0; showing < 2; ++showing) {
        QVERIFY(showAbout([&](QDialog *about) {
            contents << snapshot(about);
            focused << (about->focusWidget() ? about->focusWidget()->objectName() : QString());
            windows << about;
            about->accept();
        }));
    }
    QCOMPARE(contents.at(1), contents.at(0));
    QCOMPARE(focused, QStringList({u"cmdOK"_s, u"cmdOK"_s}));
    QVERIFY(windows.at(0).isNull() && windows.at(1).isNull()); // each showing loaded afresh
}

// Each showing builds the window afresh; its button must paint with the palette of the
// showing before, so that what Qt's style drew then is used again, not kept for ever.
void TestAbout::okButtonPaintsAsInTheShowingBefore()
{
    Kit::PaletteWatch watch;
    qint64 paletteKeys[2] = {};
    for (qint64 &key : paletteKeys) {
        frmAbout about(m_owner);
        auto *ok = about.findChild<QPushButton *>(QStringLiteral("cmdOK"));
        QVERIFY(ok);
        key = watch.paletteKey(ok);
        QVERIFY2(key != 0, "the button painted nothing");
    }
    QCOMPARE(paletteKeys[1], paletteKeys[0]);
}

QTEST_MAIN(TestAbout)
#include "tst_about.moc"
