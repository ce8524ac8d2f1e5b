#pragma once

#include <QFrame>

// A frame lined with a thin box that holds controls (the reading's panels, the offers'
// frame). Assistive technology passes over it (forms/accessibility/).
class Panel : public QFrame
{
    Q_OBJECT

public:
    explicit Panel(QWidget *parent = nullptr);
};
