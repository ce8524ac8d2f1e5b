#include "forms/widgets/PickList.h"

#include <QApplication>
#include <QKeyEvent>

PickList::PickList(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
}

void PickList::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool types =
        !text.isEmpty() && text.at(0).isPrint() && event->key() != Qt::Key_Space
        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (!types) {
        QComboBox::keyPressEvent(event);
        return;
    }
    // Characters typed in a row search together; a new search starts after the current
    // entry, so typing the same first letter again moves on.
    const bool inARow = m_sinceTyped.isValid()
                        && m_sinceTyped.elapsed() <= QApplication::keyboardInputInterval();
    m_sinceTyped.start();
    m_typed = inARow ? m_typed + text : text;
    const int from = inARow ? currentIndex() : currentIndex() + 1;
    for (int step = 0; step < count(); ++step) {
        const int entry = (from + step) % count();
        if (itemText(entry).startsWith(m_typed, Qt::CaseInsensitive)) {
            setCurrentIndex(entry);
            break;
        }
    }
    event->accept();
}
