#include "forms/widgets/TextBox.h"

#include <limits>

TextBox::TextBox(const QString &text, QWidget *parent)
    : QLineEdit(text, parent)
{
    setMaxLength(std::numeric_limits<int>::max());
}
