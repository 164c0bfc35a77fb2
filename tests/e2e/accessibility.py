#!/usr/bin/python3
"""The program's windows as a screen reader meets them, through the accessibility bus.

  accessibility.py tree PID             prints every object of the program's windows, one a line
  accessibility.py set-text PID NAME TEXT   replaces the text of the editable text so named
  accessibility.py press PID NAME       runs the press action of the push button so named

A line of the tree holds, between tabs: the depth (1 for a window), the role, the name, the
description, the key of the first action, the place on the screen as "x y width height", and the
text, if the object has some; line breaks inside them as \\n and \\r. Exits 1, saying why, when
the program or the object is not there (yet).
"""
import sys

import pyatspi


def fail(message):
    print(f"accessibility.py: {message}", file=sys.stderr)
    sys.exit(1)


def application(pid):
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.get_process_id() == pid:
            return app
    fail(f"no application of process {pid} on the accessibility bus")


def escaped(text):
    return (text or "").replace("\t", "\\t").replace("\n", "\\n").replace("\r", "\\r")


def first_key(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return ""
    return action.getKeyBinding(0) if action.nActions > 0 else ""


def place(accessible):
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return ""
    return f"{box.x} {box.y} {box.width} {box.height}"


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return ""
    return text.getText(0, -1)


def descendants(accessible, depth=1):
    for child in accessible:
        if child is None:
            continue
        yield depth, child
        yield from descendants(child, depth + 1)


def find(pid, name, role):
    for _, accessible in descendants(application(pid)):
        if accessible.name == name and accessible.getRoleName() == role:
            return accessible
    fail(f"no {role} named {name!r}")


def tree(pid):
    for depth, accessible in descendants(application(pid)):
        fields = [
            str(depth),
            accessible.getRoleName(),
            accessible.name,
            accessible.description,
            first_key(accessible),
            place(accessible),
            text_of(accessible),
        ]
        print("\t".join(escaped(field) for field in fields))


def set_text(pid, name, text):
    for _, accessible in descendants(application(pid)):
        if accessible.name != name:
            continue
        try:
            editable = accessible.queryEditableText()
        except NotImplementedError:
            continue
        if not editable.setTextContents(text):
            fail(f"{name!r} refused the text")
        return
    fail(f"no editable text named {name!r}")


def press(pid, name):
    action = find(pid, name, "push button").queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for i, action_name in enumerate(names):
        if action_name.lower() in ("press", "click"):
            if not action.doAction(i):
                fail(f"{name!r} refused its {action_name} action")
            return
    fail(f"{name!r} has no press action, only {names}")


def main(arguments):
    commands = {"tree": (tree, 0), "set-text": (set_text, 2), "press": (press, 1)}
    if len(arguments) < 2 or arguments[0] not in commands:
        fail("usage: accessibility.py tree|set-text|press PID [NAME [TEXT]]")
    command, extra = commands[arguments[0]]
    if len(arguments) != 2 + extra:
        fail(f"{arguments[0]} takes {extra} arguments after the process id")
    command(int(arguments[1]), *arguments[2:])


if __name__ == "__main__":
    main(sys.argv[1:])
