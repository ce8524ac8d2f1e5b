"""The screen reader on a German desktop: Orca reads the input window and the reading's
first page in German, and the program tells assistive technology that it speaks German.
The German words are taken from the German translation, as the program shows them."""
import os
import unittest
import xml.etree.ElementTree as ElementTree

import screenreader
from screenreader import PUSH_BUTTON
import test_screen_reader

TRANSLATION = os.path.join(os.path.dirname(__file__), "..", "..", "translations",
                           "velarune_de.ts")


def german_words():
    """The German translation as {(context, English): German}."""
    words = {}
    for context in ElementTree.parse(TRANSLATION).getroot().iter("context"):
        for message in context.iter("message"):
            words[(context.findtext("name"), message.findtext("source"))] = (
                message.findtext("translation"))
    return words


def said(caption):
    """A caption as a screen reader says it: without the mark of its access key."""
    return caption.replace("&&", "\0").replace("&", "").replace("\0", "&")


def steps():
    de = german_words()
    sign = de[("Sign", "Pisces")]  # 1 March
    return [
        ("start", [], ["Velarune v1.0 frame"]),
        ("a name typed", ["A", "D", "A"], ["A"]),
        ("Tab to the month", ["Tab"],
         [f"{de[('frmMain', 'Month')]} combo box", de[("Month", "January")]]),
        ("March by arrows", ["Down", "Down"], [de[("Month", "March")]]),
        ("Tab to the day", ["Tab"], [de[("frmMain", "Day")]]),
        ("Tab to the year", ["Tab"], [de[("frmMain", "Year")]]),
        ("Tab to the button", ["Tab"],
         [f"{said(de[('frmMain', 'Get My &Color Tarot Reading')])} {PUSH_BUTTON}"]),
        ("the reading opened by Space", ["space", "window"],
         [de[("ReadingView", "Your reading for %1")].replace("%1", sign),
          f"{said(de[('frmDisplay', '&About Your Sun Sign')])} page tab"]),
        ("Tab to the ruling planet", ["Tab"],
         [f"{de[('ReadingPage', 'Ruling Planet')]}: {de[('Planet', 'Jupiter')]}"]),
        ("Tab to the element", ["Tab"],
         [f"{de[('ReadingPage', 'Element')]}: {de[('Element', 'Water')]}"]),
    ]


class GermanScreenReader(test_screen_reader.OrcaTestCase):

    def test_german_reading_is_spoken(self):
        self.start_orca()
        env = self.environment()
        env["LANGUAGE"] = "de"
        copy = self.launch(accessible=True, env=env)
        self.walk(copy, steps())
        # Qt tells assistive technology the program's language, which a screen reader
        # may pick its voice by.
        self.assertTrue(screenreader.locale_of(copy.pid).startswith("de"))


if __name__ == "__main__":
    unittest.main()
