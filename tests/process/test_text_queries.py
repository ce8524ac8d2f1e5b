"""Assistive technology asks text controls for characters, words, sentences and lines at
any offset; the program must answer every such question and never hang. Every text
control of every window is asked at every offset from just before its start to beyond
its end, with every boundary type, through AT-SPI as a screen reader asks.

Each question has a deadline of a second. One that misses it is told apart from a busy
machine by asking the program something trivial with the harness's long deadline: a
program that answers that is asked the question again; one that does not has hung."""
import unittest

import pyatspi
from gi.repository import GLib

from desktop import INPUT_WINDOW, ProgramTestCase
import screenreader as sr

BOUNDARIES = {
    "char": pyatspi.TEXT_BOUNDARY_CHAR,
    "word start": pyatspi.TEXT_BOUNDARY_WORD_START,
    "word end": pyatspi.TEXT_BOUNDARY_WORD_END,
    "sentence start": pyatspi.TEXT_BOUNDARY_SENTENCE_START,
    "sentence end": pyatspi.TEXT_BOUNDARY_SENTENCE_END,
    "line start": pyatspi.TEXT_BOUNDARY_LINE_START,
    "line end": pyatspi.TEXT_BOUNDARY_LINE_END,
}
DEADLINE_MS = 1000
PATIENCE_MS = 10000
BUSY_RETRIES = 5


def text_controls(window):
    """Every object of the window that offers the text interface, shown or not."""
    def read_through():
        try:
            return ([node for node in sr.walk(window) if "Text" in node.get_interfaces()],)
        except GLib.Error:
            return None
    read_through.__name__ = "a complete read of the text controls"
    return sr.wait_until(read_through)[0]


class TextQueries(ProgramTestCase):

    def setUp(self):
        super().setUp()
        self.addCleanup(pyatspi.setTimeout, PATIENCE_MS, 30000)

    def answers(self, node):
        """True if the program still answers a trivial question about node in good time."""
        pyatspi.setTimeout(PATIENCE_MS, 30000)
        try:
            node.queryText().getText(0, 1)  # a call the program itself answers, never a cache
            return True
        except GLib.Error:
            return False

    def ask(self, node, method, offset, boundary, what):
        for _ in range(BUSY_RETRIES):
            pyatspi.setTimeout(DEADLINE_MS, 30000)
            try:
                return getattr(node.queryText(), method)(offset, boundary)
            except GLib.Error as failure:
                if not self.answers(node):
                    self.fail(f"no answer, the program hangs: {what}: {failure.message}")
        self.fail(f"no answer within {DEADLINE_MS} ms, {BUSY_RETRIES} times: {what}")

    def ask_everything(self, window):
        controls = text_controls(window)
        self.assertTrue(controls, "the window has text controls")
        for node in controls:
            name = f"{node.getRoleName()} '{node.name}'"
            count = node.queryText().characterCount
            # A hung program answers nothing more: the first hang ends the test.
            for boundary_name, boundary in BOUNDARIES.items():
                for offset in range(-1, count + 3):
                    self.ask(node, "getTextAtOffset", offset, boundary,
                             f"{name}, {boundary_name}, offset {offset} of {count}")
                for offset in (0, count - 1, count, count + 1):
                    for method in ("getTextBeforeOffset", "getTextAfterOffset"):
                        self.ask(node, method, offset, boundary,
                                 f"{name}, {method}, {boundary_name}, offset {offset} of {count}")
        return controls

    def test_every_text_control_answers_every_query(self):
        copy = self.launch(accessible=True)
        app = sr.application(copy.pid)
        window = sr.wait_for(app, "frame", INPUT_WINDOW)
        input_window = self.wait_for_window(copy, INPUT_WINDOW)
        name = sr.wait_for(window, "text", "Name")
        self.desktop.press(input_window, "A", "N", "A")
        sr.wait_for_value(lambda: sr.text_of(name), "ANA", "the typed name")
        self.ask_everything(window)
        # Read whole wherever the caret is, as a screen reader reads the line.
        for offset in range(0, 4):
            self.assertEqual(self.ask(name, "getTextAtOffset", offset, pyatspi.TEXT_BOUNDARY_LINE_START,
                                      f"the name's line at {offset}"), ("ANA", 0, 3))

        self.desktop.press(input_window, "alt+c")
        reading = sr.window_of(sr.wait_for(app, "page tab list"))
        reading_window = self.wait_for_only_window(copy, other_than=input_window)
        panes = [node for node in self.ask_everything(reading) if node.getRoleName() == "text"]
        self.assertEqual(len(panes), 6, "the six panes")

        self.desktop.press(reading_window, "alt+f", "x")
        farewell = sr.window_of(sr.wait_for(app, sr.PUSH_BUTTON, "Refer A Friend Now"))
        fields = [node for node in self.ask_everything(farewell) if node.getRoleName() == "text"]
        self.assertEqual(len(fields), 5, "the five refer-a-friend fields")


if __name__ == "__main__":
    unittest.main()
