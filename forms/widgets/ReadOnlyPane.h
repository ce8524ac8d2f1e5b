#pragma once

#include "forms/widgets/TextArea.h"

// A multi-line box for reading a paragraph: the text wraps at the box's width, only a
// vertical scroll bar is shown, and the user can place the caret, select, scroll and
// copy but never change the text. It reports the user's mouse activity and copies so a
// window can react to them.
class ReadOnlyPane : public TextArea
{
    Q_OBJECT

public:
    explicit ReadOnlyPane(QWidget *parent = nullptr);

signals:
    void mouseDown();
    void mouseMove();
    void mouseUp();
    void clicked(); // a press and a release of the same button over the pane
    // The pane has just put this text on the clipboard (copy key or context menu).
    void copied(const QString &text);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void reportCopy();

    Qt::MouseButton m_pressedButton = Qt::NoButton;
};
