#pragma once

#include <QObject>
#include <QString>

class QAccessibleInterface;

// News of what an action did, for a screen reader to speak without moving the focus (a
// status message, role "notification"): ticking the farewell window's box opens a page in
// the browser, which a sighted user sees come up and a blind user hears of here. Nothing
// is drawn. Qt before 6.8 has no way to ask for words to be spoken but an object that
// comes into view; from Qt 6.8 on the message is announced (QAccessibleAnnouncementEvent).
class StatusMessage : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    // Tells the text, after the events of the action that brought it have gone out (the
    // control's own news), so that it is heard after them, not cut off by them.
    void tell(const QString &text);

    QString text() const { return m_text; }

private:
    QString m_text;
};

// The message's accessible object, or the application's, which lists the messages among
// its children; null for any other object. A message belongs to the application, not to
// a window: a screen reader reads a message in a dialog together with all of the
// dialog's text.
QAccessibleInterface *statusMessageInterface(QObject *object);
