#pragma once

class QApplication;

// Shows in every window which control has the keyboard focus: a ring round the control,
// black outside and white inside, so that one of the two stands out from whatever colour
// lies behind it. Controls keep their own look; the ring is drawn above them and follows
// the focus from control to control and from window to window.
// Install once, after the application object exists and before the first window.
void installFocusRing(QApplication *app);
