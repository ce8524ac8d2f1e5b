#pragma once

#include "forms/widgets/TextBox.h"

#include <QClipboard>

// The name box, which holds to the name rule on every route. A typed character goes
// through the rule (nameKeyFilter) before the box sees it and may be replaced or dropped.
// Text that arrives whole — several characters from one key, committed by an input method
// (dead keys, compose, IMEs) or through assistive technology, pasted by key, menu or middle
// click, or dropped — enters as typing its characters one by one would (nameTextFilter).
// A refusal is reported once per key or arrival. A validator would not do: it also judges
// the program's own setText, and cannot tell one arrival from the next to say so once.
class NameBox : public TextBox
{
    Q_OBJECT

public:
    explicit NameBox(QWidget *parent = nullptr);

    // Enters `text` at the caret as typing it would; refused() if any of it was.
    void enter(QStringView text);

signals:
    // Some of what arrived was refused; the window tells the user.
    void refused();

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    bool typeIn(QStringView text);        // true: something was refused
    bool typeKey(const QKeyEvent *event); // true: the rule took the key
    void pasteFrom(QClipboard::Mode mode);
};
