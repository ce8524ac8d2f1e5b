#pragma once

class QApplication;

// Shows in every window which control has the keyboard focus: a ring round the control,
// 2 pixels of white outside 2 pixels of black, so that one of the two stands out from
// whatever lies beside it, and each from its own neighbour where light controls stand on
// a dark window. Controls keep their own look; the ring is drawn above them and follows
// the focus from control to control and from window to window.
// Install once, after the application object exists and before the first window.
void installFocusRing(QApplication *app);
