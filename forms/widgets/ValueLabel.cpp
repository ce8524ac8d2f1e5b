#include "forms/widgets/ValueLabel.h"

#include <QEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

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
    setAccessibleName(m_heading.isEmpty() ? value : m_heading + QStringLiteral(": ") + value);
}

int ValueLabel::textFlags() const
{
    return int(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0);
}

QSize ValueLabel::sizeForWidth(int width) const
{
    const QMargins margins = contentsMargins() + QMargins(margin(), margin(), margin(), margin());
    const int inner = (width < 0 ? 2000 : width) - margins.left() - margins.right();
    const QFontMetrics metrics = fontMetrics();
    // As QLabel: no text still takes the room of one average character.
    const QSize text =
        this->text().isEmpty()
            ? QSize(metrics.averageCharWidth(), metrics.lineSpacing())
            : metrics.boundingRect(0, 0, inner, 2000, textFlags(), this->text()).size();
    return text.grownBy(margins).expandedTo(minimumSize());
}

QSize ValueLabel::sizeHint() const
{
    return sizeForWidth(wordWrap() ? width() : -1);
}

QSize ValueLabel::minimumSizeHint() const
{
    return sizeHint();
}

int ValueLabel::heightForWidth(int width) const
{
    return sizeForWidth(width).height();
}

bool ValueLabel::event(QEvent *event)
{
    // QLabel makes its text control as it is polished; nothing else here needs QLabel's
    // own handling of the polish.
    if (event->type() == QEvent::Polish)
        return QFrame::event(event);
    return QLabel::event(event);
}

void ValueLabel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    drawFrame(&painter);
    QStyleOption option;
    option.initFrom(this);
    const QRect place =
        contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
    style()->drawItemText(&painter, place, textFlags() | Qt::TextForceLeftToRight, option.palette,
                          isEnabled(), text(), foregroundRole());
}

void ValueLabel::focusInEvent(QFocusEvent *event)
{
    QFrame::focusInEvent(event); // no text control: nothing to select or follow
}
