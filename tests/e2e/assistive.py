#!/usr/bin/python3
# An assistive-technology client for the end-to-end runs: finds a running
# program's elements on the AT-SPI bus by role and name and acts on them as
# a screen reader would. One command a call, so that a scene reads as a
# script:
#   assistive.py PID toggle  ROLE NAME      the element's Toggle (or Press)
#   assistive.py PID press   ROLE NAME      its Press
#   assistive.py PID checked ROLE NAME      prints 1 or 0
#   assistive.py PID enabled ROLE NAME      prints 1 or 0
#   assistive.py PID settext N TEXT         sets the text of the Nth text
#                                           box of the active window, from
#                                           the top (0 first)
#   assistive.py PID text    N              prints that text box's text
#   assistive.py PID labels TITLE           prints the text of every shown
#                                           label of the window TITLE
# ROLE is an AT-SPI role name ("check box", "push button"). Waits (bounded)
# for the program to come onto the bus; exits 1 with a line on failure.
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

TIMEOUT = 15.0


def fail(message):
    print(f"assistive: {message}", file=sys.stderr)
    sys.exit(1)


def application(pid):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            try:
                if app is not None and app.get_process_id() == pid:
                    return app
            except gi.repository.GLib.Error:
                continue
        time.sleep(0.1)
    fail(f"no program with process {pid} on the accessibility bus")


def walk(node):
    yield node
    for i in range(node.get_child_count()):
        child = node.get_child_at_index(i)
        if child is not None:
            yield from walk(child)


def has(node, state):
    return node.get_state_set().contains(state)


def shown(node):
    return has(node, Atspi.StateType.SHOWING)


def active_window(app):
    for i in range(app.get_child_count()):
        w = app.get_child_at_index(i)
        if w is not None and has(w, Atspi.StateType.ACTIVE):
            return w
    fail("the program has no active window")


def window(app, title):
    for i in range(app.get_child_count()):
        w = app.get_child_at_index(i)
        if w is not None and w.get_name() == title and shown(w):
            return w
    fail(f"the program shows no window '{title}'")


def find(app, role, name):
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        for node in walk(app):
            if (node.get_role_name() == role and node.get_name().replace("&", "") == name
                    and shown(node)):
                return node
        time.sleep(0.1)
    fail(f"no shown {role} named '{name}'")


def text_boxes(app):
    """The active window's shown text boxes, top to bottom."""
    window = active_window(app)
    boxes = [n for n in walk(window) if n.get_role_name() in ("text", "password text", "entry")
             and shown(n)]

    def place(n):
        e = Atspi.Component.get_extents(n, Atspi.CoordType.SCREEN)
        return (e.y, e.x)
    return sorted(boxes, key=place)


def act(node, wanted):
    with warnings.catch_warnings():
        # Deprecated in favour of the localized name, which this needs not.
        warnings.simplefilter("ignore", DeprecationWarning)
        names = [Atspi.Action.get_action_name(node, i).lower()
                 for i in range(Atspi.Action.get_n_actions(node))]
    for w in wanted:
        if w in names:
            Atspi.Action.do_action(node, names.index(w))
            return
    fail(f"'{node.get_name()}' offers {names}, none of {wanted}")


def main(argv):
    if len(argv) < 3:
        fail("usage: assistive.py PID COMMAND ...")
    app = application(int(argv[1]))
    command, rest = argv[2], argv[3:]
    if command in ("toggle", "press", "checked", "enabled"):
        node = find(app, rest[0], rest[1])
        if command == "toggle":
            act(node, ["toggle", "press"])
        elif command == "press":
            act(node, ["press"])
        elif command == "checked":
            print(1 if has(node, Atspi.StateType.CHECKED) else 0)
        else:
            print(1 if has(node, Atspi.StateType.ENABLED) else 0)
    elif command in ("settext", "text"):
        boxes = text_boxes(app)
        index = int(rest[0])
        if index >= len(boxes):
            fail(f"the active window shows {len(boxes)} text boxes")
        box = boxes[index]
        if command == "settext":
            Atspi.EditableText.set_text_contents(box, rest[1])
        else:
            print(Atspi.Text.get_text(box, 0, -1))
    elif command == "labels":
        for node in walk(window(app, rest[0])):
            if node.get_role_name() == "label" and shown(node):
                print(node.get_name())
    else:
        fail(f"unknown command {command}")


if __name__ == "__main__":
    main(sys.argv)
