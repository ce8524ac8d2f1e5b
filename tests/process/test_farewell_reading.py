"""The farewell window is read as it opens, under a real window manager: the manager
decides in which order the window is shown, activated and given the focus, and the
screen reader must read the window whatever that order. CTest runs this once for each
window manager in WINDOW_MANAGERS, named in VELARUNE_WINDOW_MANAGER."""
import os
import subprocess
import unittest

from desktop import INPUT_WINDOW, start_window_manager
import test_screen_reader


class FarewellReading(test_screen_reader.OrcaTestCase):

    def test_farewell_is_read_as_it_opens(self):
        manager = start_window_manager(os.environ["VELARUNE_WINDOW_MANAGER"])
        self.addCleanup(manager.wait)
        self.addCleanup(manager.kill)  # see start_window_manager
        self.start_orca()
        heard = len(self.spoken())
        copy = self.launch(accessible=True)
        window = self.wait_for_window(copy, INPUT_WINDOW)
        # As a user clicks a window that opened behind others: mutter gives a new window
        # the focus only when it knows the user asked for it.
        subprocess.run(["xdotool", "windowactivate", "--sync", str(window.id)], check=True)
        heard = self.wait_for_words(heard, ["Velarune v1.0 frame"])
        # A reading, then the reading window's Exit by its key: the way out once heard
        # only as "Exit push button" under openbox.
        for key in ["A", "D", "A", "alt+c"]:
            self.press(copy, key)
        heard = self.wait_for_words(heard, ["About Your Sun Sign page tab"])
        self.press(copy, "alt+e")
        self.wait_for_words(heard, ["Velarune v1.0 dialog", "If you enjoyed using Velarune"])


if __name__ == "__main__":
    unittest.main()
