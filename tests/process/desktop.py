"""Drives the real program on an X display (Xvfb), as a user at the desktop would.

Each test gets private settings and runtime folders, so the user's own are never touched
and no update reminder or running copy from elsewhere gets in the way.

Windows come and go while we look at them (a copy is killed, a message box closes, the
program switches windows): reading one that has just gone away counts as not finding it,
never as an error. Every wait is for a condition, with a deadline long enough for a busy
machine; a passing run never waits it out.
"""
import os
import shutil
import signal
import subprocess
import tempfile
import time
import unittest

from Xlib import X, Xatom, display, error, protocol

PROGRAM = os.environ["VELARUNE_BINARY"]
INPUT_WINDOW = "Velarune v1.0"
MESSAGE_BOX = "Velarune"
TIMEOUT = 30.0

# What reading a window raises when the window went away in the meantime.
VANISHED = (error.BadWindow, error.BadDrawable)


def wait_until(predicate, timeout=TIMEOUT, interval=0.05):
    """Polls until predicate() gives a true value, which is returned; fails on timeout."""
    deadline = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > deadline:
            raise AssertionError(f"timed out after {timeout}s waiting for {predicate.__name__}")
        time.sleep(interval)


def wait_for_value(read, expected, what, timeout=TIMEOUT):
    """Polls read() until it gives expected; on timeout the failure shows the last value."""
    last = []

    def arrived():
        last[:] = [read()]
        return last[0] == expected
    arrived.__name__ = what
    try:
        wait_until(arrived, timeout)
    except AssertionError as failure:
        raise AssertionError(f"{failure}: last {last[0]!r}, expected {expected!r}") from None


class Desktop:
    def __init__(self):
        self.x = display.Display()
        self.root = self.x.screen().root
        self.pid_atom = self.x.intern_atom("_NET_WM_PID")
        self.protocols = self.x.intern_atom("WM_PROTOCOLS")
        self.delete_window = self.x.intern_atom("WM_DELETE_WINDOW")
        self.clipboard = self.x.intern_atom("CLIPBOARD")

    def _children(self, window):
        try:
            return window.query_tree().children
        except VANISHED:
            return []  # gone while we walked: nothing under it either

    def _all_windows(self, window=None):
        for child in self._children(window or self.root):
            yield child
            yield from self._all_windows(child)

    def _shown_by(self, window, pid):
        """The window's title if it is mapped and belongs to pid, else None."""
        prop = window.get_full_property(self.pid_atom, Xatom.CARDINAL)
        if not prop or not len(prop.value) or prop.value[0] != pid:
            return None
        if window.get_attributes().map_state != X.IsViewable:
            return None
        title = window.get_wm_name() or ""
        return title if isinstance(title, str) else title.decode()

    def visible_windows(self, pid):
        """(window, title) of every mapped top-level window that belongs to pid."""
        found = []
        for window in self._all_windows():
            try:
                title = self._shown_by(window, pid)
            except VANISHED:
                continue
            if title is not None:
                found.append((window, title))
        return found

    def titles(self, pid):
        return sorted(title for _, title in self.visible_windows(pid))

    def window_titled(self, pid, title):
        for window, name in self.visible_windows(pid):
            if name == title:
                return window
        return None

    def focus(self):
        """The id of the window that has the keyboard focus (0 for none)."""
        focus = self.x.get_input_focus().focus
        return getattr(focus, "id", focus)

    def clipboard_owned(self):
        owner = self.x.get_selection_owner(self.clipboard)
        return getattr(owner, "id", owner) != X.NONE

    def close(self, window):
        """Asks the window to close, as its title bar's close box does."""
        event = protocol.event.ClientMessage(
            window=window, client_type=self.protocols,
            data=(32, [self.delete_window, X.CurrentTime, 0, 0, 0]))
        window.send_event(event)
        self.x.flush()

    def press(self, window, *keys):
        """Focuses the window and types the keys (xdotool names, e.g. 'Return', 'alt+f')."""
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window.id)], check=True,
                       timeout=TIMEOUT)
        self.type(*keys)

    def type(self, *keys):
        """Types the keys into whichever window has the focus."""
        subprocess.run(["xdotool", "key", "--delay", "60", *keys], check=True, timeout=TIMEOUT)


# The window managers the program is tried under, each as started on the test's display.
WINDOW_MANAGERS = {
    "xfwm4": ["xfwm4", "--compositor=off", "--sm-client-disable"],
    "openbox": ["openbox", "--sm-disable"],
    "mutter": ["mutter", "--x11", "--sm-disable"],
}


def start_window_manager(name="xfwm4"):
    """Starts a window manager on the display and returns its process once it manages the
    screen: it announces itself there when it is ready for new windows. End it with
    kill(): asked politely under load, xfwm4 once kept a test waiting past CTest's limit."""
    manager = subprocess.Popen(WINDOW_MANAGERS[name],
                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    desktop = Desktop()
    check = desktop.x.intern_atom("_NET_SUPPORTING_WM_CHECK")

    def managing():
        if manager.poll() is not None:
            raise AssertionError(f"{name} ended with {manager.returncode} before managing")
        announced = desktop.root.get_full_property(check, Xatom.WINDOW)
        return bool(announced and len(announced.value))
    managing.__name__ = f"{name} to manage the screen"
    try:
        wait_until(managing)
    finally:
        desktop.x.close()
    return manager


class ProgramTestCase(unittest.TestCase):
    """Starts copies of the program with a private home; kills leftovers afterwards."""

    def setUp(self):
        self.home = tempfile.mkdtemp(prefix="velarune-test-")
        self.runtime = os.path.join(self.home, "runtime")
        os.makedirs(self.runtime, mode=0o700)
        self.copies = []
        self.error_files = {}
        self.desktop = Desktop()

    def tearDown(self):
        for copy in self.copies:
            if copy.poll() is None:
                copy.kill()
                copy.wait()
        shutil.rmtree(self.home, ignore_errors=True)
        self.desktop.x.close()

    def environment(self):
        env = dict(os.environ)
        env.update(HOME=self.home, XDG_CONFIG_HOME=os.path.join(self.home, "config"),
                   XDG_RUNTIME_DIR=self.runtime)
        env.pop("QT_QPA_PLATFORM", None)
        return env

    def launch(self, accessible=False, env=None):
        """Starts a copy, in env if given; an accessible one also speaks to the
        accessibility bus. Its error output goes to a file of its own (see errors_of)."""
        env = self.environment() if env is None else env
        if accessible:
            env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        errors = os.path.join(self.home, f"stderr-{len(self.copies)}")
        with open(errors, "wb") as file:
            copy = subprocess.Popen([PROGRAM], env=env, stdout=subprocess.DEVNULL, stderr=file)
        self.error_files[copy.pid] = errors
        self.copies.append(copy)
        return copy

    def errors_of(self, copy):
        """What a launched copy has written to its error output so far."""
        with open(self.error_files[copy.pid], errors="replace") as file:
            return file.read()

    def hold_clipboard(self, data):
        """Another program (xclip) owns the clipboard with data until the test ends."""
        holder = subprocess.Popen(["xclip", "-selection", "clipboard", "-i", "-quiet"],
                                  stdin=subprocess.PIPE, stdout=subprocess.DEVNULL,
                                  stderr=subprocess.DEVNULL)
        self.addCleanup(holder.wait)
        self.addCleanup(holder.kill)
        holder.stdin.write(data)
        holder.stdin.close()  # xclip takes the clipboard once it has read everything
        wait_until(self.desktop.clipboard_owned)

    def wait_for_window(self, copy, title, timeout=TIMEOUT):
        def window_shown():
            return self.desktop.window_titled(copy.pid, title)
        window_shown.__name__ = f"window '{title}' of pid {copy.pid}"
        return wait_until(window_shown, timeout)

    def wait_for_other_window(self, copy, known):
        """A window of the copy besides the known one, once there is one."""
        def another_shown():
            return next((window for window, _ in self.desktop.visible_windows(copy.pid)
                         if window.id != known.id), None)
        another_shown.__name__ = f"a window of pid {copy.pid} besides {known.id:#x}"
        return wait_until(another_shown)

    def wait_for_only_window(self, copy, other_than=None):
        """The copy's one window, once it shows exactly one and that is not other_than.
        A switch shows the new window before hiding the old, so this waits for both."""
        def only_window():
            windows = self.desktop.visible_windows(copy.pid)
            if len(windows) == 1 and (other_than is None or windows[0][0].id != other_than.id):
                return windows[0][0]
            return None
        only_window.__name__ = f"a single new window of pid {copy.pid}"
        return wait_until(only_window)

    def assert_ends_cleanly(self, copy, timeout=TIMEOUT):
        """The launched copy ends with status 0. A failure shows the copy's error output:
        there the sanitized build reports a leak it finds on the way out."""
        status = copy.wait(timeout=timeout)
        self.assertEqual(status, 0, f"error output of the copy:\n{self.errors_of(copy)}")

    def kill(self, copy):
        copy.send_signal(signal.SIGKILL)
        copy.wait()
