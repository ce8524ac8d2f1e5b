#include "forms/frmFarewell/FarewellFields.h"
#include "forms/widgets/TextArea.h"
#include "forms/widgets/TextBox.h"

namespace {

// Calls whichever of the functions takes the field's kind.
template<class... Kinds>
struct ForEachKind : Kinds... {
    using Kinds::operator()...;
};
template<class... Kinds>
ForEachKind(Kinds...) -> ForEachKind<Kinds...>; // clang 14 does not deduce it itself

} // namespace

QString fieldText(FormField field)
{
    return std::visit(ForEachKind{[](const TextBox *line) { return line->text(); },
                                  [](const TextArea *box) {
                                      return box->toPlainText().replace(QLatin1Char('\n'),
                                                                        QLatin1String("\r\n"));
                                  }},
                      field);
}

void setFieldText(FormField field, const QString &text)
{
    std::visit(ForEachKind{[&text](TextBox *line) { line->setText(text); },
                           [&text](TextArea *box) { box->setPlainText(text); }},
               field);
}

QWidget *fieldWidget(FormField field)
{
    return std::visit([](QWidget *widget) { return widget; }, field);
}
