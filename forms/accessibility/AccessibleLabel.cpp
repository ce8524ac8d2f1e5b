#include "forms/accessibility/AccessibleLabel.h"
#include "forms/accessibility/AccessibleNames.h"
#include "forms/widgets/Controls.h"
#include "forms/widgets/LinkLabel.h"

#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTextDocument>

namespace {

// The heading that names this label as its buddy, if any.
const QLabel *headingOf(const QWidget *label)
{
    if (!label->parentWidget())
        return nullptr;
    for (const QObject *sibling : label->parentWidget()->children()) {
        const auto *heading = qobject_cast<const QLabel *>(sibling);
        if (heading && heading != label && heading->buddy() == label)
            return heading;
    }
    return nullptr;
}

// Whether a visible opaque sibling in front of the widget covers all of it. Siblings
// later in the list are in front.
bool coveredBySibling(const QWidget *widget)
{
    const QWidget *parent = widget->parentWidget();
    if (!parent)
        return false;
    const QObjectList &siblings = parent->children();
    for (qsizetype i = siblings.indexOf(widget) + 1; i < siblings.size(); ++i) {
        const auto *front = qobject_cast<const QWidget *>(siblings.at(i));
        if (front && !front->isWindow() && front->isVisible() && front->autoFillBackground()
            && front->geometry().contains(widget->geometry()))
            return true;
    }
    return false;
}

// Tells assistive technology whether the widget is showing, as its interface says.
void tellShowing(QWidget *widget)
{
    QAccessibleInterface *face = widget ? QAccessible::queryAccessibleInterface(widget) : nullptr;
    if (!face || !widget->isVisible())
        return;
    const QAccessible::State state = face->state();
    QAccessibleEvent told(widget, state.invisible || state.offscreen ? QAccessible::ObjectHide
                                                                     : QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&told);
}

class CoveringReporter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *label = static_cast<QWidget *>(watched);
        if (!QAccessible::isActive())
            return false;
        if (event->type() == QEvent::Show) // after Qt's own word, which follows this event
            QMetaObject::invokeMethod(
                this, [shown = QPointer<QWidget>(label)] { tellShowing(shown); },
                Qt::QueuedConnection);
        else if (event->type() == QEvent::ZOrderChange && label->parentWidget())
            for (QLabel *beside :
                 label->parentWidget()->findChildren<QLabel *>(QString(),
                                                               Qt::FindDirectChildrenOnly))
                tellShowing(beside);
        return false;
    }
};

} // namespace

void AccessibleLabel::reportCovering(QLabel *label)
{
    static CoveringReporter reporter;
    label->installEventFilter(&reporter);
}

AccessibleLabel::AccessibleLabel(QLabel *label)
    : QAccessibleWidget(label, qobject_cast<LinkLabel *>(label) ? QAccessible::Link
                                                                : QAccessible::StaticText)
{
    reportCovering(label);
}

QLabel *AccessibleLabel::label() const
{
    return static_cast<QLabel *>(widget());
}

bool AccessibleLabel::isPicture() const
{
    return !label()->pixmap().isNull();
}

void *AccessibleLabel::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::ImageInterface && isPicture())
        return static_cast<QAccessibleImageInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::Role AccessibleLabel::role() const
{
    if (QAccessibleWidget::role() == QAccessible::StaticText && isPicture())
        return QAccessible::Graphic;
    return QAccessibleWidget::role();
}

QAccessible::State AccessibleLabel::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    if (coveredBySibling(widget()))
        state.offscreen = true;
    if (role() == QAccessible::Link)
        state.linked = true;
    return state;
}

QString AccessibleLabel::shownText() const
{
    QString text = label()->text();
    const Qt::TextFormat format = label()->textFormat();
    if (format == Qt::RichText || (format == Qt::AutoText && Qt::mightBeRichText(text))) {
        QTextDocument document;
        document.setHtml(text);
        text = document.toPlainText();
    }
    // With a buddy, "&" marks the key that moves to it.
    return label()->buddy() ? shownCaption(text) : text;
}

QString AccessibleLabel::text(QAccessible::Text type) const
{
    if (type != QAccessible::Name || !widget()->accessibleName().isEmpty())
        return QAccessibleWidget::text(type);
    if (const QLabel *heading = headingOf(widget()))
        return shownCaption(heading->text()) + QStringLiteral(": ") + shownText();
    return shownText();
}

QList<QPair<QAccessibleInterface *, QAccessible::Relation>>
AccessibleLabel::relations(QAccessible::Relation match) const
{
    // A label is known by its own text: Qt makes every control in a group box with a
    // title labelled by the box (QAccessibleWidget::relations, still so in Qt 6.12 dev),
    // and a screen reader then takes a paragraph there for the label of something else
    // and never reads it with the window.
    auto related = AccessibleNames::knownByName(QAccessibleWidget::relations(match), true);
    if ((match & QAccessible::Labelled) && label()->buddy()) {
        if (QAccessibleInterface *buddy = QAccessible::queryAccessibleInterface(label()->buddy()))
            related.append({buddy, QAccessible::Labelled});
    }
    return related;
}

QString AccessibleLabel::imageDescription() const
{
    return text(QAccessible::Name);
}

QSize AccessibleLabel::imageSize() const
{
    return label()->pixmap().deviceIndependentSize().toSize();
}

QPoint AccessibleLabel::imagePosition() const
{
    return rect().topLeft();
}

QStringList AccessibleLabel::actionNames() const
{
    if (role() == QAccessible::Link)
        return {pressAction()};
    return QAccessibleWidget::actionNames();
}

void AccessibleLabel::doAction(const QString &actionName)
{
    auto *link = qobject_cast<LinkLabel *>(widget());
    if (link && actionName == pressAction())
        emit link->clicked();
    else
        QAccessibleWidget::doAction(actionName);
}

QStringList AccessibleLabel::keyBindingsForAction(const QString &actionName) const
{
    if (role() == QAccessible::Link)
        return {};
    return QAccessibleWidget::keyBindingsForAction(actionName);
}
