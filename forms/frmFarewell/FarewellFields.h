#pragma once

#include <variant>

class QString;
class QWidget;
class TextArea;
class TextBox;

// A refer-a-friend field of the farewell window: a one-line or a multi-line text box.
using FormField = std::variant<TextBox *, TextArea *>;

// A field's text, read and written. A multi-line field keeps its line breaks as CR LF,
// the form in which the refer-a-friend page receives them.
QString fieldText(FormField field);
void setFieldText(FormField field, const QString &text);

// The field as the control it is.
QWidget *fieldWidget(FormField field);
