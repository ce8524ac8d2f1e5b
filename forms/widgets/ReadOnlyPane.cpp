#include "forms/widgets/ReadOnlyPane.h"
#include "forms/look/StablePalette.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>

ReadOnlyPane::ReadOnlyPane(QWidget *parent)
    : TextArea(parent)
{
    setReadOnly(true);
    // Selectable by keyboard keeps the caret visible and lets Shift+arrows select.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setVerticalScrollBar(new StableScrollBar(Qt::Vertical));
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    viewport()->setMouseTracking(true); // moves without a button pressed are reported too
}

void ReadOnlyPane::keyPressEvent(QKeyEvent *event)
{
    QPlainTextEdit::keyPressEvent(event);
    if (event->matches(QKeySequence::Copy))
        reportCopy();
}

void ReadOnlyPane::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = createStandardContextMenu(event->pos());
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Qt's own copy runs first (it was connected first), so the clipboard is filled here.
    if (QAction *copy = menu->findChild<QAction *>(QStringLiteral("edit-copy")))
        connect(copy, &QAction::triggered, this, &ReadOnlyPane::reportCopy);
    menu->popup(event->globalPos());
}

void ReadOnlyPane::mousePressEvent(QMouseEvent *event)
{
    QPlainTextEdit::mousePressEvent(event);
    m_pressedButton = event->button();
    emit mouseDown();
}

void ReadOnlyPane::mouseMoveEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseMoveEvent(event);
    emit mouseMove();
}

void ReadOnlyPane::mouseReleaseEvent(QMouseEvent *event)
{
    QPlainTextEdit::mouseReleaseEvent(event);
    emit mouseUp();
    const bool sameButton = event->button() == m_pressedButton;
    m_pressedButton = Qt::NoButton;
    if (sameButton && viewport()->rect().contains(event->position().toPoint()))
        emit clicked();
}

void ReadOnlyPane::reportCopy()
{
    if (textCursor().hasSelection())
        emit copied(QGuiApplication::clipboard()->text());
}
