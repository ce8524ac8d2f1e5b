#pragma once

#include <QLabel>

// A label for a value that a reading writes: a stop of the Tab key, so that a screen
// reader reads it with its heading as the user reaches it, and drawn as plain text.
//
// Qt gives every text label that takes the focus a rich-text control
// (QLabelPrivate::needTextControl; still so in Qt 6.12 dev): the caption becomes a text
// document, laid out for each size hint and each paint, which tripled a reading's layout
// work. This label shows plain text only, so it measures and draws it as QLabel does for
// a label that takes no focus, and never makes that control.
class ValueLabel : public QLabel
{
    Q_OBJECT

public:
    explicit ValueLabel(const QString &text, QWidget *parent = nullptr);

    // The heading the value is read with, "Ruling Planet: Mercury"; none, the value alone.
    void setHeading(const QString &heading);
    // Shows the value, and names the label after it and its heading.
    void setValue(const QString &value);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    int textFlags() const;
    QSize sizeForWidth(int width) const;

    QString m_heading;
};
