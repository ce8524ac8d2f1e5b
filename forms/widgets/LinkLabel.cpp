#include "forms/widgets/LinkLabel.h"
#include "forms/look/Looks.h"

#include <QKeyEvent>
#include <QMouseEvent>

LinkLabel::LinkLabel(const QString &text, QWidget *parent)
    : QLabel(text, parent)
{
    setFont(uiFont(8.25, FontWeight::Bold, FontLine::Underlined));
    setTextColor(this, Colors::kLink);
    setCursor(Qt::PointingHandCursor);
    setWordWrap(true);
    setTextFormat(Qt::PlainText);
    setAccessibleName(text);
    setFocusPolicy(Qt::TabFocus); // a click opens it at once, and leaves the focus where it was
}

void LinkLabel::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void LinkLabel::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != Qt::Key_Space) {
        QLabel::keyPressEvent(event);
        return;
    }
    // A key held down opens the page once, not once for each repeat.
    if (!event->isAutoRepeat())
        emit clicked();
}

void placeLinksAfter(QWidget *lastControl)
{
    QWidget *previous = lastControl;
    for (LinkLabel *link : lastControl->window()->findChildren<LinkLabel *>()) {
        QWidget::setTabOrder(previous, link);
        previous = link;
    }
}
