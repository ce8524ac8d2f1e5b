#include "forms/frmDisplay/PaneClipboard.h"
#include "forms/widgets/ReadOnlyPane.h"

#include <QClipboard>
#include <QGuiApplication>

void PaneClipboard::watch(ReadOnlyPane *pane)
{
    for (auto event : {&ReadOnlyPane::clicked, &ReadOnlyPane::mouseDown, &ReadOnlyPane::mouseMove,
                       &ReadOnlyPane::mouseUp}) {
        QObject::connect(pane, event, pane, [this] { emptyIfPaneCopy(); });
    }
    QObject::connect(pane, &QPlainTextEdit::textChanged, pane, [this] { emptyIfPaneCopy(); });
    QObject::connect(pane, &ReadOnlyPane::copied, pane,
                     [this](const QString &copied) { remember(copied); });
}

void PaneClipboard::emptyIfPaneCopy()
{
    if (m_copied.isEmpty())
        return;
    // Compare contents rather than ask who owns the clipboard: ownership is not
    // reported reliably on every desktop.
    QClipboard *clipboard = QGuiApplication::clipboard();
    if (clipboard->text() == m_copied)
        clipboard->clear();
    // Either it is gone now or something else has replaced it: nothing left to take back.
    m_copied.clear();
}

void PaneClipboard::remember(const QString &copied)
{
    m_copied = copied;
}
