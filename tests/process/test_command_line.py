"""The command line, answered by the real program: help and version without a display, a
mistake named with the usage, a plain line when there is no display; none of them opens a
window. Qt's own options reach Qt, and the caption and --version carry the project version.
On a desktop in one of the program's languages, the answers are in that language."""
import glob
import os
import re
import subprocess
import unittest
import xml.etree.ElementTree as ElementTree
from collections import namedtuple

from Xlib import X
from Xlib.ext import res

from desktop import PROGRAM, TIMEOUT, ProgramTestCase, wait_until

VERSION = os.environ["VELARUNE_PROJECT_VERSION"]  # project() in CMakeLists.txt
DISPLAY_VARIABLES = ("DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM")
TRANSLATIONS = os.path.join(os.path.dirname(__file__), "..", "..", "translations")
DESCRIPTION = ("A color tarot reading for your sun sign: type your name and pick your date of "
               "birth.\nQt's own options (-platform, -style and the like) are taken too; "
               "--help-all lists them.")
NO_DISPLAY = ("no display to open: DISPLAY and WAYLAND_DISPLAY are not set, and no platform is "
              "chosen with -platform or QT_QPA_PLATFORM")


def command_line_words():
    """Each translation's words for the command line, as {language: {English: translated}}."""
    translations = {}
    for path in sorted(glob.glob(os.path.join(TRANSLATIONS, "velarune_*.ts"))):
        language = os.path.basename(path)[len("velarune_"):-len(".ts")]
        for context in ElementTree.parse(path).getroot().iter("context"):
            if context.findtext("name") == "CommandLine":
                translations[language] = {message.findtext("source"): message.findtext("translation")
                                          for message in context.iter("message")}
    return translations

USAGE = r"Usage: velarune \[options\]\n"

# stdout and stderr are regular expressions the whole output must match.
Row = namedtuple("Row", "arguments display exit_code stdout stderr")
ROWS = {
    "help": Row(["--help"], True, 0,
                USAGE + r".*\n  -h, --help .*\n  --help-all .*\n  -v, --version .*\n", ""),
    "help, no display": Row(["-h"], False, 0, USAGE + r".*", ""),
    "help with Qt's options": Row(["--help-all"], True, 0,
                                  USAGE + r".*\n  --platform <name\[:options\]> .*", ""),
    "version": Row(["--version"], True, 0, rf"Velarune {re.escape(VERSION)}\n", ""),
    "version, no display": Row(["-v"], False, 0, rf"Velarune {re.escape(VERSION)}\n", ""),
    "unknown option": Row(["--tarot"], True, 2, "",
                          r"velarune: Unknown option 'tarot'\.\n" + USAGE + r".*"),
    "unknown option among Qt's": Row(["-style", "Fusion", "-tarot"], True, 2, "",
                                     r"velarune: Unknown option 'tarot'\.\n" + USAGE + r".*"),
    "argument": Row(["tarot"], True, 2, "",
                    r"velarune: Unexpected argument 'tarot'\.\n" + USAGE + r".*"),
    "no display": Row([], False, 1, "", r"velarune: no display to open: [^\n]*\n"),
    "no display, Qt option": Row(["-style", "Fusion"], False, 1, "",
                                 r"velarune: no display to open: [^\n]*\n"),
}


class WindowWatch:
    """Notes every top-level window made or mapped on the display from now on."""

    def __init__(self, desktop):
        self.x = desktop.x
        desktop.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.x.sync()  # the server watches before anything is started

    def _connected(self, pid):
        answer = self.x.res_query_client_ids([{"client": 0, "mask": res.LocalClientPIDMask}])
        return any(pid in client.value for client in answer.ids)

    def made_by(self, pid):
        """Windows made while watching, read once the ended process pid holds no connection:
        the server has carried out all it asked by then (nothing, if it never connected)."""
        def disconnected():
            return not self._connected(pid)
        disconnected.__name__ = f"pid {pid} gone from the display"
        wait_until(disconnected)
        self.x.sync()
        made = []
        while self.x.pending_events():
            event = self.x.next_event()
            if event.type in (X.CreateNotify, X.MapNotify):
                made.append(event.window.id)
        return made


class CommandLine(ProgramTestCase):

    def run_program(self, row, language=None):
        env = self.environment()
        if language:
            env["LANGUAGE"] = language
        if not row.display:
            for name in DISPLAY_VARIABLES:
                env.pop(name, None)
        watch = WindowWatch(self.desktop)
        copy = subprocess.Popen([PROGRAM, *row.arguments], env=env, encoding="utf-8",
                                stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        self.copies.append(copy)
        try:
            stdout, stderr = copy.communicate(timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            self.kill(copy)  # it opened the program instead of answering: not for the next row
            raise
        return copy.returncode, stdout, stderr, watch.made_by(copy.pid)

    def test_answers_without_opening_a_window(self):
        for name, row in ROWS.items():
            with self.subTest(name):
                exit_code, stdout, stderr, windows = self.run_program(row)
                self.assertEqual(exit_code, row.exit_code, stderr)
                self.assertRegex(stdout, re.compile(rf"\A{row.stdout}\Z", re.DOTALL))
                self.assertRegex(stderr, re.compile(rf"\A{row.stderr}\Z", re.DOTALL))
                self.assertEqual(windows, [], "no window is made or mapped")

    def test_answers_in_the_desktops_language(self):
        translations = command_line_words()
        self.assertGreaterEqual(len(translations), 5)
        for language, words in translations.items():
            with self.subTest(language):
                _, stdout, _, _ = self.run_program(ROWS["help"], language)
                self.assertIn(words[DESCRIPTION], stdout)
                self.assertIn(words["Displays help on commandline options."], stdout)
                self.assertNotIn("Displays", stdout)
                _, _, stderr, _ = self.run_program(ROWS["argument"], language)
                self.assertTrue(stderr.startswith(
                    "velarune: " + words["Unexpected argument '%1'."].replace("%1", "tarot")
                    + "\n"), stderr)
                _, _, stderr, _ = self.run_program(ROWS["no display"], language)
                self.assertEqual(stderr, f"velarune: {words[NO_DISPLAY]}\n")

    def test_caption_carries_the_project_version(self):
        copy = self.launch()
        self.wait_for_window(copy, f"Velarune v{VERSION}")

    def test_qt_takes_its_own_options(self):
        # -name is the X11 platform plugin's: the instance name in the windows' WM_CLASS.
        env = self.environment()
        copy = subprocess.Popen([PROGRAM, "-name", "tarot-table"], env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.copies.append(copy)
        window = self.wait_for_window(copy, f"Velarune v{VERSION}")
        self.assertEqual(window.get_wm_class(), ("tarot-table", "Velarune"))


if __name__ == "__main__":
    unittest.main()
