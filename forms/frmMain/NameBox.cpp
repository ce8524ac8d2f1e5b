#include "forms/frmMain/NameBox.h"
#include "forms/frmMain/NameFilter.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <algorithm>
#include <optional>

NameBox::NameBox(QWidget *parent)
    : TextBox(QString(), parent)
{
}

void NameBox::enter(QStringView text)
{
    if (typeIn(text))
        emit refused();
}

bool NameBox::typeIn(QStringView text)
{
    const NameEdit edit = nameTextFilter(text, hasSelectedText());
    if (edit.edits) {
        // One replacement, so a long text costs one edit and one undo step.
        const int end = hasSelectedText() ? selectionEnd() : cursorPosition();
        int start = hasSelectedText() ? selectionStart() : cursorPosition();
        start -= int(std::min<qsizetype>(edit.erased, start));
        setSelection(start, end - start);
        insert(edit.inserted);
    }
    return edit.refused;
}

void NameBox::pasteFrom(QClipboard::Mode mode)
{
    enter(QGuiApplication::clipboard()->text(mode));
}

void NameBox::focusInEvent(QFocusEvent *event)
{
    // Tab selects the name on the way in, and Qt tells of the selection before it tells of
    // the focus; Orca 48 that takes in the selection first follows the caret into the box
    // and never says which box it is ("Name text"). The focus is told first here too.
    QAccessibleEvent focus(this, QAccessible::Focus);
    QAccessible::updateAccessibility(&focus);
    TextBox::focusInEvent(event);
}

bool NameBox::typeKey(const QKeyEvent *event)
{
    // Keys that move the focus or delete forwards type no character.
    static constexpr Qt::Key kNotTyped[] = {Qt::Key_Tab, Qt::Key_Backtab, Qt::Key_Delete};
    if (event->text().isEmpty()
        || std::ranges::find(kNotTyped, event->key()) != std::end(kNotTyped))
        return false;
    if (event->text().size() > 1) { // several characters from one key go as a whole
        enter(event->text());
        return true;
    }
    const int typed = event->text().at(0).unicode();
    const std::optional<int> passed = nameKeyFilter(typed);
    if (passed == typed)
        return false; // the box handles it as it is, Enter and Backspace included
    if (passed)
        insert(QString(QChar(*passed)));
    else
        emit refused();
    return true;
}

void NameBox::keyPressEvent(QKeyEvent *event)
{
    if (typeKey(event))
        return;
    // These paste without typing a character (Shift+Insert, and on X11 Ctrl+Shift+Insert
    // the selection).
    if (!isReadOnly() && event->matches(QKeySequence::Paste)) {
        const bool selection = event->key() == Qt::Key_Insert
                               && event->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier)
                               && QGuiApplication::clipboard()->supportsSelection();
        pasteFrom(selection ? QClipboard::Selection : QClipboard::Clipboard);
        return;
    }
    TextBox::keyPressEvent(event);
}

void NameBox::inputMethodEvent(QInputMethodEvent *event)
{
    // What is being composed shows as it is; what the input method commits is filtered.
    // Backspaces in a commit widen what it replaces before the caret.
    const NameEdit edit = nameTextFilter(event->commitString(), hasSelectedText());
    const int caret = (hasSelectedText() ? selectionStart() : cursorPosition())
                      + event->replacementStart();
    const int erased = int(std::min<qsizetype>(edit.erased, std::max(caret, 0)));
    QInputMethodEvent filtered(event->preeditString(), event->attributes());
    filtered.setCommitString(edit.inserted, event->replacementStart() - erased,
                             event->replacementLength() + erased);
    TextBox::inputMethodEvent(&filtered);
    event->setAccepted(filtered.isAccepted());
    // The message waits until the commit is over, so whoever sent it (an input method,
    // a screen reader's edit) is not kept waiting on it.
    if (edit.refused)
        QMetaObject::invokeMethod(this, &NameBox::refused, Qt::QueuedConnection);
}

void NameBox::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection where it was pressed.
    if (event->button() == Qt::MiddleButton && !isReadOnly()
        && QGuiApplication::clipboard()->supportsSelection()) {
        deselect();
        pasteFrom(QClipboard::Selection);
        return;
    }
    TextBox::mouseReleaseEvent(event);
}

void NameBox::dropEvent(QDropEvent *event)
{
    // Moving text within the box brings nothing new.
    if (event->source() == this || isReadOnly() || !event->mimeData()->hasText()) {
        TextBox::dropEvent(event);
        return;
    }
    setCursorPosition(cursorPositionAt(event->position().toPoint()));
    // A copy, never a move: the source keeps what the rule refused.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    QDragLeaveEvent dropped; // stop showing the drop point, as after any drop
    TextBox::dragLeaveEvent(&dropped);
    // The message waits until the drop is over, so the source is not kept waiting.
    if (typeIn(event->mimeData()->text()))
        QMetaObject::invokeMethod(this, &NameBox::refused, Qt::QueuedConnection);
}

namespace {

QAction *standardPaste(const QMenu *menu)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    return menu->findChild<QAction *>(QStringLiteral("edit-paste"), Qt::FindDirectChildrenOnly);
#else
    // The line edit names none of its menu actions (its multi-line box does;
    // QTBUG-112721, mended in Qt 6.8 and a 6.7 patch release): its Paste is the action
    // with Qt's own caption for it, in the language Qt speaks. Named apart, so that the
    // program's own translations (lupdate) do not take Qt's words in.
    static constexpr char qtContext[] = "QLineEdit";
    static constexpr char qtCaption[] = "&Paste";
    const QString caption = QCoreApplication::translate(qtContext, qtCaption);
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == caption)
            return action;
    }
    return nullptr;
#endif
}

} // namespace

void NameBox::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu();
    if (QAction *qtPaste = standardPaste(menu)) {
        // Replaced rather than rewired: how Qt connects its own Paste does not matter.
        auto *paste = new QAction(qtPaste->icon(), qtPaste->text(), menu);
        paste->setObjectName(QStringLiteral("edit-paste"));
        paste->setEnabled(qtPaste->isEnabled());
        connect(paste, &QAction::triggered, this, [this] { pasteFrom(QClipboard::Clipboard); });
        menu->insertAction(qtPaste, paste);
        menu->removeAction(qtPaste);
    }
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}
