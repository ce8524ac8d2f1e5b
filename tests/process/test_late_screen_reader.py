"""A screen reader running as the program starts, on a desktop whose accessibility bus
answers late. Qt's bridge to the accessibility bus comes up only once the desktop has said
where the bus is, which on a busy machine can be after the program's first window was
shown and activated, and Qt tells of no activation that came before: the screen reader
must still hear which window is active, or it stays silent until the focus moves.

The test plays the desktop and the screen reader: it runs an accessibility bus of its own
with its registry, listens there as a screen reader does, offers the desktop's
accessibility service (org.a11y.Bus on the session bus, where Qt asks for the bus) saying
that a screen reader is on, and says where the bus is only once the program's window is
active."""
import os
import subprocess
import threading
import unittest

from gi.repository import Gio, GLib

from desktop import INPUT_WINDOW, ProgramTestCase, wait_until

# The desktop's accessibility service: where its bus is, and whether a screen reader is on.
SERVICE = """<node>
  <interface name="org.a11y.Bus">
    <method name="GetAddress"><arg direction="out" type="s"/></method>
  </interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="read"/>
    <property name="ScreenReaderEnabled" type="b" access="read"/>
  </interface>
</node>"""
BUS_CONFIGURATION = "/usr/share/defaults/at-spi2/accessibility.conf"


class Desktop:
    """An accessibility bus and its registry, and the desktop's accessibility service on
    the session bus, which says a screen reader is on, and where the bus is only once
    told to."""

    def __init__(self, folder):
        # The registry and the screen reader's library find the bus here, not through the
        # service, which the registry would otherwise start as the desktop's own.
        self.address = f"unix:path={folder}/accessibility-bus"
        os.environ["AT_SPI_BUS_ADDRESS"] = self.address
        self._bus = subprocess.Popen(["dbus-daemon", "--nofork", "--print-address",
                                      f"--config-file={BUS_CONFIGURATION}",
                                      f"--address={self.address}"],
                                     stdout=subprocess.PIPE, text=True)
        self._bus.stdout.readline()  # once it listens
        self._session = Gio.bus_get_sync(Gio.BusType.SESSION, None)
        self._lock = threading.Lock()
        self._asked = []  # questions for the bus's address not answered yet
        self._answering = False
        self._objects = [self._session.register_object("/org/a11y/bus", interface, self._call,
                                                       self._property, None)
                         for interface in Gio.DBusNodeInfo.new_for_xml(SERVICE).interfaces]
        self.named = threading.Event()  # the service has its name
        self._name = Gio.bus_own_name_on_connection(
            self._session, "org.a11y.Bus", Gio.BusNameOwnerFlags.NONE,
            lambda *_: self.named.set(), None)

    def _call(self, connection, sender, path, interface, method, arguments, invocation):
        with self._lock:
            if not self._answering:
                self._asked.append(invocation)
                return
        invocation.return_value(GLib.Variant("(s)", (self.address,)))

    def asked(self):
        with self._lock:
            return bool(self._asked)

    def answer(self):
        """Says where the bus is, to those who asked and from now on."""
        with self._lock:
            self._answering = True
            asked, self._asked = self._asked, []
        for invocation in asked:
            invocation.return_value(GLib.Variant("(s)", (self.address,)))

    def _property(self, connection, sender, path, interface, name):
        return GLib.Variant("b", True)

    def close(self):
        Gio.bus_unown_name(self._name)
        for registration in self._objects:
            self._session.unregister_object(registration)
        self._bus.kill()
        self._bus.wait()


class ScreenReader:
    """Listens for active windows, as a screen reader does, on a thread of its own, which
    also serves the desktop's accessibility service."""

    def __init__(self):
        import pyatspi  # once the bus is known: the library reads where it is as it starts
        self._lock = threading.Lock()
        self._activated = []
        # Qt tells a window active only to a screen reader that listens for windows.
        pyatspi.Registry.registerEventListener(self._heard, "object:state-changed:active",
                                               "window:activate")
        self._loop = GLib.MainLoop()
        self._thread = threading.Thread(target=self._loop.run, daemon=True)
        self._thread.start()

    def _heard(self, event):
        if event.type == "object:state-changed:active" and event.detail1:
            with self._lock:
                self._activated.append((event.source.getRoleName(), event.source.name))

    def activated(self):
        with self._lock:
            return list(self._activated)

    def close(self):
        self._loop.quit()
        self._thread.join()


class LateAccessibilityBus(ProgramTestCase):

    def test_active_window_told_once_the_bus_answers(self):
        desktop = Desktop(self.home)
        self.addCleanup(desktop.close)
        reader = ScreenReader()
        self.addCleanup(reader.close)
        wait_until(desktop.named.is_set)
        env = self.environment()
        env.pop("AT_SPI_BUS_ADDRESS")  # the program asks the desktop, as on any desktop
        copy = self.launch(env=env)
        window = self.wait_for_window(copy, INPUT_WINDOW)
        wait_until(desktop.asked)  # Qt's bridge waits for the bus
        subprocess.run(["xdotool", "windowfocus", "--sync", str(window.id)], check=True)
        desktop.answer()

        def told_active():
            return ("frame", INPUT_WINDOW) in reader.activated()
        told_active.__name__ = "the input window to be told active"
        wait_until(told_active)


if __name__ == "__main__":
    unittest.main()
