#include "forms/look/Looks.h"
#include "forms/widgets/ValueLabel.h"

#include <QLineEdit>
#include <QVBoxLayout>
#include <QtTest>

// A value label is a Tab stop that looks exactly like a plain label that takes no focus:
// the same size for its text, the same pixels, wrapped or not.
class TestValueLabel : public QObject
{
    Q_OBJECT

private slots:
    void looksLikeAPlainLabel_data();
    void looksLikeAPlainLabel();
    void isATabStopButNoClickStop();
};

void TestValueLabel::looksLikeAPlainLabel_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QFont>("font");
    QTest::addColumn<bool>("wraps");
    QTest::newRow("short") << QStringLiteral("Mars") << windowFont() << false;
    QTest::newRow("large bold") << QStringLiteral("The Chariot") << uiFont(12, FontWeight::Bold)
                                << false;
    QTest::newRow("two signs") << QStringLiteral("Gemini and Libra") << windowFont() << false;
    QTest::newRow("wrapped keywords")
        << QStringLiteral("Victory, control, willpower, ambition, determination, success, travel")
        << windowFont() << true;
    QTest::newRow("empty") << QString() << windowFont() << false;
}

void TestValueLabel::looksLikeAPlainLabel()
{
    QFETCH(QString, text);
    QFETCH(QFont, font);
    QFETCH(bool, wraps);

    QWidget window;
    window.resize(400, 200);
    QLabel plain(text, &window);
    ValueLabel value(text, &window);
    for (QLabel *label : {&plain, static_cast<QLabel *>(&value)}) {
        label->setTextFormat(Qt::PlainText);
        label->setFont(font);
        label->setWordWrap(wraps);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        label->setGeometry(0, 0, 180, 40);
        if (!wraps)
            label->adjustSize();
    }
    QCOMPARE(value.size(), plain.size());
    QCOMPARE(value.grab().toImage(), plain.grab().toImage());
}

// Tab reaches it, as a screen reader user moves through a reading; a click does not take
// the focus from where the user was.
void TestValueLabel::isATabStopButNoClickStop()
{
    QWidget window;
    auto *before = new QLineEdit(&window);
    auto *value = new ValueLabel(QStringLiteral("Mars"), &window);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(before);
    layout->addWidget(value);
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    before->setFocus();
    QTest::keyClick(before, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), value);
    before->setFocus();
    QTest::mouseClick(value, Qt::LeftButton);
    QCOMPARE(QApplication::focusWidget(), before);
}

QTEST_MAIN(TestValueLabel)
#include "tst_valuelabel.moc"
