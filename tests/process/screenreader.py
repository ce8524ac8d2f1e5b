"""Reads and drives the program through the accessibility bus (AT-SPI), as a screen
reader does: controls are found by role and by the name a screen reader speaks.

An object that goes away while it is read, or a program too busy to answer in time, gives
a GLib.Error: the readers below then ask again, until their deadline."""
import pyatspi
from gi.repository import Atspi, Gio, GLib

import desktop
from desktop import TIMEOUT, wait_until

# A busy program answers late, but it answers: wait for it rather than give up after
# the library's default of well under a second (the first number, in milliseconds).
pyatspi.setTimeout(10000, 30000)

# The push button's role as AT-SPI names it and a screen reader says it: "push button" in
# AT-SPI 2.46 (Debian 12), "button" in AT-SPI 2.56 (Debian 13).
PUSH_BUTTON = Atspi.role_get_name(Atspi.Role.PUSH_BUTTON)


def application(pid, timeout=TIMEOUT):
    """The program's copy with that process id, once it is on the accessibility bus."""
    def registered():
        bus = pyatspi.Registry.getDesktop(0)
        try:
            apps = [bus.getChildAtIndex(i) for i in range(bus.childCount)]
        except GLib.Error:  # the list changed while we read it
            return None
        for app in apps:
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except GLib.Error:  # an application that has gone away
                continue
        return None
    registered.__name__ = f"process {pid} on the accessibility bus"
    return wait_until(registered, timeout)


def locale_of(pid):
    """The language a program tells assistive technology it speaks (AT-SPI's
    Application.GetLocale, for messages), e.g. "de_DE"."""
    application(pid)  # once it is on the accessibility bus
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
    address = session.call_sync(
        "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
        GLib.VariantType("(s)"), Gio.DBusCallFlags.NONE, -1, None).unpack()[0]
    bus = Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT
        | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION, None, None)

    def call(name, path, interface, method, arguments, reply):
        return bus.call_sync(name, path, interface, method, arguments, GLib.VariantType(reply),
                             Gio.DBusCallFlags.NONE, -1, None).unpack()

    try:
        bus_daemon = ("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus")
        names = [name for name in call(*bus_daemon, "ListNames", None, "(as)")[0]
                 if name.startswith(":")]
        program = next(name for name in names if call(
            *bus_daemon, "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)),
            "(u)")[0] == pid)
        return call(program, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Application",
                    "GetLocale", GLib.Variant("(u)", (int(Atspi.LocaleType.MESSAGES),)),
                    "(s)")[0]
    finally:
        bus.close_sync(None)


def walk(node):
    yield node
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield from walk(child)


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def matches(node, role, name, description, only_showing):
    return (node.getRoleName() == role
            and (name is None or node.name == name)
            and (description is None or node.description == description)
            and (not only_showing or showing(node)))


def find(root, role, name=None, description=None, only_showing=True):
    """The first control of that role (a role name such as 'check box') and name.
    None while the program is too busy to answer: callers poll."""
    try:
        for node in walk(root):
            if matches(node, role, name, description, only_showing):
                return node
    except GLib.Error:
        pass
    return None


def wait_for(root, role, name=None, description=None, only_showing=True):
    def present():
        return find(root, role, name, description, only_showing)
    present.__name__ = f"{role} '{name or description}'"
    return wait_until(present)


def wait_for_value(read, expected, what):
    """Polls read() until it gives expected, asking again while the program cannot answer."""
    def answer():
        try:
            return read()
        except GLib.Error as failure:
            return failure
    desktop.wait_for_value(answer, expected, what)


def window_of(node):
    """The window that holds the control: its ancestor just below the application."""
    def climb():
        try:
            window = node
            while window.parent.getRoleName() != "application":
                window = window.parent
            return window
        except GLib.Error:
            return None
    climb.__name__ = f"the window that holds a {node.getRoleName()}"
    return wait_until(climb)


def text_of(node):
    text = node.queryText()
    return text.getText(0, text.characterCount)


def press(node):
    node.queryAction().doAction(0)


def reachable_controls(root):
    """(role, spoken name, where) of every control a keyboard user can reach now: showing
    and focusable. Read at once, since windows and pages come and go; a read that something
    went away under is made again."""
    def read_through():
        try:
            return ([(node.getRoleName(), node.name, tuple(node.queryComponent().getExtents(0)))
                     for node in walk(root)
                     if showing(node) and node.getState().contains(pyatspi.STATE_FOCUSABLE)],)
        except GLib.Error:
            return None
    read_through.__name__ = "a complete read of the reachable controls"
    return wait_until(read_through)[0]


class Events:
    """The events of one kind (e.g. 'object:state-changed:showing') that the program sends
    from now on, as (event type, role, name, detail1, source), in order."""

    def __init__(self, kind):
        self.seen = []
        self._kind = kind
        self._listener = Atspi.EventListener.new(self._heard)
        self._listener.register(kind)

    def _heard(self, event):
        try:
            self.seen.append((event.type, event.source.getRoleName(), event.source.name,
                              event.detail1, event.source))
        except GLib.Error:
            pass  # its source went away

    def received(self):
        """Everything heard so far: the events that arrived are taken in first."""
        context = GLib.MainContext.default()
        while context.pending():
            context.iteration(False)
        return list(self.seen)

    def close(self):
        self._listener.deregister(self._kind)
