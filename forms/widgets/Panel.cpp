#include "forms/widgets/Panel.h"

Panel::Panel(QWidget *parent)
    : QFrame(parent)
{
    setFrameStyle(QFrame::Box | QFrame::Plain);
}
