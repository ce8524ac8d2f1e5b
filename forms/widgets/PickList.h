#pragma once

#include <QComboBox>
#include <QElapsedTimer>

// A drop-down list the user picks from and never types into. Typing the first
// characters of an entry chooses it, as in any Qt list, but the choice is made here and
// not through the list's hidden popup: with Qt 6.4 that popup tells assistive technology
// of such a choice as a selection of its own, with the focus on it (QListView sends a
// focus event for a list without the focus: QTBUG-118800, mended in Qt 6.7), and a
// screen reader then follows the hidden popup and hears no later change of the list
// (seen with Qt 6.4.2 and Orca 43).
class PickList : public QComboBox
{
    Q_OBJECT

public:
    explicit PickList(QWidget *parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_typed; // what has been typed in a row, quickly enough
    QElapsedTimer m_sinceTyped;
};
