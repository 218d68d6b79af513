"""What a screen reader finds of one program on the AT-SPI bus, as JSON on standard output.

    atspi_reader.py tree PID
        Every object of the program's windows, depth first: role, name, description, states,
        action names and, where there is one, the value with its range.
    atspi_reader.py press PID NAME UNTIL
        Presses the object named NAME through its "Press" action, then reports the name
        changes of status bars until one holds the text UNTIL (or 20 seconds pass).

Run with the system's Python: pyatspi is a Debian package, not a pip one.
"""

import json
import sys
import time

import pyatspi
from gi.repository import GLib

WAIT_SECONDS = 20


def application(pid):
    # The program registers with the bus's registry shortly after it starts.
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            if app is not None and app.get_process_id() == pid:
                return app
        time.sleep(0.1)
    sys.exit(f"no application with process id {pid} on the accessibility bus")


def describe(accessible, depth):
    states = accessible.getState()
    row = {
        "depth": depth,
        "role": accessible.getRoleName(),
        "name": accessible.name,
        "description": accessible.description,
        "states": sorted(pyatspi.stateToString(s) for s in states.getStates()),
    }
    try:
        action = accessible.queryAction()
        row["actions"] = [action.getName(i) for i in range(action.nActions)]
    except NotImplementedError:
        row["actions"] = []
    try:
        value = accessible.queryValue()
        row["value"] = [value.minimumValue, value.currentValue, value.maximumValue]
    except NotImplementedError:
        pass
    return row


def walk(accessible, depth, rows):
    rows.append(describe(accessible, depth))
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            walk(child, depth + 1, rows)


def find(accessible, name):
    if accessible.name == name:
        return accessible
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        found = find(child, name) if child is not None else None
        if found is not None:
            return found
    return None


def tree(pid):
    rows = []
    walk(application(pid), 0, rows)
    print(json.dumps(rows, indent=1))


def press(pid, name, until):
    target = find(application(pid), name)
    if target is None:
        sys.exit(f"nothing is named {name!r}")
    action = target.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        sys.exit(f"{name!r} has no Press action, only {names}")

    heard = []

    def on_name_changed(event):
        source = event.source
        if source is None or source.getRole() != pyatspi.ROLE_STATUS_BAR:
            return
        # Qt's event carries the object, not the new name: the name is read as a screen
        # reader reads it, when the event arrives.
        announced = source.name
        heard.append({"role": source.getRoleName(), "name": announced})
        if until in announced:
            pyatspi.Registry.stop()

    # Listening starts before the press, so that no change is missed.
    pyatspi.Registry.registerEventListener(on_name_changed,
                                           "object:property-change:accessible-name")
    GLib.idle_add(lambda: action.doAction(names.index("Press")) and False)
    GLib.timeout_add_seconds(WAIT_SECONDS, pyatspi.Registry.stop)
    pyatspi.Registry.start()
    print(json.dumps({"pressed": name, "heard": heard}, indent=1))


def main(arguments):
    if len(arguments) == 3 and arguments[1] == "tree":
        tree(int(arguments[2]))
    elif len(arguments) == 5 and arguments[1] == "press":
        press(int(arguments[2]), arguments[3], arguments[4])
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
