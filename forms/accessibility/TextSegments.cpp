#include "forms/accessibility/TextSegments.h"

#include <QTextBoundaryFinder>
#include <algorithm>

namespace TextSegments {

namespace {

using Bounds = std::vector<int>; // from 0 to the text's length, rising

// The boundaries a finder reports that `keep` accepts. Each step goes strictly forwards
// and the finder ends at the text's end, so this always ends.
Bounds finderBounds(const QString &text, QTextBoundaryFinder::BoundaryType type,
                    QTextBoundaryFinder::BoundaryReasons keep)
{
    const int length = int(text.size());
    Bounds bounds{0};
    QTextBoundaryFinder finder(type, text);
    for (qsizetype at = finder.toNextBoundary(); at > bounds.back() && at < length;
         at = finder.toNextBoundary()) {
        if (!keep || (finder.boundaryReasons() & keep))
            bounds.push_back(int(at));
    }
    bounds.push_back(length);
    return bounds;
}

Bounds lineBounds(int length, const LineAt &lineAt)
{
    Bounds bounds{0};
    while (bounds.back() < length)
        bounds.push_back(std::clamp(lineAt(bounds.back()).end, bounds.back() + 1, length));
    return bounds;
}

Bounds boundsOf(const QString &text, QAccessible::TextBoundaryType type, const LineAt &lineAt)
{
    const int length = int(text.size());
    switch (type) {
    case QAccessible::CharBoundary:
        return finderBounds(text, QTextBoundaryFinder::Grapheme, {});
    case QAccessible::WordBoundary: // from a word's start to the next word's start
        return finderBounds(text, QTextBoundaryFinder::Word, QTextBoundaryFinder::StartOfItem);
    case QAccessible::SentenceBoundary:
        return finderBounds(text, QTextBoundaryFinder::Sentence, {});
    case QAccessible::LineBoundary:
        return lineBounds(length, lineAt);
    case QAccessible::ParagraphBoundary:
        return lineBounds(length,
                          [&text](int offset) { return lineBetweenLineFeeds(text, offset); });
    case QAccessible::NoBoundary:
        break;
    }
    return {0, length};
}

} // namespace

Span lineBetweenLineFeeds(const QString &text, int offset)
{
    const int start = offset > 0 ? int(text.lastIndexOf(QLatin1Char('\n'), offset - 1)) + 1 : 0;
    const int feed = int(text.indexOf(QLatin1Char('\n'), offset));
    return {start, feed < 0 ? int(text.size()) : feed + 1};
}

Span find(const QString &text, int offset, QAccessible::TextBoundaryType type, Where where,
          const LineAt &lineAt)
{
    const int length = int(text.size());
    offset = std::clamp(offset, 0, length);
    if (length == 0)
        return {};
    const Bounds bounds = boundsOf(text, type, lineAt);
    // The piece that holds the offset; at the very end, the last piece, except for a
    // character, where the end holds none.
    const auto after = std::upper_bound(bounds.begin(), bounds.end(), offset);
    int piece = int(after - bounds.begin()) - 1;
    const int pieces = int(bounds.size()) - 1;
    if (offset == length)
        piece = type == QAccessible::CharBoundary ? pieces : pieces - 1;
    piece += where == Where::Before ? -1 : where == Where::After ? 1 : 0;
    if (piece < 0)
        return {0, 0};
    if (piece >= pieces)
        return {length, length};
    return {bounds[piece], bounds[piece + 1]};
}

} // namespace TextSegments
