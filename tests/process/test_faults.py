"""Whatever is thrown at it, the program keeps working and shows no message of its own
making: damaged settings, no web browser, a clipboard held by another program, huge
pasted text. Each case states what must hold."""
import datetime
import os
import shutil
import subprocess
import unittest

from desktop import (INPUT_WINDOW, MESSAGE_BOX, PROGRAM, TIMEOUT, ProgramTestCase, wait_for_value,
                     wait_until)

TODAY = datetime.date.today()


class Faults(ProgramTestCase):

    def settings_file(self):
        return os.path.join(self.home, "config", "Quellmoor", "Velarune.ini")

    def write_settings(self, content):
        os.makedirs(os.path.dirname(self.settings_file()), exist_ok=True)
        with open(self.settings_file(), "wb") as file:
            file.write(content)

    def only_window_is(self, copy, title):
        self.wait_for_window(copy, title)
        wait_for_value(lambda: self.desktop.titles(copy.pid), [title], f"'{title}' alone")

    def reach_farewell(self, copy, window):
        """File > Exit brings the farewell window, alone. Keys are handled in order, so once
        it is there everything typed before has been handled too."""
        self.desktop.press(window, "alt+f", "x")
        return self.wait_for_only_window(copy, other_than=window)

    def reach_farewell_and_end(self, copy, window):
        """The program still answers: the farewell window comes, and closing it ends the
        process cleanly."""
        self.desktop.close(self.reach_farewell(copy, window))
        self.assert_ends_cleanly(copy)

    # -- the settings store --------------------------------------------------------

    def test_damaged_settings_never_stop_the_start(self):
        cases = {
            "garbage": b"\x00\xff[[[\n=\n\xfe\xfa]]\nLastReminderDate",
            "empty": b"",
            "unreadable date": b"[General]\nLastReminderDate=not a date\n",
            "date as a serialised value": b"[General]\nLastReminderDate=@Variant(\\0\\0\\0\\xe)\n",
        }
        for case, content in cases.items():
            with self.subTest(case):
                shutil.rmtree(os.path.join(self.home, "config"), ignore_errors=True)
                self.write_settings(content)
                copy = self.launch()
                # Must hold: the input window comes up alone (no reminder, no error).
                self.only_window_is(copy, INPUT_WINDOW)
                self.kill(copy)

    def test_empty_settings_count_as_the_first_run(self):
        self.write_settings(b"")
        copy = self.launch()
        self.only_window_is(copy, INPUT_WINDOW)
        with open(self.settings_file()) as file:
            self.assertIn(f"LastReminderDate={TODAY.isoformat()}", file.read())

    def test_settings_path_that_is_not_a_file(self):
        os.makedirs(self.settings_file())
        copy = self.launch()
        self.only_window_is(copy, INPUT_WINDOW)
        self.assertTrue(os.path.isdir(self.settings_file()), "nothing of the user's is removed")

    def launch_with_read_only_settings(self):
        folder = os.path.join(self.home, "config")
        os.makedirs(folder, exist_ok=True)
        if subprocess.run(["unshare", "-m", "true"], capture_output=True).returncode != 0:
            self.skipTest("needs a private mount namespace (run as root)")
        script = 'mount --bind "$1" "$1" && mount -o remount,bind,ro "$1" && exec "$2"'
        copy = subprocess.Popen(["unshare", "-m", "sh", "-c", script, "sh", folder, PROGRAM],
                                env=self.environment(), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        self.copies.append(copy)
        return copy

    def test_read_only_settings_with_a_reminder_due(self):
        stale = (TODAY - datetime.timedelta(days=30)).isoformat()
        self.write_settings(f"[General]\nLastReminderDate={stale}\n".encode())
        copy = self.launch_with_read_only_settings()
        box = self.wait_for_window(copy, MESSAGE_BOX)
        self.desktop.press(box, "Escape")  # No
        # Must hold: the start goes on, and the date that could not be stored stays.
        self.only_window_is(copy, INPUT_WINDOW)
        with open(self.settings_file()) as file:
            self.assertIn(f"LastReminderDate={stale}", file.read())

    def test_read_only_settings_on_the_first_run(self):
        copy = self.launch_with_read_only_settings()
        self.only_window_is(copy, INPUT_WINDOW)
        self.assertFalse(os.path.exists(self.settings_file()))

    # -- web pages ----------------------------------------------------------------

    def test_no_web_browser_installed(self):
        env = self.environment()
        env["PATH"] = os.path.join(self.home, "no-programs-here")
        env.pop("BROWSER", None)
        copy = self.launch(env=env)
        window = self.wait_for_window(copy, INPUT_WINDOW)
        # Online Help, Visit Us Online, Check for Update, then Donate on the bar.
        for keys in (("alt+h", "o"), ("alt+h", "v"), ("alt+h", "u"), ("alt+d",)):
            self.desktop.press(window, *keys)
        # Must hold: nothing shown, nothing hung: the way out still works, and the farewell
        # window comes alone, with no message before it.
        self.reach_farewell_and_end(copy, window)

    def test_pages_open_in_the_browser_without_a_shell(self):
        programs = os.path.join(self.home, "bin")
        os.makedirs(programs)
        opened = os.path.join(self.home, "opened")
        browser = os.path.join(programs, "xdg-open")
        with open(browser, "w") as file:
            file.write(f'#!/bin/sh\nprintf "%s\\n" "$#:$1" >> "{opened}"\n')
        os.chmod(browser, 0o755)
        env = self.environment()
        env["PATH"] = programs + ":/usr/bin:/bin"
        copy = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        self.copies.append(copy)
        window = self.wait_for_window(copy, INPUT_WINDOW)
        self.desktop.press(window, "alt+h", "o")
        def pages_opened():
            if not os.path.exists(opened):
                return None
            with open(opened) as log:
                return log.read().splitlines()
        lines = wait_until(pages_opened)
        # Must hold: one page, one argument, exactly the help page's address.
        self.assertEqual(lines, ["1:https://www.velarune.example/help.html"])

    # -- the clipboard ------------------------------------------------------------

    def test_clipboard_held_by_another_program_survives_the_reading(self):
        self.hold_clipboard(b"another program's text")
        copy = self.launch()
        window = self.wait_for_window(copy, INPUT_WINDOW)
        self.desktop.press(window, "A", "alt+c")
        reading = self.wait_for_other_window(copy, window)
        geometry = reading.get_geometry()
        for x in range(20, geometry.width - 20, 40):  # sweep across the panes
            for y in (330, 430):
                subprocess.run(["xdotool", "mousemove", "--window", str(reading.id),
                                str(x), str(y)], check=True, timeout=TIMEOUT)
        subprocess.run(["xdotool", "click", "1"], check=True, timeout=TIMEOUT)
        # The farewell window, alone, shows that the sweep and the click were handled
        # without a message.
        farewell = self.reach_farewell(copy, reading)
        held = subprocess.run(["xclip", "-selection", "clipboard", "-o"],
                              capture_output=True, timeout=TIMEOUT).stdout
        # Must hold: the other program's clipboard is untouched; the program still ends.
        self.assertEqual(held, b"another program's text")
        self.desktop.close(farewell)
        self.assert_ends_cleanly(copy)

    # -- huge and strange pasted text ---------------------------------------------

    def test_megabyte_of_strange_text_pasted_into_every_field(self):
        piece = "AB\u202eCD\u200f\x01\x07\t\x1b EF\u05d0\u05d1 "
        text = piece * (1024 * 1024 // len(piece.encode()))
        self.hold_clipboard(text.encode())
        copy = self.launch()
        window = self.wait_for_window(copy, INPUT_WINDOW)

        # Pasted from the name box's menu, the text meets the typing rule: its letters go
        # in, the rest is refused with one message. After OK a reading comes, not a
        # complaint: the letters arrived.
        self.desktop.press(window, "Menu", "p")
        box = self.wait_for_window(copy, MESSAGE_BOX, timeout=60)
        self.desktop.press(box, "Return")
        wait_for_value(lambda: [w.id for w, _ in self.desktop.visible_windows(copy.pid)],
                       [window.id], "the message to close, leaving the input window")
        self.desktop.press(window, "alt+c")
        reading = self.wait_for_other_window(copy, window)
        self.assertNotIn(MESSAGE_BOX, self.desktop.titles(copy.pid))

        # Every field of the farewell window, in its tab order after Exit: Name, (Refer
        # A Friend Now), Email, Friend's Email, Friend's Name, the unseen Message.
        self.desktop.press(reading, "alt+e")
        farewell = self.wait_for_only_window(copy, other_than=reading)
        self.desktop.press(farewell, "Tab", "Tab", "Tab", "ctrl+v", "Tab", "Tab", "ctrl+v",
                           "Tab", "ctrl+v", "Tab", "ctrl+v", "Tab", "ctrl+v", "alt+n")

        # Must hold: the two equal pasted addresses get the form's own message, nothing
        # else; the program lives on and still ends cleanly.
        box = self.wait_for_window(copy, MESSAGE_BOX, timeout=60)
        self.desktop.press(box, "Return")
        wait_for_value(lambda: [w.id for w, _ in self.desktop.visible_windows(copy.pid)],
                       [farewell.id], "the message to close, leaving the farewell window")
        self.assertIsNone(copy.poll())
        self.desktop.close(farewell)
        self.assert_ends_cleanly(copy, timeout=60)


if __name__ == "__main__":
    unittest.main()
