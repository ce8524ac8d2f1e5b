#include "forms/frmFarewell/FarewellFields.h"
#include "forms/widgets/TextArea.h"
#include "forms/widgets/TextBox.h"

namespace {

QString textOf(const TextBox *line)
{
    return line->text();
}

QString textOf(const TextArea *box)
{
    return box->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

void setTextOf(TextBox *line, const QString &text)
{
    line->setText(text);
}

void setTextOf(TextArea *box, const QString &text)
{
    box->setPlainText(text);
}

} // namespace

QString fieldText(FormField field)
{
    return std::visit([](const auto *kind) { return textOf(kind); }, field);
}

void setFieldText(FormField field, const QString &text)
{
    std::visit([&text](auto *kind) { setTextOf(kind, text); }, field);
}

QWidget *fieldWidget(FormField field)
{
    return std::visit([](QWidget *widget) { return widget; }, field);
}
