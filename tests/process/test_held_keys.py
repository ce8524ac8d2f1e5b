"""Keys held back for a screen reader. While a screen reader listens on the accessibility
bus, Qt's bridge hands each key press to it first and passes it on to the window it was
pressed in only once the screen reader has answered; a shortcut acts at once. Here the
test is that screen reader, and it answers for the Alt of Alt+F only once the File menu is
open, as a busy screen reader does: the Alt passed on late must leave the menu open."""
import subprocess
import threading
import unittest

import pyatspi
from gi.repository import GLib

from desktop import INPUT_WINDOW, ProgramTestCase, wait_until

# The Alt keys' X key symbols, by which Qt's bridge names them (they have no text).
ALT_KEYS = (0xFFE9, 0xFFEA)


class SlowScreenReader:
    """Listens to the program's focus and its key presses, as a screen reader does, on a
    thread of its own, and answers for an Alt press only once it is let go."""

    def __init__(self):
        self.alt_held = threading.Event()
        self.let_go = threading.Event()
        self._lock = threading.Lock()
        self._focused = []
        # Qt's bridge holds key presses only while a screen reader listens for events.
        pyatspi.Registry.registerEventListener(self._focus, "object:state-changed:focused")
        pyatspi.Registry.registerKeystrokeListener(
            self._key, mask=list(range(256)), kind=(pyatspi.KEY_PRESSED_EVENT,))
        self._loop = GLib.MainLoop()
        self._thread = threading.Thread(target=self._loop.run, daemon=True)
        self._thread.start()

    def _focus(self, event):
        if event.detail1:
            with self._lock:
                self._focused.append((event.source.getRoleName(), event.source.name))

    def _key(self, event):
        if event.id in ALT_KEYS:
            self.alt_held.set()
            self.let_go.wait()
        return False  # not taken: the program gets the key

    def focused(self):
        with self._lock:
            return list(self._focused)

    def close(self):
        self.let_go.set()
        self._loop.quit()
        self._thread.join()


class HeldKeys(ProgramTestCase):

    def test_alt_passed_on_late_leaves_the_menu_open(self):
        reader = SlowScreenReader()
        self.addCleanup(reader.close)
        copy = self.launch(accessible=True)
        window = self.wait_for_window(copy, INPUT_WINDOW)
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window.id)], check=True)
        subprocess.run(["xdotool", "keydown", "Alt_L"], check=True)
        wait_until(reader.alt_held.is_set)
        subprocess.run(["xdotool", "key", "f"], check=True)  # the shortcut opens File at once

        def menu_open():  # the menu's list is a window of its own
            return any(shown.id != window.id for shown, _ in self.desktop.visible_windows(copy.pid))
        menu_open.__name__ = "the File menu to open"
        wait_until(menu_open)
        reader.let_go.set()  # the Alt now reaches the program, after the menu opened
        subprocess.run(["xdotool", "keyup", "Alt_L"], check=True)
        # Down, after the Alt, goes on in the menu that is still open.
        subprocess.run(["xdotool", "key", "Down"], check=True)

        def on_exit():
            return ("menu item", "Exit") in reader.focused()
        on_exit.__name__ = "Exit to be chosen in the File menu"
        wait_until(on_exit)
        self.assertTrue(menu_open())


if __name__ == "__main__":
    unittest.main()
