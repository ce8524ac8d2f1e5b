"""The main flow through the real screen reader, Orca, driven by real key presses. Orca
runs on the private display and accessibility bus with its speech going nowhere
(speech-dispatcher's libao output on libao's null driver, set up in the test's own home);
what it says is read from its debug output, and each step waits for its words."""
import os
import re
import shutil
import signal
import subprocess
import sys
import threading
import unittest

from desktop import INPUT_WINDOW, ProgramTestCase, wait_until
from screenreader import PUSH_BUTTON

# What Orca says, up to the voice it writes after it; a window's text may run over lines.
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*?)' ?\[?\{'", re.DOTALL)

# (what the user does, the keys, the words Orca must say, in order; "=word" is all Orca
# says at once, not a part of it, "+word" is said next after the words before it, nothing
# between them, and a tuple of words is any one of them). "window" waits for the
# program's one window that is not the one focused as the step began, and brings it to the
# front, as a window manager would; "page opened" waits for the program to open a web
# page; "alt+" holds Alt down for the next key, a key at a time, so that Orca has taken the
# Alt in before the key comes.
# "hold" and "release" press and let go of a key across steps: Orca reads the modifiers of
# a key from the last key event it has seen, so a Ctrl let go before Orca has handled the
# caret's move would turn Ctrl+End into End for it.
TEXTS = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "text", "ui")


def appeal_openings():
    """The farewell window shows one of four appeals, drawn at random: their first words."""
    openings = []
    for number in range(4):
        with open(os.path.join(TEXTS, f"farewell-appeal-{number}.txt"), encoding="ascii") as file:
            openings.append(file.read()[:40])
    return tuple(openings)


APPEALS = appeal_openings()
# The two offers of the input window, one of which the start-up brings to the front.
OFFERS = ("Co-brand Velarune for your web site", "Home business opportunity")

STEPS = [
    ("start", [], ["Velarune v1.0 frame"]),
    ("a refused character", ["1"], ["Please Enter only Letters"]),
    ("the message closed", ["Return", "window"], ["Name text"]),
    ("a name typed", ["A", "N", "A"], ["A"]),
    # A command of the bar itself opens its page and gives the keyboard back to the name
    # box, which the next step's Shift+Tab shows. The program tells the focus again once
    # the bar lets go (tst_accessibility), but whether Orca says it is Orca's to decide:
    # on a busy machine it may process the name box's older caret news late, move there
    # silently, and then take the focus news as nothing new.
    ("Donate, and back in the name box", ["alt+d", "page opened"], []),
    # One stop at a time, as a user listens: on a busy machine Orca may take in the keys
    # after the program has moved on, and it passes over a focus already left.
    # The links come after the window's own controls; of the two offers on one spot, the
    # one the start-up brought to the front.
    ("back to the offer, a link", ["shift+Tab"], [OFFERS, "link"]),
    ("the offer opened by Enter", ["Return", "page opened"], []),
    ("back to the forum link", ["shift+Tab"], ["Click now to visit www.quellmoor.example", "link"]),
    ("back to the button", ["shift+Tab"], [f"Get My Color Tarot Reading {PUSH_BUTTON}"]),
    ("on to the forum link", ["Tab"], ["Click now to visit"]),
    ("on to the offer", ["Tab"], [OFFERS]),
    ("the name read whole on coming back", ["Tab"], ["Name text", "ANA"]),
    # Where am I reads the name alone, not the date lists beside it.
    # Orca 48 says the selection apart from the text it is about.
    ("where am I in the name box reads the name", ["KP_Enter"],
     ["Name text", ("=ANA selected.", "=ANA")]),
    ("Tab to the month", ["Tab"], ["Month combo box", "January"]),
    ("a month picked by arrow", ["Down"], ["February"]),
    ("a month picked by its first letter", ["m"], ["March"]),
    ("an arrow after the letter", ["Down"], ["April"]),
    ("back by an arrow", ["Up"], ["March"]),
    ("and once more", ["Up"], ["February"]),
    # Orca 48 is on the list's chosen entry, where its news of the entry left it.
    ("where am I in the month list says its entry", ["KP_Enter"],
     [("Month combo box", "=February list item."), ("=February.", "2 of 12")]),
    ("Tab to the day", ["Tab"], ["Day combo box", "1"]),
    ("a day picked by arrow", ["Down"], ["2"]),
    ("a day picked by its digit", ["2"], ["=20"]),
    ("an arrow after the digit", ["Down"], ["=21"]),
    ("the first day", ["Home"], ["=1"]),
    ("and the next", ["Down"], ["=2"]),
    ("Tab to the year", ["Tab"], ["Year combo box", "1901"]),
    ("Tab to the button", ["Tab"], [f"Get My Color Tarot Reading {PUSH_BUTTON}"]),
    # Orca 48 says a panel's name, then its labels, where Orca 43 says "panel".
    ("the reading opened by Space, its sign said", ["space", "window"],
     [("Your reading for Aquarius panel", "Your reading for Aquarius Ruling Planet: Saturn"),
      "About Your Sun Sign page tab"]),
    ("the next tab", ["Right"], ["About Your Tarot Card page tab"]),
    ("the tab before", ["Left"], ["About Your Sun Sign page tab"]),
    ("where am I on a tab counts three", ["KP_Enter"], ["1 of 3"]),
    ("the next page by Ctrl+Page Down", ["ctrl+Next"], ["About Your Tarot Card"]),
    ("the page before by Ctrl+Page Up", ["ctrl+Prior"], ["About Your Sun Sign"]),
    *[(f"Tab to {said}", ["Tab"], [said]) for said in (
        "Ruling Planet: Saturn", "Element: Air", "Lucky Number: 1 and 7",
        "Lucky Day: Wednesday", "Compatibility: Gemini and Libra", "Birthstone: Amethyst",
        "Aquarius", "Positive Traits")],
    # By word, Orca says each word passed over.
    ("Ctrl held", ["hold Control_L"], ["left control"]),
    ("the next word in a pane", ["Right"], ["=You"]),
    ("the word after", ["Right"], ["=have"]),
    ("and the next", ["Right"], ["=a"]),
    ("the last line of a pane", ["End"], ["better place for all."]),
    ("Ctrl let go", ["release Control_L"], []),
    ("Tab to Negative Traits", ["Tab"], ["Negative Traits"]),
    # A page turned from within is said by its name, then the value the focus lands on;
    # the reading's labels are not read again.
    ("the next page, its first value", ["ctrl+Tab"],
     ["About Your Tarot Card page tab", "+Tarot Card: The Star"]),
    *[(f"Tab to {said}", ["Tab"], [said]) for said in (
        "Color Associated with Tarot Card: Violet", "KeyWords: Success, Hope, Optimism",
        "More About The Tarot Card",
        "More About The Associated Color")],
    ("the last page, its first value", ["ctrl+Tab"],
     ["More About Ruling Planet & Element page tab", "+Element: Air"]),
    # Back to where the focus was on the page before, and forward again, by the other keys.
    ("the page before by Ctrl+Shift+Tab, from a value", ["ctrl+shift+Tab"],
     ["About Your Tarot Card page tab", "+More About The Associated Color"]),
    ("the next page by Ctrl+Page Down, from a pane", ["ctrl+Next"],
     ["More About Ruling Planet & Element page tab", "+Element: Air"]),
    *[(f"Tab to {said}", ["Tab"], [said]) for said in (
        "Tarot Card: Swords", "Color: Yellow", "Tarot Card: World", "Color: Indigo",
        "Ruling Planet: Saturn", "KeyWords: Expansion, Reward, Outcomes",
        "More About The Ruling Planet's Tarot Card",
        "More About The Ruling Planet's Color")],
    ("Tab to Exit", ["Tab"], [f"Exit {PUSH_BUTTON}"]),
    # Coming back into a page, the reading's labels are read once, with the reading, then
    # the page.
    ("back into the page by Shift+Tab, the reading read once", ["shift+Tab"],
     ["Your reading for Aquarius", "+Tarot Card: Swords",
      "+More About Ruling Planet & Element page tab", "+More About The Ruling Planet's Color"]),
    ("Tab to Exit again", ["Tab"], [f"Exit {PUSH_BUTTON}"]),
    ("Tab to Back", ["Tab"], [f"Back {PUSH_BUTTON}"]),
    ("Back", ["space", "window"], [f"Get My Color Tarot Reading {PUSH_BUTTON}"]),
    # The farewell window is read as a dialog is: its pitch, then its appeal.
    # The focus on Exit is not waited for here: a busy Orca 48 has been seen to read the
    # window and then not say the focus it already had. Flat review, next, starts from
    # where Orca's focus is, and so shows that it is on Exit.
    ("File > Exit, the farewell read as it opens", ["alt+f", "x", "window"],
     ["Velarune v1.0 dialog", "If you enjoyed using Velarune", "www.quellmoor.example"]),
    # Flat review reads the whole window, line by line, from the focus up.
    ("flat review, from Exit", ["KP_Subtract"], ["Entering flat review", "=Exit"]),
    ("the line above: the box", ["KP_Home"], ["Yes, visit www.quellmoor.example right now."]),
    ("above it: the appeal, one of four", ["KP_Home"], [APPEALS]),
    ("above it: the pitch", ["KP_Home"], ["If you enjoyed using Velarune"]),
    ("at the top: the icon and the heading", ["KP_Home"], ["Velarune icon Velarune v1.0"]),
    ("out of flat review", ["KP_Subtract"], ["Leaving flat review"]),
    ("Tab to the check box, what it does", ["Tab"],
     ["check box not checked", "Opens the home page of www.quellmoor.example"]),
    # What it did is heard at once, each time, without the focus leaving it.
    ("the check box ticked, the home page opened", ["space", "page opened"],
     ["Your browser was asked to open the home page; the box is clear again."]),
    ("ticked once more", ["space"], ["Your browser was asked to open the home page"]),
    *[(f"Tab to {said}", ["Tab"], [said]) for said in (
        "Velarune icon image", "Your Name text",
        f"Refer A Friend Now {PUSH_BUTTON}", "Your Email Address text",
        "Friend's Email Address text", "Friend's Name text", "Your Message text",
        "Click Here To Visit Quellmoor link", f"Exit {PUSH_BUTTON}")],
    ("Exit", ["space"], []),
]


# Orca as its own launcher starts it, without the launcher's refusal to start while any
# other process named "orca" runs for the same user: on a shared machine that is another
# test's Orca (or the user's own), on another display and bus, which this one does not
# disturb. Run through the interpreter, this one is no "orca" that others refuse over.
ORCA_ALONGSIDE_OTHERS = """
import runpy, sys
launcher = runpy.run_path(sys.argv[1])
launcher["main"].__globals__["otherOrcas"] = lambda: []
sys.argv = ["orca"] + sys.argv[2:]
sys.exit(launcher["main"]())
"""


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


class OrcaTestCase(ProgramTestCase):
    """A program test with Orca running, its speech read from its debug output."""

    def setUp(self):
        super().setUp()
        self.orca = None
        self.debug = DebugOutput()

    def tearDown(self):
        # Before the home goes, with the speech-dispatcher's process id in it.
        if self.orca:
            self.orca.kill()  # Orca may not heed a polite end while it speaks
            self.orca.wait()
            self.stop_speech()
        self.debug.close()
        super().tearDown()

    def environment(self):
        env = super().environment()
        # The sanitized build's leak check spares Qt's own leak of held keys (see the file).
        if "LSAN_OPTIONS" in env:
            env["LSAN_OPTIONS"] = env["LSAN_OPTIONS"].replace("lsan.supp", "lsan-held-keys.supp")
        env.update(XDG_DATA_HOME=os.path.join(self.home, "data"),
                   XDG_CACHE_HOME=os.path.join(self.home, "cache"),
                   PATH=os.path.join(self.home, "bin") + ":/usr/bin:/bin")
        return env

    def browser_that_records(self):
        """Puts a browser in the program's way that notes each address it is given."""
        programs = os.path.join(self.home, "bin")
        os.makedirs(programs)
        self.opened = os.path.join(self.home, "opened")
        self.pages_opened = 0
        with open(os.path.join(programs, "xdg-open"), "w") as file:
            file.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{self.opened}"\n')
        os.chmod(os.path.join(programs, "xdg-open"), 0o755)

    def wait_for_page_opened(self):
        """Waits for the program to open one more page than it had."""
        def opened():
            if not os.path.exists(self.opened):
                return False
            with open(self.opened) as file:
                return len(file.readlines()) > self.pages_opened
        opened.__name__ = "the program to open a page"
        wait_until(opened)
        self.pages_opened += 1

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
            self.orca = subprocess.Popen([sys.executable, "-c", ORCA_ALONGSIDE_OTHERS,
                                          shutil.which("orca"), "--debug-file", self.debug.path,
                                          "-u", os.path.join(self.home, "orca")],
                                         env=self.environment(), stdout=output,
                                         stderr=subprocess.STDOUT)

        def listening():
            if self.orca.poll() is not None:  # e.g. another Orca of this user is running
                with open(said) as output:
                    raise AssertionError(f"Orca ended at its start: {output.read()}")
            # Orca 48 says it is on before it listens to any program: a window activated
            # in between is never heard of. Its scripts are active once it listens
            # (Orca 43 does both before it speaks).
            return ("Screen reader on" in "".join(self.spoken())
                    and "SCRIPT MANAGER: Activated" in self.debug.text())
        listening.__name__ = "Orca to start listening"
        wait_until(listening)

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
            at, column = 0, 0  # the utterance, and the place in it, where the words so far end
            for word in words:
                next_only = isinstance(word, str) and word.startswith("+")
                word = word[1:] if next_only else word
                for i in range(at, min(len(heard), at + 2) if next_only else len(heard)):
                    begin = column if i == at else 0
                    place, length = self.place_of(word, heard[i], begin)
                    if place >= 0:
                        at, column = i, place + length
                        break
                else:
                    return None
            return since + at + 1 if words else since
        said.__name__ = f"Orca to say {words}"
        try:
            return wait_until(said)
        except AssertionError as failure:
            # What Orca did last tells why it did not say what it should; the whole of its
            # output, kept in the test run's home (the copy's own goes with it), tells what
            # it had heard before.
            kept = os.path.join(os.environ["HOME"], f"orca-debug-{self.id()}.txt")
            with open(kept, "w", encoding="utf-8") as file:
                file.write(self.debug.text())
            raise AssertionError(f"{failure}; it said: {self.spoken()[since:]}\n"
                                 f"Orca's whole debug output is in {kept}; its last:\n"
                                 f"{self.debug.text()[-20000:]}") from None

    @staticmethod
    def place_of(word, utterance, begin):
        """Where in the utterance, from begin, the word is said, and its length; -1 if not."""
        for option in word if isinstance(word, tuple) else (word,):
            if option.startswith("="):
                # Orca 48 ends what it says with a full stop where Orca 43 did not.
                if begin == 0 and utterance.strip() in (option[1:], option[1:] + "."):
                    return 0, len(utterance)
            elif (place := utterance.find(option, begin)) >= 0:
                return place, len(option)
        return -1, 0

    def bring_to_front(self, window):
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window.id)], check=True)

    def focused_window(self, copy):
        """The copy's window that has the keyboard focus now, if any."""
        focus = self.desktop.focus()
        return next((window for window, _ in self.desktop.visible_windows(copy.pid)
                     if window.id == focus), None)

    def press(self, copy, key, left=None):
        if key == "page opened":
            self.wait_for_page_opened()
        elif key == "window":
            # The window the step brings, not the one it leaves: a slow program may still
            # show only the old one when the keys have been typed, and that one, focused,
            # would take the focus away from the new window as it goes.
            self.bring_to_front(self.wait_for_only_window(copy, other_than=left))
        elif key.startswith(("hold ", "release ")):
            action, name = key.split(" ")
            subprocess.run(["xdotool", "keydown" if action == "hold" else "keyup", name], check=True)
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


    def walk(self, copy, steps):
        """Takes the steps (see STEPS) one after another: each needs the one before, so the
        first failure ends the walk."""
        heard = 0
        for step, keys, words in steps:
            if step == "start":
                self.bring_to_front(self.wait_for_window(copy, INPUT_WINDOW))
            left = self.focused_window(copy)
            try:
                for key in keys:
                    self.press(copy, key, left)
                heard = self.wait_for_words(heard, words)
            except AssertionError as failure:
                self.fail(f"{step}: {failure}")


class ScreenReader(OrcaTestCase):

    def test_main_flow_is_spoken(self):
        self.browser_that_records()
        self.start_orca()
        copy = self.launch(accessible=True)
        self.walk(copy, STEPS)
        self.assert_ends_cleanly(copy)


if __name__ == "__main__":
    unittest.main()
