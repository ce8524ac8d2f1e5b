#pragma once

#include <QString>

class QPushButton;
class QWidget;

// Small helpers for building a window's controls.

// Gives a control its design-time name, by which tests find it again.
template<typename Widget>
Widget *named(Widget *widget, const char *name)
{
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A caption as shown: written, "&" marks an access key and "&&" stands for one "&".
QString shownCaption(const QString &written);

// A command button with a light grey face and a bold caption; "&" marks its access key.
// It is never a default button, so Enter and Escape do not press it.
QPushButton *createCommandButton(const char *name, const QString &caption, QWidget *parent);

class QGroupBox;

// A frame with a caption, the caption drawn in the frame's text colour whatever the
// style: Qt's own styles differ, and "windows" would draw it in the fields' text colour.
QGroupBox *createFrame(const char *name, const QString &caption, QWidget *parent);
