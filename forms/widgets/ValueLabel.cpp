#include "forms/widgets/ValueLabel.h"

ValueLabel::ValueLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setTextFormat(Qt::PlainText);
    setFocusPolicy(Qt::TabFocus);
}

void ValueLabel::setHeading(const QString &heading)
{
    m_heading = heading;
}

void ValueLabel::setValue(const QString &value)
{
    setText(value);
    m_hasValue = true;
    setAccessibleName(m_heading.isEmpty() ? value : m_heading + QStringLiteral(": ") + value);
}
