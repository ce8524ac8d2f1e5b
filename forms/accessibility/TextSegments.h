#pragma once

#include <QAccessible>
#include <QString>
#include <functional>
#include <vector>

// The pieces of a text that assistive technology asks for: the character, word,
// sentence, line or paragraph at, before or after an offset.
//
// A word runs from its start to the next word's start, the spaces and punctuation after
// it included: that is the word a screen reader asks for over AT-SPI (its word-start
// boundary), and what it says on Ctrl+Right is worked out from it. Qt answers with a
// piece between any two of its word boundaries, so the space after a word is a word of
// its own, and Orca 43 says a single letter for the first Ctrl+Right (Qt's AT-SPI bridge
// asks one WordBoundary for word start and word end alike, still so in Qt 6.12 dev).
//
// Qt 6.4's own answer (QAccessibleTextInterface::textAtOffset) never returns when asked
// for a word or a sentence at the end of a text: QTextBoundaryFinder::toNextBoundary()
// gives -1 there and Qt's loop waits for a boundary past the end (QTBUG-141388, mended
// in Qt 6.11 and a 6.10 patch release, which answer nothing there). This answers the same
// questions in steps that always end. It can go once the program is built against a Qt
// whose own text interface passes tests/process/test_text_queries.py.
namespace TextSegments {

struct Span {
    int start = 0;
    int end = 0;
    bool operator==(const Span &) const = default;
};

enum class Where { Before, At, After };

// The line that holds an offset, as the control lays it out.
using LineAt = std::function<Span(int offset)>;

// Splits at line feeds: the lines of a control that does not wrap.
Span lineBetweenLineFeeds(const QString &text, int offset);

// The piece of `text` at, before or after `offset`. Any offset gets an answer: one
// before the start counts as the start, one past the end as the end.
Span find(const QString &text, int offset, QAccessible::TextBoundaryType type, Where where,
          const LineAt &lineAt);

} // namespace TextSegments
