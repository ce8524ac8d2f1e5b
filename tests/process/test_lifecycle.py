"""Start-up, the single-copy rule and the way out, with real processes on a real display."""
import os
import socket
import subprocess
import unittest

from Xlib import Xatom

from desktop import INPUT_WINDOW, MESSAGE_BOX, ProgramTestCase, wait_for_value, wait_until
import screenreader as sr


class Lifecycle(ProgramTestCase):

    def start_first_copy(self):
        copy = self.launch()
        return copy, self.wait_for_window(copy, INPUT_WINDOW)

    def test_second_copy_is_refused_and_first_keeps_running(self):
        first, _ = self.start_first_copy()
        second = self.launch(accessible=True)
        box = self.wait_for_window(second, MESSAGE_BOX)
        self.assertEqual(self.desktop.titles(second.pid), [MESSAGE_BOX],
                         "the refused copy shows only its message")
        self.assertIsNotNone(sr.wait_for(sr.application(second.pid), "label",
                                         "Application is already running"))
        self.desktop.press(box, "Return")
        self.assert_ends_cleanly(second)
        self.assertIsNone(first.poll(), "the first copy keeps running")
        self.assertEqual(self.desktop.titles(first.pid), [INPUT_WINDOW])

    def test_input_window_has_the_icon_in_its_title_bar(self):
        _, window = self.start_first_copy()
        icon_atom = self.desktop.x.intern_atom("_NET_WM_ICON")

        def icon():
            """Width, height, pixel count and whether any pixel shows, of its first icon."""
            prop = window.get_full_property(icon_atom, Xatom.CARDINAL)
            if not prop or len(prop.value) < 2:
                return None
            width, height = prop.value[0], prop.value[1]
            pixels = prop.value[2:2 + width * height]
            return width, height, len(pixels), any(pixel >> 24 for pixel in pixels)
        wait_for_value(icon, (32, 32, 32 * 32, True), "the 32 x 32 icon on the input window")

    def test_killed_copy_does_not_block_the_next_launch(self):
        first, _ = self.start_first_copy()
        self.kill(first)
        second = self.launch()
        self.wait_for_window(second, INPUT_WINDOW)
        self.assertNotIn(MESSAGE_BOX, self.desktop.titles(second.pid))

    def test_lock_left_by_a_reused_process_id_does_not_block(self):
        # A lock file naming a process that is alive but is not this program.
        stranger = subprocess.Popen(["sleep", "60"])
        try:
            with open(os.path.join(self.runtime, "velarune.lock"), "w") as lock:
                lock.write(f"{stranger.pid}\nvelarune\n{socket.gethostname()}\n")
            copy = self.launch()
            self.wait_for_window(copy, INPUT_WINDOW)
        finally:
            stranger.kill()
            stranger.wait()

    def test_simultaneous_launches_leave_exactly_one_copy(self):
        copies = [self.launch() for _ in range(10)]

        def everyone_answered():
            shown = {c.pid: self.desktop.titles(c.pid) for c in copies}
            return shown if all(shown.values()) else None

        shown = wait_until(everyone_answered, timeout=90)  # ten start-ups on a busy machine
        running = [c for c in copies if shown[c.pid] == [INPUT_WINDOW]]
        refused = [c for c in copies if shown[c.pid] == [MESSAGE_BOX]]
        self.assertEqual(len(running), 1, shown)
        self.assertEqual(len(refused), len(copies) - 1, shown)
        for copy in refused:
            self.desktop.press(self.desktop.window_titled(copy.pid, MESSAGE_BOX), "Return")
            self.assert_ends_cleanly(copy)
        self.assertIsNone(running[0].poll())

    def test_exit_leads_to_farewell_and_closing_it_ends_the_program(self):
        copy, input_window = self.start_first_copy()
        self.desktop.press(input_window, "alt+f", "x")
        farewell = self.wait_for_only_window(copy, other_than=input_window)
        self.assertIsNone(copy.poll(), "closing the input window does not end the program")
        self.desktop.close(farewell)
        self.assert_ends_cleanly(copy)

    def test_reading_ends_through_the_farewell_window(self):
        """A whole run as a user makes it; CI also runs it on an installed package."""
        copy, input_window = self.start_first_copy()
        self.desktop.press(input_window, "A", "D", "A", "alt+c")
        reading = self.wait_for_only_window(copy, other_than=input_window)
        self.assertNotIn(MESSAGE_BOX, self.desktop.titles(copy.pid), "the name was taken")
        self.desktop.press(reading, "alt+e")
        farewell = self.wait_for_only_window(copy, other_than=reading)
        self.assertNotEqual(farewell.id, input_window.id)
        self.desktop.press(farewell, "Return")  # the Exit button has the focus
        self.assert_ends_cleanly(copy)

    def test_close_box_of_input_window_shows_farewell(self):
        copy, input_window = self.start_first_copy()
        self.desktop.close(input_window)
        farewell = self.wait_for_only_window(copy, other_than=input_window)
        self.assertIsNone(copy.poll())
        self.desktop.press(farewell, "Return")  # the Exit button has the focus
        self.assert_ends_cleanly(copy)


if __name__ == "__main__":
    unittest.main()
