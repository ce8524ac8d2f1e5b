#pragma once

#include <QWidget>

// A window of its own that speaks to the user as a dialog does, though it is no QDialog:
// it runs no event loop of its own and answers to no Enter or Escape of a dialog's.
// Assistive technology knows it as a dialog and reads its text as it opens; Qt would make
// it a nameless filler (QAccessibleWidget's default role, Client, still so in Qt 6.12 dev).
class DialogWindow : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;
};
