#pragma once

#include <QComboBox>
#include <QElapsedTimer>

// A drop-down list the user picks from and never types into. Typing the first
// characters of an entry chooses it, as in any Qt list; its hidden popup never tells
// assistive technology of a choice, which a screen reader would follow into the popup
// and then hear no later change of the list (seen with Qt 6.4.2 and Orca 43).
class PickList : public QComboBox
{
    Q_OBJECT

public:
    explicit PickList(QWidget *parent = nullptr);

private:
    void tellEntry();

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
protected:
    // Qt's own type-ahead goes through the hidden popup, whose list sends a focus event
    // without having the focus (QTBUG-118800, mended in Qt 6.7; Qt's own is used from 6.8
    // on, the first Qt the program is built and tested with that has the mend): the
    // choice is made here.
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_typed; // what has been typed in a row, quickly enough
    QElapsedTimer m_sinceTyped;
#endif
};
