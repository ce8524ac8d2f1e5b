"""The main flow through the real screen reader, Orca, driven by real key presses. Orca
runs on the private display and accessibility bus with its speech going nowhere
(speech-dispatcher's libao output on libao's null driver, set up in the test's own home);
what it says is read from its debug output, and each step waits for its words."""
import fcntl
import os
import re
import signal
import subprocess
import threading
import unittest

from desktop import INPUT_WINDOW, ProgramTestCase, wait_until

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'")

# (what the user does, the keys, the words Orca must say). "window" brings the program's
# one window to the front, as a window manager would; "new window" waits first for the
# window that takes the place of the one in front, however long the program takes to
# show it; "alt+" holds Alt down for the next key, a key at a time, so that Orca has
# taken the Alt in before the key comes.
STEPS = [
    ("start", [], ["Velarune v1.0 frame"]),
    ("a refused character", ["1"], ["Please Enter only Letters"]),
    ("the message closed", ["Return", "window"], ["Name text"]),
    ("a name typed", ["A", "N", "A"], ["A"]),
    ("the name read whole on coming back", ["shift+Tab", "Tab"],
     ["Get My Color Tarot Reading push button", "Name text", "ANA"]),
    ("Tab to the month", ["Tab"], ["Month combo box", "January"]),
    ("a month picked by arrow", ["Down"], ["February"]),
    ("Tab to the day", ["Tab"], ["Day combo box", "1"]),
    ("a day picked by arrow", ["Down"], ["2"]),
    ("Tab to the year", ["Tab"], ["Year combo box", "1901"]),
    ("Tab to the button", ["Tab"], ["Get My Color Tarot Reading push button"]),
    ("the reading opened by Space, its sign said", ["space", "new window"],
     ["Your reading for Aquarius panel", "About Your Sun Sign page tab"]),
    *[(f"Tab to {said}", ["Tab"], [said]) for said in (
        "Ruling Planet: Saturn", "Element: Air", "Lucky Number: 1 and 7",
        "Lucky Day: Wednesday", "Compatibility: Gemini and Libra", "Birthstone: Amethyst",
        "Aquarius", "Positive Traits", "Negative Traits")],
    ("the next page, its first value", ["ctrl+Tab"], ["About Your Tarot Card panel", "Tarot Card: "]),
    *[(f"Tab to {said}", ["Tab"], [said]) for said in (
        "Color Associated with Tarot Card: ", "KeyWords: ", "More About The Tarot Card",
        "More About The Associated Color")],
    ("the last page, its first value", ["ctrl+Tab"],
     ["More About Ruling Planet & Element panel", "Element: Air"]),
    *[(f"Tab to {said}", ["Tab"], [said]) for said in (
        "Tarot Card: ", "Color: ", "Tarot Card: ", "Color: ", "Ruling Planet: Saturn",
        "KeyWords: ", "More About The Ruling Planet's Tarot Card",
        "More About The Ruling Planet's Color")],
    ("Tab to Exit", ["Tab"], ["Exit push button"]),
    ("Tab to Back", ["Tab"], ["Back push button"]),
    ("Back", ["space", "new window"], ["Get My Color Tarot Reading push button"]),
    ("File > Exit", ["alt+f", "x", "new window"], ["Exit push button"]),
    *[(f"Tab to {said}", ["Tab"], [said]) for said in (
        "check box not checked", "Velarune icon image", "Your Name text",
        "Refer A Friend Now push button", "Your Email Address text",
        "Friend's Email Address text", "Friend's Name text", "Your Message text",
        "Exit push button")],
    ("Exit", ["space"], []),
]


class DebugOutput:
    """Where Orca writes its debug output: a terminal of the test's own, so that Orca
    writes each line as it comes (into a file it would write only whole blocks, and a
    step's words could wait there unseen). A thread takes in all it writes."""

    def __init__(self):
        self._main, self._terminal = os.openpty()
        self.path = os.ttyname(self._terminal)
        self._lines = []
        self._lock = threading.Lock()
        self._reader = threading.Thread(target=self._read, daemon=True)
        self._reader.start()

    def _read(self):
        while True:
            try:
                chunk = os.read(self._main, 65536)
            except OSError:  # closed
                return
            if not chunk:
                return
            with self._lock:
                self._lines.append(chunk.decode(errors="replace"))

    def text(self):
        with self._lock:
            return "".join(self._lines)

    def close(self):
        # With no writer left on the terminal, the reader's read ends and so does it.
        os.close(self._terminal)
        self._reader.join()
        os.close(self._main)


class ScreenReader(ProgramTestCase):

    def setUp(self):
        super().setUp()
        # Orca refuses to start while another Orca of the same user runs anywhere on the
        # machine, as the test of another build would: each waits its turn.
        self.turn = open(os.path.join("/tmp", f"velarune-orca-{os.getuid()}.lock"), "w")
        fcntl.flock(self.turn, fcntl.LOCK_EX)
        self.orca = None
        self.debug = DebugOutput()

    def tearDown(self):
        # Before the home goes, with the speech-dispatcher's process id in it.
        if self.orca:
            self.orca.kill()  # Orca may not heed a polite end while it speaks
            self.orca.wait()
            self.stop_speech()
        self.debug.close()
        self.turn.close()  # the next test's Orca may start
        super().tearDown()

    def environment(self):
        env = super().environment()
        env.update(XDG_DATA_HOME=os.path.join(self.home, "data"),
                   XDG_CACHE_HOME=os.path.join(self.home, "cache"))
        return env

    def start_orca(self):
        """Orca, speaking through a speech-dispatcher of this test's own that outputs to
        libao's null driver."""
        config = os.path.join(self.home, "config", "speech-dispatcher")
        os.makedirs(config)
        with open(os.path.join(config, "speechd.conf"), "w") as file:
            file.write('AudioOutputMethod "libao"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       'DefaultModule espeak-ng\n')
        with open(os.path.join(self.home, ".libao"), "w") as file:
            file.write("default_driver=null\n")
        said = os.path.join(self.home, "orca.out")
        with open(said, "w") as output:
            self.orca = subprocess.Popen(["orca", "--debug-file", self.debug.path,
                                          "-u", os.path.join(self.home, "orca")],
                                         env=self.environment(), stdout=output,
                                         stderr=subprocess.STDOUT)

        def speaking():
            if self.orca.poll() is not None:  # e.g. another Orca of this user is running
                with open(said) as output:
                    raise AssertionError(f"Orca ended at its start: {output.read()}")
            return "Screen reader on" in "".join(self.spoken())
        speaking.__name__ = "Orca to start speaking"
        wait_until(speaking)

    def stop_speech(self):
        """Ends the speech-dispatcher that Orca started for this test, by its process id."""
        pid_file = os.path.join(self.runtime, "speech-dispatcher", "pid", "speech-dispatcher.pid")
        if os.path.exists(pid_file):
            with open(pid_file) as file:
                try:
                    os.kill(int(file.read().strip()), signal.SIGTERM)
                except (ProcessLookupError, ValueError):
                    pass

    def spoken(self):
        return SPOKEN.findall(self.debug.text())

    def wait_for_words(self, since, words):
        """Waits until Orca has said every one of words, in order, after its first `since`
        utterances; returns how many it has said then."""
        def said():
            heard = self.spoken()[since:]
            at = 0
            for word in words:
                at = next((i for i in range(at, len(heard)) if word in heard[i]), None)
                if at is None:
                    return None
                at += 1
            return since + at
        said.__name__ = f"Orca to say {words}"
        try:
            return wait_until(said)
        except AssertionError as failure:
            raise AssertionError(f"{failure}; it said: {self.spoken()[since:]}") from None

    def bring_to_front(self, window):
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window.id)], check=True)
        self.front = window

    def press(self, copy, key):
        if key == "window":
            self.bring_to_front(self.wait_for_only_window(copy))
        elif key == "new window":
            # Until the program has shown the next window, the old one is still its only
            # one; focusing that would leave the new window without the focus.
            self.bring_to_front(self.wait_for_only_window(copy, other_than=self.front))
        elif key.startswith("alt+"):
            before = len(self.spoken())
            subprocess.run(["xdotool", "keydown", "Alt_L"], check=True)
            self.wait_for_words(before, ["left alt"])
            # Alt is let go only once Orca has passed the key on, or it would reach the
            # program first.
            handled = f"PROCESS ATSPI_KEY_RELEASED_EVENT: '{key[4:]}'"
            seen = self.debug.text().count(handled)
            subprocess.run(["xdotool", "key", key[4:]], check=True)

            def passed_on():
                return self.debug.text().count(handled) > seen
            passed_on.__name__ = f"Orca to pass on {key}"
            wait_until(passed_on)
            subprocess.run(["xdotool", "keyup", "Alt_L"], check=True)
        else:
            self.desktop.type(key)

    def test_main_flow_is_spoken(self):
        self.start_orca()
        copy = self.launch(accessible=True)
        heard = 0
        for step, keys, words in STEPS:  # each step needs the one before: the first failure ends it
            if step == "start":
                self.bring_to_front(self.wait_for_window(copy, INPUT_WINDOW))
            for key in keys:
                self.press(copy, key)
            try:
                heard = self.wait_for_words(heard, words)
            except AssertionError as failure:
                self.fail(f"{step}: {failure}")
        self.assertEqual(self.wait_for_end(copy), 0)


if __name__ == "__main__":
    unittest.main()
