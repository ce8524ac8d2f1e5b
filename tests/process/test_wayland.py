"""The program on a Wayland desktop: run through on-wayland (weston, headless), with no X
display at all. A headless compositor has no keyboard or pointer, so the program is driven
and read as a screen reader user would, through the accessibility bus alone."""
import os
import shutil
import subprocess
import tempfile
import unittest

from gi.repository import GLib

from desktop import INPUT_WINDOW, PROGRAM, wait_until
import screenreader as sr

TEXTS = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "text")


def content(name):
    with open(os.path.join(TEXTS, name + ".txt"), encoding="ascii") as file:
        return file.read().rstrip("\n")


def window_of(node):
    """The top-level window (frame) that holds the control."""
    while node.parent.getRoleName() != "application":
        node = node.parent
    return node


class Wayland(unittest.TestCase):

    def setUp(self):
        self.assertIn("WAYLAND_DISPLAY", os.environ, "run this test through on-wayland")
        self.assertNotIn("DISPLAY", os.environ, "the program must not find an X display")
        self.home = tempfile.mkdtemp(prefix="velarune-wayland-")
        self.addCleanup(shutil.rmtree, self.home, ignore_errors=True)
        runtime = os.path.join(self.home, "runtime")
        os.makedirs(runtime, mode=0o700)
        env = dict(os.environ, HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   XDG_RUNTIME_DIR=runtime, QT_QPA_PLATFORM="wayland",
                   QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        self.copy = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL)
        self.addCleanup(self.end_copy)

    def end_copy(self):
        if self.copy.poll() is None:
            self.copy.kill()
        self.copy.wait()

    def read_panes(self, root, expected):
        for heading, paragraph in expected.items():
            self.assertEqual(sr.text_of(sr.wait_for(root, "text", heading)), paragraph, heading)

    def test_reading_made_and_read_back_then_exit(self):
        app = sr.application(self.copy.pid)
        input_window = sr.wait_for(app, "frame", INPUT_WINDOW)
        name = sr.wait_for(input_window, "text", "Name")
        name.queryEditableText().setTextContents("ADA")
        self.assertEqual(sr.text_of(name), "ADA")
        # Qt's accessibility bridge cannot choose a list entry on Linux, so the lists keep
        # their first entries: 1 January 1901, a Capricorn.
        lists = [sr.find(input_window, "combo box", part) for part in ("Month", "Day", "Year")]
        self.assertEqual([sr.text_of(l) for l in lists], ["January", "1", "1901"])
        sr.press(sr.find(input_window, sr.PUSH_BUTTON, "Get My Color Tarot Reading"))

        tabs = sr.wait_for(app, "page tab list")
        reading = window_of(tabs)
        for label in ["Capricorn", "Ruling Planet: Saturn", "Element: Earth", "Lucky Number: 8 and 2",
                      "Lucky Day: Saturday", "Compatibility: Taurus and Virgo", "Birthstone: Garnet"]:
            self.assertIsNotNone(sr.find(reading, "label", label), label)
        self.assertIsNotNone(sr.find(reading, "image", "Capricorn"))
        self.read_panes(reading, {"Positive Traits": content("traits/capricorn-positive"),
                                  "Negative Traits": content("traits/capricorn-negative")})
        sr.press(sr.find(tabs, "page tab", "About Your Tarot Card"))
        sr.wait_for(reading, "label", "Tarot Card: The Devil")
        self.read_panes(reading, {"More About The Tarot Card": content("cards/thedevil")})

        # File > Exit: the menu item's own action, as a screen reader offers it.
        sr.press(sr.find(reading, "menu item", "Exit", only_showing=False))
        farewell = window_of(sr.wait_for(app, sr.PUSH_BUTTON, "Refer A Friend Now"))
        self.assertIsNone(self.copy.poll(), "leaving the reading window does not end the program")
        try:
            sr.press(sr.find(farewell, sr.PUSH_BUTTON, "Exit"))
        except GLib.Error:
            pass  # the program may end before it answers
        self.assertEqual(self.copy.wait(timeout=15), 0)


if __name__ == "__main__":
    unittest.main()
