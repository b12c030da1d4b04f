#!/usr/bin/env python3
"""Reads a program's windows over AT-SPI, as a screen reader does.

    atspi_reader.py PID

Finds the application whose process is PID on the accessibility bus of the
session, listens for name and
description changes and for objects coming into view, and prints, one JSON object a line:

  {"tree": NODE}       the application's tree, NODE being
                       {"name", "role", "description", "states", "children"}
  "ready"              (a JSON string) once the listeners are in place
  {"event": TYPE, "name", "role", "description", "data"}
                       for every such event from then on (a showing change
                       only when the object comes into view):
                       name, role and description read from the object that
                       sent it, data the event's own data as text

It ends when its standard input closes, or after a minute at most.
"""
import json
import sys

import pyatspi
from gi.repository import GLib

# The changes of name and description, and objects coming into view: a
# notification that does is what a screen reader reads out at once.
EVENTS = ("object:property-change:accessible-description",
          "object:property-change:accessible-name",
          "object:state-changed:showing")
# Deep enough for menus under the menu bar under the frame; a tree that
# goes deeper is cut there rather than walked for ever.
MAX_DEPTH = 16


def emit(value):
    print(json.dumps(value), flush=True)


def node(obj, depth=0):
    states = obj.getState().getStates()
    out = {
        "name": obj.name,
        "role": obj.getRoleName(),
        "description": obj.description,
        "states": sorted(pyatspi.stateToString(s) for s in states),
        "children": [],
    }
    if depth < MAX_DEPTH:
        for i in range(obj.childCount):
            child = obj.getChildAtIndex(i)
            if child is not None:
                out["children"].append(node(child, depth + 1))
    return out


def find_application(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        try:
            if app is not None and app.get_process_id() == pid:
                return app
        except GLib.Error:
            continue  # an application that went away meanwhile
    return None


def main():
    pid = int(sys.argv[1])
    loop = GLib.MainLoop()

    def on_event(event):
        source = event.source
        if event.type.startswith("object:state-changed:showing") and not event.detail1:
            return
        emit({"event": event.type, "name": source.name, "role": source.getRoleName(),
              "description": source.description, "data": repr(event.any_data)})

    for kind in EVENTS:
        pyatspi.Registry.registerEventListener(on_event, kind)

    attempts = [0]

    def read_tree():
        # The program's bridge registers a moment after the program starts.
        app = find_application(pid)
        if app is None:
            attempts[0] += 1
            if attempts[0] > 100:
                emit({"error": "no application with process %d on the bus" % pid})
                loop.quit()
                return False
            return True  # try again
        emit({"tree": node(app)})
        emit("ready")
        return False

    def on_stdin(_source, _condition):
        if not sys.stdin.readline():
            loop.quit()
            return False
        return True

    GLib.timeout_add(100, read_tree)
    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, on_stdin)
    GLib.timeout_add_seconds(60, loop.quit)
    loop.run()
    for kind in EVENTS:
        pyatspi.Registry.deregisterEventListener(on_event, kind)
    return 0


if __name__ == "__main__":
    sys.exit(main())
