#pragma once

#include <QLabel>

// A label for a value that a reading writes, in plain text: a stop of the Tab key, so that
// a screen reader reads it with its heading as the user reaches it.
//
// Qt lays out and draws the text of a label that takes the focus through a text document
// of its own: the same pixels, for a little more of a reading's time (bench_timings).
class ValueLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ValueLabel(const QString &text, QWidget *parent = nullptr);

    // The heading the value is read with, "Ruling Planet: Mercury"; none, the value alone.
    void setHeading(const QString &heading);
    // Shows the value, and names the label after it and its heading.
    void setValue(const QString &value);
    // Whether a value was shown; until then the label shows the text it was made with.
    bool hasValue() const { return m_hasValue; }

private:
    QString m_heading;
    bool m_hasValue = false;
};
