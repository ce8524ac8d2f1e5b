#pragma once

#include <QString>

class ReadOnlyPane;

// What the reading panes do to the system clipboard: text copied from a pane is taken
// off the clipboard again at the next event of any pane watched by the same rule (a
// text change, a click, a mouse press, move or release), so a reading's text does not
// linger there. Whatever else is on the clipboard, put there by the user from another
// program, is left alone. One rule serves the panes of every reading window in turn,
// so the next reading's text takes back what was copied from the last.
class PaneClipboard
{
public:
    // Connects the pane's five events to emptyIfPaneCopy() and records what it copies.
    // The rule must outlive the pane.
    void watch(ReadOnlyPane *pane);

    // The one operation every pane event runs.
    void emptyIfPaneCopy();

    // A pane has just put this text on the clipboard.
    void remember(const QString &copied);

private:
    // The text a pane last copied; forgotten once it has left the clipboard.
    QString m_copied;
};
