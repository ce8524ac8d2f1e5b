#include "forms/widgets/PickList.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QItemSelectionModel>
#include <QKeyEvent>

namespace {

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// From Qt 6.7 on, the list selects every new choice in its popup, shown or not, and the
// popup's list then tells assistive technology of each selection (QListView::
// selectionChanged, still so in Qt 6.8.2). While the popup is hidden its selection follows
// the choice without a word; the popup reads it as it opens. Kept quiet from 6.8 on, the
// first Qt the program is built and tested with that does it.
class QuietWhileHidden : public QItemSelectionModel
{
public:
    explicit QuietWhileHidden(QAbstractItemView *popupList)
        : QItemSelectionModel(popupList->model(), popupList)
        , m_popupList(popupList)
    {
    }

    void setCurrentIndex(const QModelIndex &index, SelectionFlags command) override
    {
        const QSignalBlocker quiet(m_popupList->isVisible() ? nullptr : this);
        QItemSelectionModel::setCurrentIndex(index, command);
    }

    void select(const QItemSelection &selection, SelectionFlags command) override
    {
        const QSignalBlocker quiet(m_popupList->isVisible() ? nullptr : this);
        QItemSelectionModel::select(selection, command);
    }
    using QItemSelectionModel::select;

private:
    QAbstractItemView *m_popupList;
};
#endif

} // namespace

PickList::PickList(QWidget *parent)
    : QComboBox(parent)
{
    setEditable(false);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    view()->setSelectionModel(new QuietWhileHidden(view()));
#endif
    connect(this, &QComboBox::currentIndexChanged, this, &PickList::tellEntry);
}

// The new entry is told as inserted, without the old one removed: a screen reader takes
// the removal of text for the user deleting it, and says so. From Qt 6.8 on it is told as
// the list's new value too, which reaches assistive technology as a change of the list's
// selection.
void PickList::tellEntry()
{
    QAccessibleTextInsertEvent changed(this, 0, currentText());
    QAccessible::updateAccessibility(&changed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleValueChangeEvent chosen(this, currentText());
    QAccessible::updateAccessibility(&chosen);
#endif
}

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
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
    // Characters typed in a row search together, from the current entry on, as Qt's own
    // list does from 6.7 on; a new search, after a pause, starts after the current entry,
    // so the same first letter typed again after a pause moves on.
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
#endif
