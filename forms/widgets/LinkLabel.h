#pragma once

#include <QLabel>

// A label that opens something when clicked: bold, underlined, cyan, with a hand
// pointer. Used for every web link on the windows. The keyboard reaches it by Tab, and
// Enter or Space opens it as a click does.
class LinkLabel : public QLabel
{
    Q_OBJECT

public:
    explicit LinkLabel(const QString &text, QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
};

// Puts the links of `lastControl`'s window in the Tab order right after it, in the order
// they were made, so that the window's own controls keep their order and come first.
void placeLinksAfter(QWidget *lastControl);
