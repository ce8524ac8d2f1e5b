#pragma once

#include <QLineEdit>

// A single-line text box of the program's own (the name box, the refer-a-friend fields):
// it takes text of any length, where Qt's own stops at 32767 characters. Assistive
// technology reads it through the program's own interface (forms/accessibility/).
class TextBox : public QLineEdit
{
    Q_OBJECT

public:
    explicit TextBox(const QString &text, QWidget *parent = nullptr);
};
