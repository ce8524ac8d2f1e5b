#include "forms/accessibility/TextSegments.h"

#include <QtTest>

using TextSegments::Span;
using TextSegments::Where;

Q_DECLARE_METATYPE(QAccessible::TextBoundaryType)
Q_DECLARE_METATYPE(Where)
Q_DECLARE_METATYPE(Span)

// The pieces of a text that assistive technology asks for: every question gets an
// answer, the last piece answers at the end, and out of range counts as the nearer end.
class TestTextSegments : public QObject
{
    Q_OBJECT

private slots:
    void pieceAround_data();
    void pieceAround();
};

void TestTextSegments::pieceAround_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("offset");
    QTest::addColumn<QAccessible::TextBoundaryType>("type");
    QTest::addColumn<Where>("where");
    QTest::addColumn<Span>("expected");

    const QString name = QStringLiteral("ANA");
    const QString words = QStringLiteral("ANA BO");
    const QString sentences = QStringLiteral("One. Two.");
    const QString lines = QStringLiteral("ab\ncd");
    using enum QAccessible::TextBoundaryType;
    QTest::newRow("word at the end") << name << 3 << WordBoundary << Where::At << Span{0, 3};
    QTest::newRow("word at the start") << name << 0 << WordBoundary << Where::At << Span{0, 3};
    QTest::newRow("word after the last") << name << 3 << WordBoundary << Where::After << Span{3, 3};
    QTest::newRow("second word") << words << 4 << WordBoundary << Where::At << Span{4, 6};
    QTest::newRow("first word with its space, before the second")
        << words << 4 << WordBoundary << Where::Before << Span{0, 4};
    QTest::newRow("word with the space after it")
        << words << 1 << WordBoundary << Where::At << Span{0, 4};
    QTest::newRow("word after the first")
        << words << 0 << WordBoundary << Where::After << Span{4, 6};
    QTest::newRow("sentence at the end")
        << sentences << 9 << SentenceBoundary << Where::At << Span{5, 9};
    QTest::newRow("sentence before the last")
        << sentences << 9 << SentenceBoundary << Where::Before << Span{0, 5};
    QTest::newRow("character at the end") << name << 3 << CharBoundary << Where::At << Span{3, 3};
    QTest::newRow("character before the end")
        << name << 3 << CharBoundary << Where::Before << Span{2, 3};
    QTest::newRow("character after the last")
        << name << 2 << CharBoundary << Where::After << Span{3, 3};
    QTest::newRow("first line with its break")
        << lines << 1 << LineBoundary << Where::At << Span{0, 3};
    QTest::newRow("last line at the end") << lines << 5 << LineBoundary << Where::At << Span{3, 5};
    QTest::newRow("paragraph after the first")
        << lines << 0 << ParagraphBoundary << Where::After << Span{3, 5};
    QTest::newRow("whole text") << lines << 2 << NoBoundary << Where::At << Span{0, 5};
    QTest::newRow("before the start") << name << -7 << WordBoundary << Where::At << Span{0, 3};
    QTest::newRow("past the end") << name << 99 << WordBoundary << Where::At << Span{0, 3};
    QTest::newRow("empty text") << QString() << 0 << WordBoundary << Where::At << Span{0, 0};
}

void TestTextSegments::pieceAround()
{
    QFETCH(QString, text);
    QFETCH(int, offset);
    QFETCH(QAccessible::TextBoundaryType, type);
    QFETCH(Where, where);
    QFETCH(Span, expected);

    const auto lineAt = [&text](int at) { return TextSegments::lineBetweenLineFeeds(text, at); };
    const Span found = TextSegments::find(text, offset, type, where, lineAt);
    QCOMPARE(found.start, expected.start);
    QCOMPARE(found.end, expected.end);
}

QTEST_GUILESS_MAIN(TestTextSegments)
#include "tst_textsegments.moc"
