/*
 * Answers Qt's widget, text and editable-text queries for a text control by turning them into nine
 * virtual calls (content, selected, select, caret, lineAt, caretRect, offsetAt, readOnly,
 * replace), which each control kind answers for its own widget. Offsets are character positions in
 * the whole text that content() gives. Each read takes a fresh copy of that text, and nothing is
 * kept between calls. Pieces at, before and after an offset come from TextSegments::find, which is
 * handed the control's own lineAt. Edits pass through replaceText, which clamps the range and
 * drops the edit on a read-only control; the single-line kind feeds them in as an input-method
 * commit, and the multi-line kind uses a document cursor.
 */
#include "forms/accessibility/AccessibleText.h"
#include "forms/accessibility/AccessibleNames.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <algorithm>

using TextSegments::Span;
using TextSegments::Where;

AccessibleText::AccessibleText(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

// The editable-text interface is offered only while the control can be edited, so a read-only box
// looks like plain selectable text; other interface types fall back to the widget's.
void *AccessibleText::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    if (type == QAccessible::EditableTextInterface && !readOnly())
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

// Editable and read-only follow the control at each call, and its text is selectable in either
// case.
QAccessible::State AccessibleText::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !readOnly();
    state.readOnly = readOnly();
    state.selectableText = true;
    return state;
}

// The Value text is the control's whole text; name, description and the rest come from the widget.
QString AccessibleText::text(QAccessible::Text type) const
{
    return type == QAccessible::Value ? content() : QAccessibleWidget::text(type);
}

// Setting the Value replaces everything from 0 to the current character count through the same
// replace() that edits use; on a read-only control it is dropped.
void AccessibleText::setText(QAccessible::Text type, const QString &text)
{
    if (type != QAccessible::Value)
        QAccessibleWidget::setText(type, text);
    else if (!readOnly())
        replace(0, characterCount(), text);
}

// A control with an accessible name of its own loses its label relations, so a screen reader
// speaks that name rather than a label's text.
QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleText::relations(QAccessible::Relation match) const
{
    return AccessibleNames::knownByName(QAccessibleWidget::relations(match),
                                        !widget()->accessibleName().isEmpty());
}

// Only selection 0 exists; any other index gives an empty Span.
void AccessibleText::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    const Span span = selectionIndex == 0 ? selected() : Span{};
    *startOffset = span.start;
    *endOffset = span.end;
}

// A span whose ends meet is the caret alone and counts as no selection: start 4 and end 4 give 0,
// while start 2 and end 6 give 1.
int AccessibleText::selectionCount() const
{
    const Span span = selected();
    return span.start != span.end ? 1 : 0;
}

// The control holds one selection at most, so adding one replaces whatever was selected.
void AccessibleText::addSelection(int startOffset, int endOffset)
{
    select(startOffset, endOffset);
}

// Removing the selection collapses it onto the caret's current offset.
void AccessibleText::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        select(caret(), caret());
}

void AccessibleText::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex == 0)
        select(startOffset, endOffset);
}

int AccessibleText::cursorPosition() const
{
    return caret();
}

// Equal ends set the caret alone, so moving the caret also clears any selection.
void AccessibleText::setCursorPosition(int position)
{
    select(position, position);
}

// A negative end means the end of the text, an end past the text stops there, and the start is
// clamped into 0..end. On 5 characters, (3, 9) gives characters 3 and 4, and the reversed range
// (4, 2) gives end 2, start 2 and an empty string.
QString AccessibleText::text(int startOffset, int endOffset) const
{
    const QString all = content();
    const int end = endOffset < 0 ? int(all.size()) : std::min(endOffset, int(all.size()));
    const int start = std::clamp(startOffset, 0, end);
    return all.mid(start, end - start);
}

// The three text-around-offset queries share this: it turns Qt's special offsets into real ones,
// asks TextSegments::find for the span on the given side with the control's lineAt, and returns
// that span's offsets and characters.
QString AccessibleText::piece(Where where, int offset, QAccessible::TextBoundaryType type,
                              int *startOffset, int *endOffset) const
{
    const QString all = content();
    if (offset == -2) // Qt's word for "at the caret"
        offset = caret();
    else if (offset == -1) // and for "at the end"
        offset = int(all.size());
    // The span and the characters cut from it come from one copy of the text, so the offsets and
    // the string agree.
    const Span span = TextSegments::find(all, offset, type, where,
                                         [this](int at) { return lineAt(at); });
    *startOffset = span.start;
    *endOffset = span.end;
    return all.mid(span.start, span.end - span.start);
}

QString AccessibleText::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int *startOffset, int *endOffset) const
{
    return piece(Where::Before, offset, boundaryType, startOffset, endOffset);
}

QString AccessibleText::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                     int *startOffset, int *endOffset) const
{
    return piece(Where::At, offset, boundaryType, startOffset, endOffset);
}

QString AccessibleText::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                        int *startOffset, int *endOffset) const
{
    return piece(Where::After, offset, boundaryType, startOffset, endOffset);
}

// Counts the UTF-16 code units of content(), the units every offset here is in.
int AccessibleText::characterCount() const
{
    return int(content().size());
}

// Offsets 0 to length are accepted, where length is the place after the last character and is
// measured as a space. The box starts at the caret's box for that offset, takes the width of the
// character in the widget's font, and is moved into screen coordinates.
QRect AccessibleText::characterRect(int offset) const
{
    const QString all = content();
    if (offset < 0 || offset > all.size())
        return {};
    QRect rect = caretRect(offset);
    const QChar shown = offset < all.size() ? all.at(offset) : QLatin1Char(' ');
    rect.setWidth(QFontMetrics(widget()->font()).horizontalAdvance(shown));
    rect.moveTopLeft(widget()->mapToGlobal(rect.topLeft()));
    return rect;
}

// The point arrives in screen coordinates and is mapped into the widget's before the control looks
// up the offset.
int AccessibleText::offsetAtPoint(const QPoint &point) const
{
    return offsetAt(widget()->mapFromGlobal(point));
}

void AccessibleText::scrollToSubstring(int startIndex, int endIndex)
{
    // The caret goes to the end first, then to the start: the whole piece comes into view.
    select(endIndex, endIndex);
    select(startIndex, startIndex);
}

// The whole text is reported as one run with no attributes, whatever offset is asked.
QString AccessibleText::attributes(int offset, int *startOffset, int *endOffset) const
{
    Q_UNUSED(offset);
    *startOffset = 0; // one run without attributes of its own
    *endOffset = characterCount();
    return {};
}

// Deleting replaces the range with nothing.
void AccessibleText::deleteText(int startOffset, int endOffset)
{
    replaceText(startOffset, endOffset, QString());
}

// Inserting replaces an empty range at the offset.
void AccessibleText::insertText(int offset, const QString &text)
{
    replaceText(offset, offset, text);
}

// Both ends are clamped into the text, the start no further than the clamped end. On 5 characters,
// (-3, 8) becomes (0, 5), and (4, 2) becomes (2, 2), an insertion at 2.
void AccessibleText::replaceText(int startOffset, int endOffset, const QString &text)
{
    const int length = characterCount();
    const int end = std::clamp(endOffset, 0, length);
    if (!readOnly())
        replace(std::clamp(startOffset, 0, end), end, text);
}

// -- single line ---------------------------------------------------------------------

AccessibleLineEdit::AccessibleLineEdit(QLineEdit *edit)
    : AccessibleText(edit)
{
}

QLineEdit *AccessibleLineEdit::edit() const
{
    return static_cast<QLineEdit *>(widget());
}

QString AccessibleLineEdit::content() const
{
    return edit()->text();
}

// No selection gives an empty span; otherwise the start is never after the end, whichever way the
// selection was made.
Span AccessibleLineEdit::selected() const
{
    if (!edit()->hasSelectedText())
        return {};
    return {edit()->selectionStart(), edit()->selectionEnd()};
}

// Equal ends set the caret alone and clear any selection. Otherwise the selection is anchored at
// start and runs end - start characters; a negative length, when end comes first, is accepted by
// QLineEdit.
void AccessibleLineEdit::select(int start, int end)
{
    if (start == end)
        edit()->setCursorPosition(start);
    else
        edit()->setSelection(start, end - start);
}

int AccessibleLineEdit::caret() const
{
    return edit()->cursorPosition();
}

Span AccessibleLineEdit::lineAt(int offset) const
{
    Q_UNUSED(offset);
    return {0, characterCount()}; // one line, however long
}

QRect AccessibleLineEdit::caretRect(int offset) const
{
    // The box tells where its caret is; other offsets lie as far from it as their text.
    const QRect atCaret = edit()->inputMethodQuery(Qt::ImCursorRectangle).toRect();
    const QFontMetrics metrics(edit()->font());
    const QString all = content();
    // For example, with the caret after "ab" in "abcdef", offset 4 shifts the caret's box right by
    // the width of "cd", and offset 0 shifts it left by the width of "ab".
    const int shift = metrics.horizontalAdvance(all.left(offset))
                      - metrics.horizontalAdvance(all.left(caret()));
    return atCaret.translated(shift, 0);
}

// cursorPositionAt takes a point in the box's own coordinates, which offsetAtPoint has already
// mapped it to.
int AccessibleLineEdit::offsetAt(QPoint inWidget) const
{
    return edit()->cursorPositionAt(inWidget);
}

bool AccessibleLineEdit::readOnly() const
{
    return edit()->isReadOnly();
}

void AccessibleLineEdit::replace(int start, int end, const QString &text)
{
    // As an input method commits text: whatever the box does with text that arrives whole
    // (the name box's rule, a validator, a length limit) it does with this too.
    edit()->setCursorPosition(start);
    // The commit's replacement is counted from the caret, which is why the caret moves to start
    // first. From 0 characters past it, end - start characters are replaced: start 2, end 5 and
    // text "x" turn "abcdef" into "abxf".
    QInputMethodEvent commit;
    commit.setCommitString(text, 0, end - start);
    // The event is sent rather than posted, so the text has changed before replace returns.
    QCoreApplication::sendEvent(edit(), &commit);
}

// -- multi-line ----------------------------------------------------------------------

AccessiblePlainText::AccessiblePlainText(QPlainTextEdit *edit)
    : AccessibleText(edit)
{
}

QPlainTextEdit *AccessiblePlainText::edit() const
{
    return static_cast<QPlainTextEdit *>(widget());
}

// A plain-text box adds multi-line to the shared text state.
QAccessible::State AccessiblePlainText::state() const
{
    QAccessible::State state = AccessibleText::state();
    state.multiLine = true;
    return state;
}

QString AccessiblePlainText::content() const
{
    return edit()->toPlainText();
}

// The selection is read from the box's own cursor; selectionStart is never past selectionEnd,
// whichever end holds the anchor.
Span AccessiblePlainText::selected() const
{
    const QTextCursor cursor = edit()->textCursor();
    if (!cursor.hasSelection())
        return {};
    return {cursor.selectionStart(), cursor.selectionEnd()};
}

// Both ends are clamped into the text: the anchor goes to start and the position moves to end with
// KeepAnchor, so end before start selects backwards with the caret at end. On 10 characters, (-1,
// 20) selects 0..10, and the box then scrolls to show the caret.
void AccessiblePlainText::select(int start, int end)
{
    const int length = characterCount();
    QTextCursor cursor = edit()->textCursor();
    cursor.setPosition(std::clamp(start, 0, length));
    cursor.setPosition(std::clamp(end, 0, length), QTextCursor::KeepAnchor);
    edit()->setTextCursor(cursor);
    edit()->ensureCursorVisible();
}

int AccessiblePlainText::caret() const
{
    return edit()->textCursor().position();
}

Span AccessiblePlainText::lineAt(int offset) const
{
    // Lines as the box wraps them, which is how a sighted reader sees them.
    const int at = std::clamp(offset, 0, characterCount());
    // findBlock gives the paragraph that holds the offset, and the layout's line is looked up by
    // the offset within that paragraph.
    const QTextBlock block = edit()->document()->findBlock(at);
    const QTextLayout *layout = block.layout();
    const QTextLine line = layout ? layout->lineForTextPosition(at - block.position())
                                  : QTextLine();
    if (!line.isValid()) // not laid out yet: the whole paragraph
        return {block.position(), block.position() + block.length()};
    const int start = block.position() + line.textStart();
    const int end = start + line.textLength();
    // The line break that ends a paragraph belongs to its last line.
    const bool breakFollows = end < characterCount() && content().at(end) == QLatin1Char('\n');
    // For example, "hello world" wrapped after "hello " at offset 0 gives a second line with start
    // 6 and end 11, and 6..12 if a newline sits at 11.
    return {start, end + (breakFollows ? 1 : 0)};
}

// A cursor on the document, not the box's own cursor, so the caret and selection are left as they
// are. cursorRect answers in viewport coordinates, which the viewport's offset inside the box
// turns into widget coordinates.
QRect AccessiblePlainText::caretRect(int offset) const
{
    QTextCursor cursor(edit()->document());
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    const QRect inViewport = edit()->cursorRect(cursor);
    return inViewport.translated(edit()->viewport()->mapTo(edit(), QPoint(0, 0)));
}

// Widget coordinates go into the viewport's before the box finds the cursor at that point.
int AccessiblePlainText::offsetAt(QPoint inWidget) const
{
    const QPoint inViewport = edit()->viewport()->mapFrom(edit(), inWidget);
    return edit()->cursorForPosition(inViewport).position();
}

bool AccessiblePlainText::readOnly() const
{
    return edit()->isReadOnly();
}

// A fresh document cursor makes the edit. Its range comes already clamped from replaceText, or
// covers the whole text when it comes from setText.
void AccessiblePlainText::replace(int start, int end, const QString &text)
{
    QTextCursor cursor(edit()->document());
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}
