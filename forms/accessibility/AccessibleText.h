/*
 * Declares the shared accessible text object and the two text-control kinds built on it.
 * AccessibleText answers Qt's widget, text and editable-text queries through nine protected pure
 * virtuals, and each kind implements those for its own widget. Neither kind keeps state of its
 * own, so each answer is read from the widget when it is asked for. Every offset the virtuals take
 * or give is a character offset into the text that content() returns.
 */
#pragma once

#include "forms/accessibility/TextSegments.h"

#include <QAccessibleWidget>

class QLineEdit;
class QPlainTextEdit;

// What assistive technology reads and edits in a text control: the text, caret and
// selection, and the pieces of the text (TextSegments), which always come back at once.
// One control kind fills in the few things that differ below.
class AccessibleText : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface
{
public:
    // The role defaults to editable text; a kind that is not typed into passes its own role.
    explicit AccessibleText(QWidget *widget, QAccessible::Role role = QAccessible::EditableText);

    // Adds the text interfaces to the widget's interfaces, with the editable one only while
    // readOnly() is false.
    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString &text) override;
    // Drops label relations when the widget already has an accessible name of its own.
    QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
    relations(QAccessible::Relation match = QAccessible::AllRelations) const override;

    // QAccessibleTextInterface
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int *startOffset, int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int *startOffset,
                         int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int *startOffset, int *endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    // The control's whole text, read anew at each call; every offset below is an index into it.
    virtual QString content() const = 0;
    // Otherwise the start is never past the end.
    virtual TextSegments::Span selected() const = 0; // empty: no selection
    // Called with the offsets that clients give, unclamped, from the selection, caret and
    // scrolling calls.
    virtual void select(int start, int end) = 0;     // start == end: the caret alone
    virtual int caret() const = 0;
    // Handed to TextSegments::find for each before, at and after query.
    virtual TextSegments::Span lineAt(int offset) const = 0;
    // The zero-width caret's box before the character at offset; characterRect widens it and moves
    // it onto the screen.
    virtual QRect caretRect(int offset) const = 0; // in the widget's coordinates
    // The reverse of caretRect: from a point in widget coordinates to an offset.
    virtual int offsetAt(QPoint inWidget) const = 0;
    virtual bool readOnly() const = 0;
    // Called with 0 <= start <= end <= character count, and only while readOnly() is false.
    virtual void replace(int start, int end, const QString &text) = 0;

private:
    // Shared by the before, at and after queries, which differ only in where.
    QString piece(TextSegments::Where where, int offset, QAccessible::TextBoundaryType type,
                  int *startOffset, int *endOffset) const;
};

// A single-line text box (the name box, the refer-a-friend fields).
class AccessibleLineEdit : public AccessibleText
{
public:
    explicit AccessibleLineEdit(QLineEdit *edit);

protected:
    QString content() const override;
    TextSegments::Span selected() const override;
    void select(int start, int end) override;
    int caret() const override;
    TextSegments::Span lineAt(int offset) const override;
    QRect caretRect(int offset) const override;
    int offsetAt(QPoint inWidget) const override;
    bool readOnly() const override;
    void replace(int start, int end, const QString &text) override;

private:
    QLineEdit *edit() const;
};

// A multi-line box (the reading's panes, the message field); lines as it wraps them.
class AccessiblePlainText : public AccessibleText
{
public:
    explicit AccessiblePlainText(QPlainTextEdit *edit);

    // Adds multi-line to the shared text state.
    QAccessible::State state() const override;

protected:
    QString content() const override;
    TextSegments::Span selected() const override;
    void select(int start, int end) override;
    int caret() const override;
    TextSegments::Span lineAt(int offset) const override;
    QRect caretRect(int offset) const override;
    int offsetAt(QPoint inWidget) const override;
    bool readOnly() const override;
    void replace(int start, int end, const QString &text) override;

private:
    QPlainTextEdit *edit() const;
};
