"""A screen reader user's reading: find the fields by what a screen reader speaks, make a
reading, and read every value and paragraph back from the reading window."""
import os
import unittest

from desktop import INPUT_WINDOW, MESSAGE_BOX, ProgramTestCase, wait_for_value
import screenreader as sr

TEXTS = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "text")


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def content(name):
    with open(os.path.join(TEXTS, name + ".txt"), encoding="ascii") as file:
        return file.read().rstrip("\n")


class ScreenReader(ProgramTestCase):

    def start(self):
        """The copy, its accessible application, and the input window on both sides."""
        copy = self.launch(accessible=True)
        app = sr.application(copy.pid)
        window = sr.wait_for(app, "frame", INPUT_WINDOW)
        return copy, app, window, self.wait_for_window(copy, INPUT_WINDOW)

    def test_reading_made_from_the_keyboard_and_read_back(self):
        copy, app, window, input_window = self.start()
        name = sr.wait_for(window, "text", "Name")
        # Every list is found by what it is.
        lists = [sr.wait_for(window, "combo box", part) for part in ("Month", "Day", "Year")]
        sr.wait_for(window, sr.PUSH_BUTTON, "Get My Color Tarot Reading")
        # Name, then Tab to each list and type the entry's first characters, then Alt+C.
        self.desktop.press(input_window, "A", "D", "A", "Tab", "M", "a", "r", "Tab", "2", "1",
                           "Tab", "1", "9", "9", "0")
        sr.wait_for_value(lambda: sr.text_of(name), "ADA", "the typed name")
        sr.wait_for_value(lambda: [sr.text_of(l) for l in lists], ["March", "21", "1990"],
                          "the chosen date")
        self.desktop.press(input_window, "alt+c")

        sr.wait_for(app, "page tab list")
        # Each value is read with its heading.
        for label in ["Aries", "Ruling Planet: Mars", "Element: Fire", "Lucky Number: 9",
                      "Lucky Day: Tuesday", "Compatibility: Leo and Sagittarius",
                      "Birthstone: Diamond"]:
            sr.wait_for(app, "label", label)
        sr.wait_for(app, "image", "Aries")  # the sign's picture names its sign
        self.read_panes(app, {"Positive Traits": content("traits/aries-positive"),
                               "Negative Traits": content("traits/aries-negative")})

        reading_window = self.wait_for_only_window(copy, other_than=input_window)
        self.desktop.press(reading_window, "ctrl+Tab")
        for role, name in [("label", "Tarot Card: The Emperor"), ("image", "The Emperor"),
                           ("label", "Color Associated with Tarot Card: Red")]:
            sr.wait_for(app, role, name)
        self.read_panes(app, {"More About The Tarot Card": content("cards/theemperor"),
                               "More About The Associated Color": content("colors/red")})

        self.desktop.press(reading_window, "ctrl+Tab")
        for label in ["Tarot Card: Tower", "Element: Fire", "Tarot Card: Wands", "Color: Red",
                      "Ruling Planet: Mars"]:
            sr.wait_for(app, "label", label)
        self.read_panes(app, {"More About The Ruling Planet's Tarot Card": content("cards/tower"),
                               "More About The Ruling Planet's Color": content("colors/red")})

    def read_panes(self, root, expected):
        for heading, paragraph in expected.items():
            pane = sr.wait_for(root, "text", heading)
            sr.wait_for_value(lambda: sr.text_of(pane), paragraph, heading)

    def test_name_rule_holds_for_text_set_or_inserted_by_assistive_technology(self):
        copy, app, window, input_window = self.start()
        name = sr.wait_for(window, "text", "Name")
        # Set whole, then inserted between the letters: capitals in, the rest refused with
        # one message each time, and nothing else in the box touched.
        for edit, expected in [(lambda text: text.setTextContents("ab12"), "AB"),
                               (lambda text: text.insertText(1, "ab12", 4), "AABB")]:
            edit(name.queryEditableText())
            sr.wait_for_value(lambda: sr.text_of(name), expected, "the name after the edit")
            box = self.wait_for_window(copy, MESSAGE_BOX)
            self.assertIsNotNone(sr.find(app, "label", "Please Enter only Letters",
                                         only_showing=False))
            self.desktop.press(box, "Return")
            wait_for_value(lambda: [w.id for w, _ in self.desktop.visible_windows(copy.pid)],
                           [input_window.id], "the message to close, leaving the input window")
        # A second message would come before the program answers again.
        sr.wait_for_value(lambda: sr.text_of(name), "AABB", "the name at the end")
        self.assertEqual(self.desktop.titles(copy.pid), [INPUT_WINDOW])

    def test_every_reachable_control_has_a_spoken_name(self):
        copy, app, window, input_window = self.start()
        seen_input = sr.reachable_controls(window)
        name = sr.wait_for(window, "text", "Name")
        name.queryEditableText().setTextContents("ADA")
        sr.press(sr.wait_for(window, sr.PUSH_BUTTON, "Get My Color Tarot Reading"))
        reading = sr.window_of(sr.wait_for(app, "page tab list"))
        reading_window = self.wait_for_only_window(copy, other_than=input_window)
        seen = list(seen_input)
        for heading in ("Lucky Day", "KeyWords", "Ruling Planet"):
            sr.wait_for(app, "label", heading)
            seen += sr.reachable_controls(reading)
            self.desktop.press(reading_window, "ctrl+Tab")
        # The About window, then the farewell window.
        self.desktop.press(reading_window, "alt+h", "a")
        seen += sr.reachable_controls(sr.window_of(sr.wait_for(app, sr.PUSH_BUTTON, "OK")))
        self.desktop.press(self.wait_for_other_window(copy, reading_window), "Escape")
        wait_for_value(lambda: [w.id for w, _ in self.desktop.visible_windows(copy.pid)],
                       [reading_window.id], "the About window to close")
        self.desktop.press(reading_window, "alt+f", "x")
        farewell = sr.window_of(sr.wait_for(app, sr.PUSH_BUTTON, "Refer A Friend Now"))
        seen += sr.reachable_controls(farewell)

        seen = set(seen)  # each control once, whichever page showed it
        unnamed = [f"{role} at {where}" for role, name, where in seen if not name.strip()]
        print(f"\n{len(seen) - len(unnamed)} of {len(seen)} reachable controls have a spoken name")
        self.assertEqual(unnamed, [])

    def test_links_are_links_that_open_and_the_covered_offer_is_not_showing(self):
        opened = self.browser_that_records()
        copy, app, window, input_window = self.start()
        sr.wait_for(window, "link", only_showing=False)
        links = [node for node in sr.walk(window) if node.getRoleName() == "link"]
        self.assertEqual(len(links), 3, "the forum invitation and the two offers")
        for link in links:
            self.assertEqual(link.queryAction().getName(0), "Press", link.name)
        offers = links[1:]
        self.assertEqual(sorted(sr.showing(offer) for offer in offers), [False, True],
                         "only the offer in front is showing")
        sr.press(links[0])  # the forum invitation, as a screen reader follows it
        wait_for_value(opened, ["https://www.quellmoor.example/"], "the home page opened")

    def browser_that_records(self):
        """Puts a browser in the program's way that notes each address it is given;
        returns a reader of the addresses noted so far."""
        programs = os.path.join(self.home, "bin")
        os.makedirs(programs)
        noted = os.path.join(self.home, "opened")
        with open(os.path.join(programs, "xdg-open"), "w") as file:
            file.write(f'#!/bin/sh\nprintf "%s\\n" "$1" >> "{noted}"\n')
        os.chmod(os.path.join(programs, "xdg-open"), 0o755)
        self.path = programs + ":/usr/bin:/bin"

        def opened():
            if not os.path.exists(noted):
                return []
            with open(noted) as log:
                return log.read().splitlines()
        return opened

    def environment(self):
        env = super().environment()
        if getattr(self, "path", None):
            env["PATH"] = self.path
        return env

    def test_an_opened_menu_is_named_by_its_caption(self):
        """What a screen reader finds when it asks which menu it is in."""
        copy, app, window, input_window = self.start()
        for keys, name in ((("alt+f",), "File"), (("Escape", "alt+h"), "Help")):
            self.desktop.press(input_window, *keys)
            menu = sr.wait_for(app, "popup menu", name)
            self.assertTrue(sr.find(menu, "menu item"), f"the {name} menu's items")

    def test_farewell_window_is_a_dialog_with_its_title(self):
        copy, app, window, input_window = self.start()
        self.desktop.press(input_window, "alt+f", "x")
        button = sr.wait_for(app, sr.PUSH_BUTTON, "Refer A Friend Now")
        farewell = sr.window_of(button)
        # A dialog, whose text a screen reader reads as it opens.
        self.assertEqual((farewell.getRoleName(), farewell.name), ("dialog", INPUT_WINDOW))
        fields = [node.name for node in sr.walk(farewell) if node.getRoleName() == "text"]
        self.assertEqual(fields, ["Your Name", "Your Email Address", "Friend's Name",
                                  "Friend's Email Address", "Your Message"])
        self.assertTrue(sr.find(farewell, "label", INPUT_WINDOW), "its heading")
        self.assertTrue(sr.find(farewell, "link", "Click Here To Visit Quellmoor"))
        paragraphs = [node for node in sr.walk(farewell) if node.getRoleName() == "label"
                      and sr.showing(node) and len(node.name) > 150]
        self.assertEqual(len(paragraphs), 2, "the appeal and the pitch can be read")

    def test_reading_window_names_its_sign_pages_and_panes(self):
        copy, app, window, input_window = self.start()
        sr.wait_for(window, "text", "Name").queryEditableText().setTextContents("ADA")
        sr.press(sr.wait_for(window, sr.PUSH_BUTTON, "Get My Color Tarot Reading"))
        reading = sr.window_of(sr.wait_for(app, "page tab list"))
        tabs = sr.wait_for(reading, "panel", "Your reading for Capricorn")
        # The one named panel: a screen reader reads the labels of each it enters.
        panels = [node.name for node in sr.walk(tabs) if node.getRoleName() == "panel"]
        self.assertEqual(panels, [tabs.name])
        # In reading order, the first page first: each known by its first pane.
        stack = next(node for node in children(tabs) if node.getRoleName() != "page tab list")
        pages = [next(node.name for node in sr.walk(page) if node.getRoleName() == "text")
                 for page in children(stack)]
        self.assertEqual(pages, ["Positive Traits", "More About The Tarot Card",
                                 "More About The Ruling Planet's Tarot Card"])
        panes = [node.name for node in sr.walk(reading) if node.getRoleName() == "text"]
        self.assertEqual(len(set(panes)), 6, f"six panes, each named apart: {panes}")
        roles = {node.getRoleName() for node in sr.walk(reading)}
        self.assertNotIn("layered pane", roles)

    def test_input_window_controls_are_shown_again_after_back(self):
        copy, app, window, input_window = self.start()
        sr.wait_for(window, "text", "Name").queryEditableText().setTextContents("ADA")
        # A screen reader keeps what it is told: every control told hidden when the
        # reading comes must be told showing again after Back, and no other.
        events = sr.Events("object:state-changed:showing")
        self.addCleanup(events.close)
        sr.press(sr.wait_for(window, sr.PUSH_BUTTON, "Get My Color Tarot Reading"))
        reading_window = self.wait_for_only_window(copy, other_than=input_window)
        sr.wait_for(app, "page tab list")
        self.desktop.press(reading_window, "alt+b")
        self.wait_for_only_window(copy, other_than=reading_window)
        showing_now = {(node.getRoleName(), node.name) for node in sr.walk(window)
                       if sr.showing(node)}

        def told_wrong():
            inside = list(sr.walk(window))
            last = {}
            # This window's own: the reading window has links of the same names.
            for _, role, name, showing, source in events.received():
                if source in inside:
                    last[(role, name)] = bool(showing)
            wrong = {control for control, showing in last.items()
                     if showing != (control in showing_now) and control[0] != "frame"
                     and control in {(n.getRoleName(), n.name) for n in sr.walk(window)}}
            return sorted(wrong)
        wait_for_value(told_wrong, [], "every control of the input window told as it is")


if __name__ == "__main__":
    unittest.main()
