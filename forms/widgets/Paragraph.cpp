#include "forms/widgets/Paragraph.h"

Paragraph::Paragraph(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setWordWrap(true);
}
