#!/usr/bin/env python3
"""Checks that the program's code includes only downwards, floor by floor.

Floors, lowest first: reading/; links/ and system/ (the outside world); forms/; app/.
A file may include only files of its own floor and of those below it. Below forms/,
nothing includes a Qt Widgets header. Inside forms/ the rooms stack too, lowest first:
look/ (geometry, colours, pictures); widgets/ (shared controls); accessibility/ (what
assistive technology reads); menus/; the windows. A window's folder includes no other
window's folder. No files include each other in a circle. Prints every breach and exits
with 1 if there is any.

    check_layering.py SOURCE_ROOT QT_WIDGETS_INCLUDE_DIR...
"""
import re
import sys
from pathlib import Path

FLOORS = {"reading": 0, "links": 1, "system": 1, "forms": 2, "app": 3}
WINDOWS = {"frmMain", "frmDisplay", "frmAbout", "frmFarewell"}
# The rooms of forms/, lowest first; every window's folder is a room of the top level.
ROOMS = {"look": 0, "widgets": 1, "accessibility": 2, "menus": 3, **{w: 4 for w in WINDOWS}}
# Shared pieces of forms/ that may open a window of their own: the menus show About.
MAY_OPEN = {("menus", "frmAbout")}
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]', re.MULTILINE)


def widget_headers(include_dirs):
    names = set()
    for folder in include_dirs:
        path = Path(folder)
        if path.name == "QtWidgets" and path.is_dir():
            names |= {entry.name for entry in path.iterdir()}
    return names


def sources(root):
    for floor in FLOORS:
        for path in sorted((root / floor).rglob("*")):
            if path.suffix in (".h", ".cpp"):
                yield path.relative_to(root)


def breaches_of(path, text, widgets):
    floor = path.parts[0]
    for kind, target in INCLUDE.findall(text):
        parts = Path(target).parts
        if kind == "<":
            if FLOORS[floor] < FLOORS["forms"] and (parts[0] == "QtWidgets" or target in widgets):
                yield f"{path}: includes the widget header <{target}> below forms/"
            continue
        if parts[0] not in FLOORS:
            continue
        if FLOORS[parts[0]] > FLOORS[floor]:
            yield f"{path}: includes {target}, a floor above its own"
        if floor == parts[0] == "forms" and len(parts) > 2 and path.parts[1] != parts[1]:
            own, other = path.parts[1], parts[1]
            if (own, other) in MAY_OPEN:
                continue
            if own not in ROOMS or other not in ROOMS:
                yield f"{path}: includes {target}, and forms/ has no such room"
            elif other in WINDOWS:
                yield f"{path}: includes {target}, another window's"
            elif ROOMS[other] > ROOMS[own]:
                yield f"{path}: includes {target}, a room above its own"


def unit(path):
    """A header and its source file are one unit."""
    return str(Path(path).with_suffix(""))


def circles(graph):
    """Every circle of units in the include graph, each once."""
    found, state, stack = [], {}, []

    def visit(node):
        state[node] = "open"
        stack.append(node)
        for nxt in sorted(graph.get(node, ())):
            if state.get(nxt) == "open":
                found.append(stack[stack.index(nxt):] + [nxt])
            elif nxt not in state:
                visit(nxt)
        stack.pop()
        state[node] = "done"

    for node in sorted(graph):
        if node not in state:
            visit(node)
    return found


def main(root, include_dirs):
    widgets = widget_headers(include_dirs)
    if not widgets:
        print("no QtWidgets include folder among", include_dirs)
        return 1
    breaches, graph = [], {}
    for path in sources(root):
        text = (root / path).read_text(encoding="utf-8")
        breaches += breaches_of(path, text, widgets)
        for kind, target in INCLUDE.findall(text):
            if kind == '"' and Path(target).parts[0] in FLOORS and unit(target) != unit(path):
                graph.setdefault(unit(path), set()).add(unit(target))
    breaches += ["files include each other in a circle: " + " -> ".join(c) for c in circles(graph)]
    for breach in breaches:
        print(breach)
    print(f"{len(breaches)} breaches")
    return 1 if breaches else 0


if __name__ == "__main__":
    sys.exit(main(Path(sys.argv[1]), sys.argv[2:]))
