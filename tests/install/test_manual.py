"""The manual page renders without a warning and tells what the program is: its options
(every one --help lists), the value it keeps, its files and the environment it reads."""
import os
import re
import subprocess
import unittest

from installed import (BUILD_DIR, CONFIGURED, DESKTOP_ENTRY, MANUAL_PAGE, METAINFO, PROGRAM,
                       PROJECT_VERSION, run)

PAGE = CONFIGURED / "velarune.6.gz"
SECTIONS = ["NAME", "SYNOPSIS", "DESCRIPTION", "OPTIONS", "EXIT STATUS", "ENVIRONMENT",
            "FILES"]
# What a reader must find, besides the options: the environment that matters and the
# one value the program keeps, with where it is kept.
NAMED = {
    "display": "DISPLAY", "Wayland display": "WAYLAND_DISPLAY",
    "platform": "QT_QPA_PLATFORM", "scaling": "QT_SCALE_FACTOR",
    "settings folder": "XDG_CONFIG_HOME", "lock folder": "XDG_RUNTIME_DIR",
    "kept value": "LastReminderDate", "settings file": "$XDG_CONFIG_HOME/Quellmoor/Velarune.ini",
    "lock file": "$XDG_RUNTIME_DIR/velarune.lock",
}


def render(width):
    """man's output and messages, in plain ASCII at the given width."""
    env = dict(os.environ, LC_ALL="C", MANWIDTH=str(width))
    return subprocess.run(["man", "--warnings", "-l", str(PAGE)], env=env, text=True,
                          capture_output=True)


class ManualPage(unittest.TestCase):

    @classmethod
    def setUpClass(cls):
        # Wide enough that no name is broken across lines.
        cls.text = render(400).stdout

    def test_renders_without_warnings(self):
        for width in (80, 400):
            with self.subTest(width=width):
                result = render(width)
                self.assertEqual(result.stderr, "")
                self.assertEqual(result.returncode, 0)
                self.assertIn("velarune", result.stdout)

    def test_whatis_entry(self):
        self.assertEqual(run("lexgrog", PAGE).strip(),
                         f'{PAGE}: "velarune - color tarot reading for your sun sign"')

    def test_sections_in_order(self):
        headings = re.findall(r"^([A-Z][A-Z ]+)$", self.text, re.MULTILINE)
        self.assertEqual(headings, SECTIONS)

    def test_footer_names_the_project_version(self):
        self.assertRegex(self.text.rstrip().splitlines()[-1],
                         rf"^Velarune {re.escape(PROJECT_VERSION)} ")

    def test_documents_every_option_help_lists(self):
        usage = run(BUILD_DIR / "velarune", "--help")
        options = re.findall(r"^  (?:(-\w), )?(--[\w-]+)", usage, re.MULTILINE)
        self.assertTrue(options, f"no option found in:\n{usage}")
        for short, long in options:
            with self.subTest(long):
                self.assertIn(long, self.text)
                if short:
                    self.assertIn(f"{short}, {long}", self.text)

    def test_names_environment_and_kept_value(self):
        for what, name in NAMED.items():
            with self.subTest(what):
                self.assertIn(name, self.text)

    def test_names_the_installed_files(self):
        for path in (PROGRAM, DESKTOP_ENTRY, METAINFO, MANUAL_PAGE):
            with self.subTest(path):
                self.assertIn(f"/usr/{path}", self.text)


if __name__ == "__main__":
    unittest.main()
