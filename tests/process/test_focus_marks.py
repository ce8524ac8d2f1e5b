"""Focus you can see. Under a window manager the keyboard goes round every window with Tab,
and each control shows while it has the focus that it has it, as a mark of two colours
does on any background. The pixels round it whose colour with the focus stands out at
least 3:1 (contrast of relative luminance) from their colour without it cover at least the
area of a 2-pixel line round the control. And the mark is lost neither in the window nor
in the control: across every side of the control, some 2 pixels of the mark in a row stand
out 3:1 from the colour just outside the mark, and some 2 in a row, the same or others,
from the control's edge just inside it. In a light and in a dark desktop theme, at 100 %
and at 200 %.

Where a control is comes from the accessibility bus, as a screen reader learns it; its
mark is what changes on the screen, from the outermost pixel the focus changes to the
control's edge, a band of it that has the colour of the window beneath included. A
control's look without the focus is the window's with the focus on the stop farthest from
it, where no other mark comes near. A stop that lies wholly outside its window (the
farewell window's message field) cannot be seen and is not looked at.

With VELARUNE_FOCUS_PICTURES set to a folder, the test leaves there, for each window, a
picture of a few of its stops, one of each kind of control first."""
import functools
import os
import struct
import subprocess
import unittest
import zlib
from collections import namedtuple

import pyatspi
from gi.repository import Atspi, GLib
from Xlib import X
from Xlib.ext import damage

from desktop import (INPUT_WINDOW, ProgramTestCase, TIMEOUT, start_window_manager,
                     wait_for_value, wait_until)
import screenreader as sr

# Round a control, in device-independent pixels: how far out and how far in its mark is
# looked for. Deeper inside, a field's text comes and goes with the focus (the farewell
# window's placeholders) and is no mark.
OUTSIDE = 8
INSIDE = 5
# A control's edge, just inside its mark: how far in its colour is looked at.
EDGE = 3
NEEDED_CONTRAST = 3.0
# The reading window at 200 % is larger than the screen the other tests share.
SCREEN = "2048x1536x24"
# A dark desktop theme as a Plasma session hands it to Qt programs: the colours in the
# user's kdeglobals, the platform theme named by the session's environment.
DARK_COLOURS = {
    "Colors:Window": {"BackgroundNormal": "53,53,53", "ForegroundNormal": "255,255,255"},
    "Colors:Button": {"BackgroundNormal": "53,53,53", "ForegroundNormal": "255,255,255"},
    "Colors:View": {"BackgroundNormal": "30,30,30", "ForegroundNormal": "255,255,255",
                    "BackgroundAlternate": "53,53,53"},
    "Colors:Selection": {"BackgroundNormal": "42,130,218", "ForegroundNormal": "255,255,255"},
}
READING_PAGES = ("About Your Sun Sign", "About Your Tarot Card",
                 "More About Ruling Planet & Element")

# A control that has the focus, as the accessibility bus tells it: where it is relative to
# its window, in device-independent pixels, and that window's size.
Stop = namedtuple("Stop", "role name rect window node")


def luminance_table():
    def linear(value):
        c = value / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    return [linear(value) for value in range(256)]


LINEAR = luminance_table()


@functools.lru_cache(maxsize=None)
def luminance(pixel):
    """Relative luminance of a pixel of a ZPixmap image (blue, green, red, pad)."""
    return 0.0722 * LINEAR[pixel[0]] + 0.7152 * LINEAR[pixel[1]] + 0.2126 * LINEAR[pixel[2]]


def contrast(one, other):
    """The contrast of two relative luminances."""
    lighter, darker = sorted((one, other), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def stands_out(one, other):
    return contrast(luminance(one), luminance(other)) >= NEEDED_CONTRAST


class Shot:
    """One picture of a window's client area, as the X server holds it."""

    def __init__(self, window, width, height):
        self.width, self.height = width, height
        self.data = window.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF).data

    def __eq__(self, other):
        return self.data == other.data

    def pixels(self, row, left, right):
        return self.data[(row * self.width + left) * 4:(row * self.width + right) * 4]

    def pixel(self, point):
        x, y = point
        return self.pixels(y, x, x + 1)

    def rows(self):
        """Rows of red, green and blue bytes, for a PNG file."""
        for y in range(self.height):
            row = bytearray(self.data[y * self.width * 4:(y + 1) * self.width * 4])
            row[0::4], row[2::4] = row[2::4], row[0::4]
            del row[3::4]
            yield bytes(row)


def band(rect, scale, width, height):
    """The device pixels round a control where its mark is looked for: from OUTSIDE
    pixels out to INSIDE pixels in, within the window."""
    x, y, w, h = (value * scale for value in rect)
    out, into = OUTSIDE * scale, INSIDE * scale
    for row in range(max(0, y - out), min(height, y + h + out)):
        left, right = max(0, x - out), min(width, x + w + out)
        if y + into <= row < y + h - into and 2 * into < w:
            yield row, left, x + into
            yield row, x + w - into, right
        else:
            yield row, left, right


def marked_pixels(focused, unfocused, stop, scale):
    """How many pixels round the control stand out in `focused` from `unfocused`."""
    count = 0
    for row, left, right in band(stop.rect, scale, focused.width, focused.height):
        mine, theirs = focused.pixels(row, left, right), unfocused.pixels(row, left, right)
        if mine != theirs:
            count += sum(1 for at in range(0, len(mine), 4)
                         if stands_out(mine[at:at + 4], theirs[at:at + 4]))
    return count


def crossings(stop, scale, width, height):
    """Lines of device pixels across the control's edge, each from OUTSIDE pixels out to
    INSIDE + EDGE pixels in and cut off at the window's edge, as (side, line, place on
    the line of the control's first pixel): a column across the top and the bottom side,
    a row across the left and the right side. Where a side turns into the next (its
    first and last INSIDE pixels) a line would run along the control's edge rather than
    across it, and none is drawn there."""
    x, y, w, h = (value * scale for value in stop.rect)
    out, into, deep = OUTSIDE * scale, INSIDE * scale, (INSIDE + EDGE) * scale

    def within(side, points, outside):
        kept = [(px, py) for px, py in points if 0 <= px < width and 0 <= py < height]
        return side, kept, sum(1 for point in kept if outside(point))
    for column in range(x + into, x + w - into):
        yield within("top", [(column, row) for row in range(y - out, y + deep)],
                     lambda point: point[1] < y)
        yield within("bottom", [(column, row) for row in range(y + h - 1 + out,
                                                                y + h - 1 - deep, -1)],
                     lambda point: point[1] >= y + h)
    for row in range(y + into, y + h - into):
        yield within("left", [(column, row) for column in range(x - out, x + deep)],
                     lambda point: point[0] < x)
        yield within("right", [(column, row) for column in range(x + w - 1 + out,
                                                                  x + w - 1 - deep, -1)],
                     lambda point: point[0] >= x + w)


def mark_across(focused, unfocused, line, edge, scale):
    """The mark on a line across the control's edge, the colour just outside it, and the
    control's pixels just inside it; None if the focus changes nothing outside the control
    on the line. The mark: from the outermost pixel the focus changes to the control's edge
    (`edge`, the place of its first pixel), whatever lies between, so that a band of it
    lost in the window beneath still counts as part of it. Only where the window's edge
    leaves less room outside the control than OUTSIDE pixels may it go on over the control,
    inward while the pixels change, at most INSIDE pixels in. The control's own look with
    the focus (a button's outline, a default button's tint) is no part of it. Outside it:
    None where it starts at the window's edge, with nothing beyond. Inside it: the next
    EDGE pixels."""
    changed = [focused.pixel(point) != unfocused.pixel(point) for point in line]
    cramped = edge < OUTSIDE * scale
    end = min(len(line), edge + INSIDE * scale) if cramped else edge
    if True not in changed[:end]:
        return None
    first = changed.index(True)
    last = edge - 1
    if cramped:
        last = max(last, first)
        while last + 1 < end and changed[last + 1]:
            last += 1
    outside = focused.pixel(line[first - 1]) if first > 0 else None
    inside = [focused.pixel(point) for point in line[last + 1:last + 1 + EDGE * scale]]
    return [focused.pixel(point) for point in line[first:last + 1]], outside, inside


def typical(pixels):
    """The colour most of the pixels have: the middle one by luminance, so that a hairline
    (a button's own outline) or letters near its edge do not count as a control's colour."""
    return sorted(pixels, key=luminance)[len(pixels) // 2] if pixels else None


def widest_contrasting(mark, side):
    """How many pixels in a row of the mark stand out from the side's colour."""
    widest = run = 0
    for pixel in mark:
        run = run + 1 if stands_out(pixel, side) else 0
        widest = max(widest, run)
    return widest


def shows_against(mark, outside, inside, scale):
    """Whether the mark stands out from what lies either side of it: some 2 pixels of it in
    a row (scaled) from the colour just outside it, and some 2 in a row, the same or
    others, from the control's edge just inside it. Nothing outside, at the window's edge,
    asks nothing of it."""
    needed = 2 * scale
    return all(widest_contrasting(mark, side) >= needed
               for side in (outside, inside) if side is not None)


def unmarked_crossings(focused, unfocused, stop, scale):
    """The lines across the control's edge on which no 2 pixels of its mark in a row stand
    out from the colour just outside it, or none from the control's edge just inside it:
    how many of how many, and one of them as (side, mark, outside, inside). The control's
    edge along a side is the colour most of the pixels just inside its mark have, all along
    that side."""
    marks, edges = [], {}
    for side, line, edge in crossings(stop, scale, focused.width, focused.height):
        if line:
            across = mark_across(focused, unfocused, line, edge, scale)
            marks.append((side, across))
            edges.setdefault(side, []).extend(across[2] if across else [])
    inside = {side: typical(pixels) for side, pixels in edges.items()}
    failing, example = 0, None
    for side, across in marks:
        if across is None or not shows_against(across[0], across[1], inside[side], scale):
            failing += 1
            example = example or (side, across and across[0], across and across[1],
                                  inside[side])
    return failing, len(marks), example


def rgb(pixel):
    return "none" if pixel is None else "rgb({2}, {1}, {0})".format(*pixel)


def describe_unmarked(title, stop, failing, total, example):
    """What check_mark reports of a stop whose mark is lost on some lines across its edge."""
    side, mark, outside, inside = example
    seen = (f"{' '.join(rgb(pixel) for pixel in mark)} between {rgb(outside)} outside and "
            f"{rgb(inside)} inside" if mark else "no mark")
    return (f"{title}: {stop.role} '{stop.name}' ({failing} of {total} lines across its "
            f"edge with no 2 pixels of the mark standing out from one side or the other; "
            f"on the {side} side: {seen})")


def farthest(stop, stops):
    """The stop whose middle lies farthest from the middle of `stop`."""
    def middle(s):
        x, y, w, h = s.rect
        return x + w / 2, y + h / 2
    (x, y) = middle(stop)
    return max(stops, key=lambda other: (middle(other)[0] - x) ** 2 + (middle(other)[1] - y) ** 2)


def needed_pixels(stop, scale):
    """The area of a 2-pixel line round the control, in device pixels."""
    _, _, w, h = stop.rect
    return 2 * (2 * (w + h)) * scale * scale


def unseen(stop):
    """Whether the control lies wholly outside its window, where nobody can see it."""
    x, y, w, h = stop.rect
    width, height = stop.window
    return x + w <= 0 or y + h <= 0 or x >= width or y >= height


def write_png(path, shots, columns=2):
    """The shots side by side, `columns` to a row, as an RGB PNG file."""
    width, height = shots[0].width, shots[0].height
    blank = bytes(3 * width)
    lines = []
    for first in range(0, len(shots), columns):
        group = shots[first:first + columns]
        parts = [list(shot.rows()) for shot in group] + [[blank] * height] * (columns - len(group))
        lines += [b"\0" + b"".join(part[y] for part in parts) for y in range(height)]

    def chunk(kind, body):
        return (struct.pack(">I", len(body)) + kind + body
                + struct.pack(">I", zlib.crc32(kind + body)))
    header = struct.pack(">IIBBBBB", width * columns, len(lines), 8, 2, 0, 0, 0)
    with open(path, "wb") as file:
        file.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header)
                   + chunk(b"IDAT", zlib.compress(b"".join(lines), 9)) + chunk(b"IEND", b""))


def sample(seen, count=4):
    """The pictures of up to `count` stops, in Tab order: one of each kind of control
    first, then the next ones."""
    firsts = {}
    for at, (stop, _) in enumerate(seen):
        firsts.setdefault(stop.role, at)
    chosen = sorted(firsts.values())[:count]
    chosen += [at for at in range(len(seen)) if at not in chosen][:count - len(chosen)]
    return [seen[at][1] for at in sorted(chosen)]


class PrivateScreen:
    """An X display of the test's own, as large as SCREEN."""

    def __init__(self):
        read, write = os.pipe()
        self.server = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write), "-screen", "0", SCREEN, "-nolisten", "tcp",
             "-noreset"], pass_fds=(write,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as number:
            self.name = ":" + number.readline().strip()  # written once it takes connections
        if self.name == ":":
            raise AssertionError(f"Xvfb ended with {self.server.wait()} before taking connections")

    def close(self):
        self.server.kill()  # its own way down is not under test, and may wait (see below)
        self.server.wait()


def stop_of(node):
    """Where the control is, relative to its window. A GLib.Error if it has gone."""
    window = node
    while window.parent.getRoleName() != "application":
        window = window.parent
    window = window.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y, w, h = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return Stop(node.getRoleName(), node.name, (x - window.x, y - window.y, w, h),
                (window.width, window.height), node)


def key(stop):
    return stop[:3]


class FocusMoves:
    """The controls that get the keyboard focus, in the order the accessibility bus tells."""

    def __init__(self):
        self.heard = []
        self._listener = Atspi.EventListener.new(self._heard)
        self._listener.register("focus:")

    def _heard(self, event):
        try:
            self.heard.append(stop_of(event.source))
        except GLib.Error:
            pass  # gone again at once: the next event tells where the focus went

    def take(self):
        """Every control told since the last take, the events that arrived taken in first."""
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        heard, self.heard = self.heard, []
        return heard

    def close(self):
        self._listener.deregister("focus:")


class View:
    """One of the program's windows on the screen: its pictures, and where it is painted."""

    def __init__(self, desktop, window, scale):
        self.desktop, self.window, self.scale = desktop, window, scale
        geometry = window.get_geometry()
        self.width, self.height = geometry.width, geometry.height
        self.damage = window.damage_create(damage.DamageReportRawRectangles)
        self.painted = []

    def take_paints(self):
        """The areas painted since the last take."""
        x = self.desktop.x
        notify = x.extension_event.DamageNotify
        while x.pending_events():
            event = x.next_event()
            if event.type == notify and event.damage == self.damage:
                self.painted.append(event.area)
        painted, self.painted = self.painted, []
        return painted

    def device_rect(self, stop):
        return tuple(value * self.scale for value in stop.rect)

    def settled_shot(self, stop, painted_after):
        """The window once it has painted the control after the focus came to it, and
        holds still: two pictures in a row alike."""
        if not unseen(stop):
            cx, cy, cw, ch = self.device_rect(stop)
            painted = list(painted_after)

            def control_painted():
                painted.extend(self.take_paints())
                return any(a.x < cx + cw and cx < a.x + a.width and a.y < cy + ch
                           and cy < a.y + a.height for a in painted)
            control_painted.__name__ = f"the {stop.role} '{stop.name}' painted"
            wait_until(control_painted)
        last = [Shot(self.window, self.width, self.height)]

        def still():
            shot = Shot(self.window, self.width, self.height)
            alike = shot == last[0]
            last[0] = shot
            return alike
        still.__name__ = "the window to hold still"
        wait_until(still)
        return last[0]


class FocusMarks(ProgramTestCase):

    @classmethod
    def setUpClass(cls):
        cls.screen = PrivateScreen()
        cls.shared_display = os.environ["DISPLAY"]
        os.environ["DISPLAY"] = cls.screen.name
        cls.manager = start_window_manager()

    @classmethod
    def tearDownClass(cls):
        # Killed, not asked to end: once all checks had passed, the test waited here until
        # CTest's time ran out, for the window manager or the private X server to end on a
        # polite request under load. How they go down is not under test.
        cls.manager.kill()
        cls.manager.wait()
        os.environ["DISPLAY"] = cls.shared_display
        cls.screen.close()

    def setUp(self):
        super().setUp()
        self.desktop.x.damage_query_version()
        self.moves = FocusMoves()
        self.addCleanup(self.moves.close)
        subprocess.run(["xdotool", "mousemove", "0", "0"], check=True, timeout=TIMEOUT)

    def test_every_stop_shows_that_it_has_the_focus(self):
        for theme in ("light", "dark"):
            for scale in (1, 2):
                with self.subTest(theme=theme, scale=scale):
                    self.theme, self.scale = theme, scale
                    copy = self.launch(accessible=True)
                    try:
                        self.go_round_every_window(copy)
                    finally:
                        self.kill(copy)
                    self.moves.take()

    def environment(self):
        env = super().environment()
        # Each theme and scale starts as a new login would, with a runtime folder of its
        # own: the copy killed before left its lock file, and its process id may since
        # have come round again for another test's copy, which would look still running.
        runtime = os.path.join(self.home, f"runtime-{self.theme}-{self.scale}")
        os.makedirs(runtime, mode=0o700, exist_ok=True)
        env["XDG_RUNTIME_DIR"] = runtime
        env["QT_SCALE_FACTOR"] = str(self.scale)
        if self.theme == "dark":
            self.write_dark_colours()
            env.update(QT_QPA_PLATFORMTHEME="kde", KDE_SESSION_VERSION="5")
        return env

    def write_dark_colours(self):
        folder = os.path.join(self.home, "config")
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "kdeglobals"), "w") as file:
            for group, entries in DARK_COLOURS.items():
                file.write(f"[{group}]\n" + "".join(f"{k}={v}\n" for k, v in entries.items()))

    def go_round_every_window(self, copy):
        self.missing = []
        self.app = sr.application(copy.pid)
        view, focused = self.window_comes(lambda: self.wait_for_window(copy, INPUT_WINDOW))
        self.assertEqual([(s.role, s.name) for s in focused], [("text", "Name")],
                         "the focus starts in the name")
        self.desktop.type("A", "D", "A")
        self.check_cycle("input-window", view, focused)

        # Pressed as a screen reader presses it: its access key, Alt+C, would meet the held
        # Alt press that choose() tells of.
        sr.press(sr.wait_for(self.app, sr.PUSH_BUTTON, "Get My Color Tarot Reading"))
        input_window = view.window
        view, focused = self.window_comes(
            lambda: self.wait_for_only_window(copy, other_than=input_window))
        stops = self.check_cycle("reading-window-page-1", view, focused)
        for number, page in enumerate(READING_PAGES[1:], 2):
            strip = self.next_page(stops, page)
            stops = self.check_cycle(f"reading-window-page-{number}", view, [strip])

        self.check_about(copy, view)

        self.choose(copy, "File", "x")  # File > Exit
        reading = view.window
        view, focused = self.window_comes(
            lambda: self.wait_for_only_window(copy, other_than=reading))
        stops = self.check_cycle("farewell-window", view, focused)
        self.assertEqual([s.name for s in stops if unseen(s)], ["Your Message"],
                         "only the message field lies where it cannot be seen")
        if self.missing:
            self.fail("stops without a mark one can see:\n" + "\n".join(self.missing))

    def window_comes(self, wait_for_window):
        """The window that comes up, once it is the active one, and the controls the
        accessibility bus then calls focused in it."""
        window = wait_for_window()
        self.give_keyboard(window)  # whatever the window manager did with it
        geometry = window.get_geometry()
        size = (geometry.width // self.scale, geometry.height // self.scale)

        def active_frame():
            try:
                for frame in (self.app.getChildAtIndex(i) for i in range(self.app.childCount)):
                    if (frame is not None and frame.getState().contains(pyatspi.STATE_ACTIVE)
                            and tuple(frame.queryComponent().getExtents(
                                pyatspi.DESKTOP_COORDS))[2:] == size):
                        return frame
            except GLib.Error:
                pass  # a window came or went while we read
            return None
        active_frame.__name__ = f"an active window of {size[0]} by {size[1]}"
        frame = wait_until(active_frame)

        # Qt puts the focus in a window as it activates it: the answer tells where, and the
        # events told on the way there are in by then and done with.
        def focused_controls():
            try:
                return [stop_of(node) for node in sr.walk(frame)
                        if node.getState().contains(pyatspi.STATE_FOCUSED)]
            except GLib.Error:
                return None  # too busy to answer: ask again
        focused_controls.__name__ = "the focus in the window"
        focused = wait_until(focused_controls)
        self.moves.take()
        return View(self.desktop, window, self.scale), focused

    def give_keyboard(self, window):
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window.id)], check=True,
                       timeout=TIMEOUT)

    def tab(self, view, left):
        """Tab, and the control that gets the focus, which is none of the `left` ones,
        with the window's picture then."""
        view.take_paints()
        self.desktop.type("Tab")
        painted = view.take_paints()
        told = [None]

        def moved():
            heard = self.moves.take()
            told[0] = heard[-1] if heard else told[0]
            return told[0] is not None and key(told[0]) not in {key(stop) for stop in left}
        moved.__name__ = "the focus to move on"
        wait_until(moved)
        return told[0], view.settled_shot(told[0], painted)

    def check_cycle(self, title, view, focused):
        """Goes round the window's Tab stops, from the one after the `focused` one until Tab
        comes back to the first; checks each stop's mark. Gives the stops in Tab order."""
        stops, shots = [], []
        while True:
            stop, shot = self.tab(view, stops[-1:] or focused)
            if stops and key(stop) == key(stops[0]):
                break
            stops.append(stop)
            shots.append(shot)
            self.assertLess(len(stops), 40, f"Tab never comes back to {stops[0].name}")
        seen = [(stop, shot) for stop, shot in zip(stops, shots) if not unseen(stop)]
        for stop, shot in seen:
            elsewhere = farthest(stop, [other for other, _ in seen])
            self.check_mark(title, view, stop, shot, shots[stops.index(elsewhere)])
        self.keep_pictures(title, sample(seen))
        return stops

    def check_mark(self, title, view, stop, focused, unfocused):
        count = marked_pixels(focused, unfocused, stop, view.scale)
        needed = needed_pixels(stop, view.scale)
        failing, total, example = unmarked_crossings(focused, unfocused, stop, view.scale)
        print(f"{self.theme} {view.scale}x {title}: {stop.role} '{stop.name}' "
              f"{count} of {needed} pixels; {failing} of {total} lines across its edge "
              f"without 2 pixels of the mark standing out from each side")
        if count < needed:
            self.missing.append(f"{title}: {stop.role} '{stop.name}' ({count} of {needed})")
        if failing:
            self.missing.append(describe_unmarked(title, stop, failing, total, example))

    def next_page(self, stops, page):
        """From the first stop of the page's cycle, which has the focus, Tab on to the tab
        strip and go right to `page`; the tab strip then has the focus."""
        strip = next(stop for stop in stops if stop.role == "page tab list")
        for stop in stops[1:stops.index(strip) + 1]:
            self.desktop.type("Tab")
            wait_until(lambda: any(key(told) == key(stop) for told in self.moves.take()))
        self.desktop.type("Right")
        wait_for_value(lambda: strip.node.name, page, f"the page '{page}'")
        self.moves.take()  # the tab strip's own word on the change
        return strip._replace(name=page)

    def choose(self, copy, menu, item):
        """Opens a menu of the menu bar as a screen reader does and, once its list is up,
        chooses the item with its letter. Not with Alt and the menu's letter: Qt 6.4's bridge
        to the accessibility bus holds each key press until the registry has answered it,
        while the letter's shortcut acts at once. On a busy machine the held Alt press then
        comes in after the menu opened, and the Alt release closes the menu again."""
        sr.wait_for(self.app, "menu item", menu).queryAction().doAction(0)  # ShowMenu

        def menu_open():  # the list is a window of its own, titled as the program is
            return any(title != INPUT_WINDOW for _, title in self.desktop.visible_windows(copy.pid))
        menu_open.__name__ = f"the menu of {menu} open"
        wait_until(menu_open)
        self.desktop.type(item)

    def check_about(self, copy, reading):
        """The About window has one stop, OK, where its focus starts. Without the focus is
        how it looks while another program's window has the keyboard."""
        self.choose(copy, "Help", "a")  # Help > About

        def about_shown():  # by its title: the Help menu's list is a window of its own
            return next((window for window, title in self.desktop.visible_windows(copy.pid)
                         if title == INPUT_WINDOW and window.id != reading.window.id), None)
        view, focused = self.window_comes(lambda: wait_until(about_shown))
        stop = next(stop for stop in focused if stop.role == sr.PUSH_BUTTON)
        self.assertEqual(stop.name, "OK")
        frame = sr.window_of(stop.node)
        unfocused = self.shot_after(view, stop, self.take_keyboard_away, frame, False)
        focused = self.shot_after(view, stop, lambda: self.give_keyboard(view.window), frame, True)
        self.check_mark("about-window", view, stop, focused, unfocused)
        self.keep_pictures("about-window", [focused, unfocused])
        self.desktop.press(view.window, "Escape")
        wait_for_value(lambda: [w.id for w, _ in self.desktop.visible_windows(copy.pid)],
                       [reading.window.id], "the About window to close")
        self.give_keyboard(reading.window)

    def shot_after(self, view, stop, action, frame, active):
        """The window's picture once `action` has made it active or not, and it has
        painted the control since."""
        view.take_paints()
        action()
        wait_for_value(lambda: frame.getState().contains(pyatspi.STATE_ACTIVE), active,
                       "the window active" if active else "the window inactive")
        return view.settled_shot(stop, [])

    def take_keyboard_away(self):
        """A window of another program, off to the side, takes the keyboard focus."""
        x = self.desktop.x
        other = self.desktop.root.create_window(0, 0, 1, 1, 0, X.CopyFromParent,
                                                override_redirect=True)
        other.map()
        x.sync()
        other.set_input_focus(X.RevertToPointerRoot, X.CurrentTime)
        x.sync()

    def keep_pictures(self, title, shots):
        folder = os.environ.get("VELARUNE_FOCUS_PICTURES")
        if not folder:
            return
        os.makedirs(folder, exist_ok=True)
        suffix = ("" if self.theme == "light" else "-dark") + ("" if self.scale == 1 else "@2x")
        write_png(os.path.join(folder, f"{title}{suffix}.png"), shots, min(2, len(shots)))


if __name__ == "__main__":
    unittest.main()
