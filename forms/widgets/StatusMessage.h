#pragma once

#include <QLabel>

// News of what an action did, for a screen reader to speak without moving the focus:
// ticking the farewell window's box asks the browser to open a page, which a sighted user
// sees come up and a blind user hears of here. Nothing is drawn.
// From Qt 6.8 the news is Qt's announcement (QAccessibleAnnouncementEvent) of the control
// the action belongs to. Qt before 6.8 has no way to ask for words to be spoken but a
// notification that comes into view: the message is then this empty label, shown each
// time it tells, which assistive technology knows as a notification.
class StatusMessage : public QLabel
{
    Q_OBJECT

public:
    // A message about `control`, in its window.
    explicit StatusMessage(QWidget *control);

    // Tells the text, after the events of the action that brought it have gone out (the
    // control's own news), so that it is heard after them, not cut off by them.
    void tell(const QString &text);

private:
    QWidget *m_control;
};
