#pragma once

#include <QLabel>

// A label that opens something when clicked: bold, underlined, cyan, with a hand
// pointer. Used for every web link on the windows.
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
