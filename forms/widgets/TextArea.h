#pragma once

#include <QPlainTextEdit>

// A multi-line text box of the program's own (the reading's panes, the message field):
// Tab leaves it, as it leaves any other field. Assistive technology reads it through the
// program's own interface (forms/accessibility/).
class TextArea : public QPlainTextEdit
{
    Q_OBJECT

public:
    explicit TextArea(QWidget *parent = nullptr);
};
