"""The screen reader on a desktop in one of the program's languages (VELARUNE_TRANSLATION,
one run for each): Orca reads the input window and the reading's first page in that
language, and the program tells assistive technology which language it speaks. The words
are taken from the translation, as the program shows them."""
import os
import unittest
import xml.etree.ElementTree as ElementTree

import screenreader
from screenreader import PUSH_BUTTON
import test_screen_reader

LANGUAGE = os.environ["VELARUNE_TRANSLATION"]
TRANSLATION = os.path.join(os.path.dirname(__file__), "..", "..", "translations",
                           f"velarune_{LANGUAGE}.ts")


def translated_words():
    """The translation as {(context, English): translated}."""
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
    words = translated_words()
    sign = words[("Sign", "Pisces")]  # 1 March
    return [
        ("start", [], ["Velarune v1.0 frame"]),
        ("a name typed", ["A", "D", "A"], ["A"]),
        ("Tab to the month", ["Tab"],
         [f"{words[('frmMain', 'Month')]} combo box", words[("Month", "January")]]),
        ("March by arrows", ["Down", "Down"], [words[("Month", "March")]]),
        ("Tab to the day", ["Tab"], [words[("frmMain", "Day")]]),
        ("Tab to the year", ["Tab"], [words[("frmMain", "Year")]]),
        ("Tab to the button", ["Tab"],
         [f"{said(words[('frmMain', 'Get My &Color Tarot Reading')])} {PUSH_BUTTON}"]),
        ("the reading opened by Space", ["space", "window"],
         [words[("ReadingView", "Your reading for %1")].replace("%1", sign),
          f"{said(words[('frmDisplay', '&About Your Sun Sign')])} page tab"]),
        ("Tab to the ruling planet", ["Tab"],
         [f"{words[('ReadingPage', 'Ruling Planet')]}: {words[('Planet', 'Jupiter')]}"]),
        ("Tab to the element", ["Tab"],
         [f"{words[('ReadingPage', 'Element')]}: {words[('Element', 'Water')]}"]),
    ]


class TranslatedScreenReader(test_screen_reader.OrcaTestCase):

    def test_translated_reading_is_spoken(self):
        self.start_orca()
        env = self.environment()
        env["LANGUAGE"] = LANGUAGE
        copy = self.launch(accessible=True, env=env)
        self.walk(copy, steps())
        # Qt tells assistive technology the program's language, which a screen reader
        # may pick its voice by.
        self.assertTrue(screenreader.locale_of(copy.pid).startswith(LANGUAGE))


if __name__ == "__main__":
    unittest.main()
