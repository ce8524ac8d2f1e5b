#include "PaintWatch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QWidget>

PaintWatch *PaintWatch::arm(Match matches, Then then)
{
    auto *watch = new PaintWatch(std::move(matches), std::move(then));
    QCoreApplication::instance()->installEventFilter(watch);
    return watch;
}

PaintWatch::PaintWatch(Match matches, Then then)
    : QObject(QCoreApplication::instance())
    , m_matches(std::move(matches))
    , m_then(std::move(then))
{
}

bool PaintWatch::eventFilter(QObject *receiver, QEvent *event)
{
    if (event->type() != QEvent::Paint || !receiver->isWidgetType())
        return false;
    QPointer<QWidget> window = static_cast<QWidget *>(receiver)->window();
    if (!m_matches(window))
        return false;
    // Stop looking at every event at once; the rest of this repaint goes on unwatched.
    QCoreApplication::instance()->removeEventFilter(this);
    QMetaObject::invokeMethod(
        this,
        [this, window] {
            m_then(window);
            deleteLater();
        },
        Qt::QueuedConnection);
    return false;
}
