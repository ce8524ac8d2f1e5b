#include "forms/look/ProgramIcon.h"
#include "forms/frmMain/frmMain.h"
#include "tests/support/WindowCleanup.h"

#include <QFile>
#include <QWindow>
#include <QtTest>

// The title bars' icon is the program's 32-pixel picture, pixel for pixel, and the input
// window carries it once it is on the screen.
class TestProgramIcon : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();

    void iconIsThePicture();
    void windowsShareOnePicture();
    void inputWindowCarriesIconOnceUp();
};

namespace {

const QString kPicture = QStringLiteral(":/icons/velarune-32.png");

// Pixels as a pixmap holds them, premultiplied, whatever form the image came in.
QImage pixelsOf(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

void TestProgramIcon::cleanup()
{
    Kit::discardWindows();
    Kit::verifyNoWindowsLeft();
}

void TestProgramIcon::iconIsThePicture()
{
    if (!QFile::exists(kPicture)) {
        QVERIFY(programIcon().isNull()); // built without it: no icon, and nothing fails
        return;
    }
    QCOMPARE(pixelsOf(programIcon().toImage()), pixelsOf(QImage(kPicture)));
}

// Qt caches what it makes of an icon for a title bar under the picture's identity: a new
// picture for each reading window would grow those caches with every reading.
void TestProgramIcon::windowsShareOnePicture()
{
    QCOMPARE(programIcon().cacheKey(), programIcon().cacheKey());
}

void TestProgramIcon::inputWindowCarriesIconOnceUp()
{
    frmMain *input = Kit::inputWindow();
    input->show();
    QVERIFY(QTest::qWaitForWindowExposed(input));
    const QIcon icon = input->windowHandle()->icon();
    QCOMPARE(icon.isNull(), !QFile::exists(kPicture));
    if (!icon.isNull())
        QCOMPARE(pixelsOf(icon.pixmap(32).toImage()), pixelsOf(programIcon().toImage()));
}

QTEST_MAIN(TestProgramIcon)
#include "tst_programicon.moc"
