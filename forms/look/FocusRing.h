#pragma once

class QApplication;

// Shows in every window which control has the keyboard focus: a ring round the control,
// in a tone (black, white or a grey) that stands out 3:1 both from the window round it and
// from the control's edge, judged from the pixels there. A side where no one tone does for
// the whole ring takes its own; where no tone can, its outer half stands out from the
// window and its inner half from the control. Controls keep their own look; the ring is
// drawn above them and follows the focus from control to control and from window to
// window.
// Install once, after the application object exists and before the first window.
void installFocusRing(QApplication *app);
