"""Under a window manager that does what programs ask of it (xfwm4, which, like the big
desktops' managers, leaves a window unfocused when it is mapped with user time 0): the
farewell window takes the keyboard focus when it comes up, so Enter reaches its Exit, and
Back leaves the input window alone on the screen, with the focus."""
import unittest

from desktop import (INPUT_WINDOW, ProgramTestCase, start_window_manager, wait_for_value,
                     wait_until)

# Ways the user leaves the input window: None is its title bar's close box.
WAYS_OUT = {"close box": None, "File > Exit": ("alt+f", "x")}


class WindowManager(ProgramTestCase):

    @classmethod
    def setUpClass(cls):
        cls.manager = start_window_manager()

    @classmethod
    def tearDownClass(cls):
        cls.manager.kill()  # see start_window_manager
        cls.manager.wait()

    def test_farewell_takes_the_focus_and_enter_ends_the_program(self):
        for way, keys in WAYS_OUT.items():
            with self.subTest(way):
                copy = self.launch()
                try:
                    self.leave_and_press_enter(copy, keys)
                finally:
                    if copy.poll() is None:  # a copy left running would refuse the next
                        self.kill(copy)

    def leave_and_press_enter(self, copy, keys):
        input_window = self.wait_for_window(copy, INPUT_WINDOW)
        if keys:
            self.desktop.press(input_window, *keys)
        else:
            self.desktop.close(input_window)
        farewell = self.wait_for_only_window(copy, other_than=input_window)
        self.wait_for_focus(farewell, "the farewell window")
        self.desktop.type("Return")  # to the window that has the focus: Exit
        self.assert_ends_cleanly(copy)

    def test_back_leaves_the_input_window_alone_with_the_focus(self):
        copy = self.launch()
        input_window = self.wait_for_window(copy, INPUT_WINDOW)
        self.desktop.press(input_window, "A")
        for _ in range(8):  # whatever the window manager's timing, every time
            self.desktop.press(input_window, "alt+c")
            reading = self.wait_for_only_window(copy, other_than=input_window)
            self.desktop.press(reading, "alt+b")
            wait_for_value(lambda: [w.id for w, _ in self.desktop.visible_windows(copy.pid)],
                           [input_window.id], "the input window alone after Back")
            self.wait_for_focus(input_window, "the input window")

    def wait_for_focus(self, window, name):
        def focused():
            return self.desktop.focus() == window.id
        focused.__name__ = f"the keyboard focus in {name}"
        wait_until(focused)


if __name__ == "__main__":
    unittest.main()
