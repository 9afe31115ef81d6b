"""Reads every window of the real program as a screen reader does, over the accessibility bus.

Run inside a D-Bus session on the private X display:
    with-x11.sh dbus-run-session -- /usr/bin/python3 screen_reader_test.py <vesmarin>
One program run per window. For each window it checks that every button, box, list and value
label has a name, that each value label's name is the text it shows, and that Tab walks the
controls in the order they stand on the screen (top to bottom, left to right within a row).
Controls are found by role, name and place, never by object name."""
import os
import signal
import subprocess
import sys
import tempfile
import time

sys.dont_write_bytecode = True

import pyatspi  # noqa: E402

from session import WINDOWS, Program, wait_for, xdotool  # noqa: E402

# The window's own texts that are not values (captions and the picture buttons' caption lines),
# with runs of blanks taken as one.
CAPTIONS = {
    "main-window": ["Click The Appropriate Button to Enter The Desired Application"],
    "users-book": ["Update Delete Sort Find Undo Password Help Exit", "User Name:", "Address:",
                   "City/State/Zip:", "Country/Other:", "Phone Number:"],
    "addresses": ["Update Delete Sort Find Undo Envelope Help Exit", "User:", "Name:", "Address:",
                  "City/State/Zip:", "Country/Other:", "Telephone:", "Call rate", "RatePeriod"],
    "dialer": ["Dial HangUp Start Stop Sort Scribbet Addresses PhoneLog Help Exit", "User:",
               "Prefix (Area Code) Phone Number", "Name", "Number to Dial:", "Call Duration:",
               "Call Expense:", "Rate Period", "Call rate", "$"],
    "phone-log": ["Delete Print", "User Log:", "Help Exit"],
    "memos": ["Update Delete Print Find Alarm Help Exit", "Memo to:", "From/About:"],
}

# The labels that show values, in the order they stand, by what they show when the window has
# just opened on the typical data (tests/a11y/sample_data.py).
VALUE_LABELS = {
    "main-window": [],
    "users-book": ["Click 'Make...' or 'View..' to Begin",   # the phone number
                   "Add User Mode"],                          # the mode line
    "addresses": ["Click 'Make...' or 'View..' to Begin",    # the telephone number
                  "0.10",                                     # the call rate
                  "Add Address Mode"],                        # the mode line
    "dialer": ["0:00:00",                                     # the call duration
               "0.00",                                        # the call expense
               "0.25"],                                       # the call rate
    "phone-log": [],
    "memos": ["Memo Time And Date",                           # the memo's time and date line
              "Add Memo Mode",                                # the status line
              "Alarm Not Set"],                               # the alarm line
}

NAMED_ROLES = {pyatspi.ROLE_PUSH_BUTTON, pyatspi.ROLE_TOGGLE_BUTTON, pyatspi.ROLE_CHECK_BOX,
               pyatspi.ROLE_RADIO_BUTTON, pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT,
               pyatspi.ROLE_PASSWORD_TEXT, pyatspi.ROLE_SPIN_BUTTON, pyatspi.ROLE_LIST,
               pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE, pyatspi.ROLE_SCROLL_BAR, pyatspi.ROLE_SLIDER}
# Controls made of parts: their parts are read through the whole.
COMPOUND_ROLES = {pyatspi.ROLE_COMBO_BOX, pyatspi.ROLE_TEXT, pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE_TABLE,
                  pyatspi.ROLE_LIST, pyatspi.ROLE_SCROLL_PANE, pyatspi.ROLE_MENU_BAR}


def simple(text):
    return " ".join((text or "").split())


def extents(node):
    try:
        box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        return (box.x, box.y, box.width, box.height)
    except Exception:
        return None


def describe(node):
    return "%s %r at %s" % (node.getRoleName(), node.name, extents(node))


def walk(node, inside_compound=False):
    """(node, whether it is a part of a compound control) for the node and everything below it."""
    yield node, inside_compound
    compound = inside_compound or node.getRole() in COMPOUND_ROLES
    for child in node:
        if child is not None:
            yield from walk(child, compound)


def application_of(pid):
    desktop = pyatspi.Registry.getDesktop(0)
    for application in desktop:
        if application is not None and application.get_process_id() == pid:
            return application
    return None


def active_frame(application):
    for frame in application:
        if frame is not None and frame.getState().contains(pyatspi.STATE_ACTIVE):
            return frame
    return None


def reading_order_key(box):
    return (box[1] + box[3] / 2, box[0])


def same_row(a, b):
    a_middle, b_middle = a[1] + a[3] / 2, b[1] + b[3] / 2
    return a[1] <= b_middle <= a[1] + a[3] or b[1] <= a_middle <= b[1] + b[3]


def stands_before(a, b):
    if same_row(a, b):
        return a[0] <= b[0]
    return a[1] + a[3] / 2 < b[1] + b[3] / 2


def focused_control(frame):
    """The control that has the keyboard focus: a part of a compound control counts as the whole."""
    for node, inside in walk(frame):
        if node.getState().contains(pyatspi.STATE_FOCUSED):
            control = node
            parent = node.parent
            while parent is not None and parent != frame:
                if parent.getRole() in COMPOUND_ROLES:
                    control = parent
                parent = parent.parent
            return control
    return None


def check_names(window, frame, failures):
    for node, inside in walk(frame):
        if inside or node.getRole() not in NAMED_ROLES:
            continue
        if not node.getState().contains(pyatspi.STATE_SHOWING):
            continue
        if not simple(node.name):
            failures.append("%s: %s has no name" % (window, describe(node)))


def check_value_labels(window, frame, failures):
    captions = set(CAPTIONS[window])
    labels = [node for node, inside in walk(frame)
              if not inside and node.getRole() == pyatspi.ROLE_LABEL
              and node.getState().contains(pyatspi.STATE_SHOWING) and extents(node)]
    values = sorted((node for node in labels if simple(node.name) not in captions),
                    key=lambda node: reading_order_key(extents(node)))
    read = [simple(node.name) for node in values]
    expected = [simple(text) for text in VALUE_LABELS[window]]
    if read != expected:
        failures.append("%s: the value labels read %r, but show %r" % (window, read, expected))


def check_tab_order(window, frame, failures):
    walked = []
    stalls = 0
    for _ in range(120):
        control = focused_control(frame)
        box = extents(control) if control is not None else None
        if control is not None and walked and control == walked[-1][0]:
            stalls += 1      # a grid moves between its cells first
        elif control is not None:
            if any(control == seen for seen, _ in walked):
                break        # round once
            walked.append((control, box))
            stalls = 0
        if stalls > 40:
            failures.append("%s: Tab stays in %s" % (window, describe(control)))
            return
        xdotool("key", "Tab")
        time.sleep(0.15)
    if len(walked) < 2:
        failures.append("%s: Tab reaches %d control(s)" % (window, len(walked)))
        return
    # Start the round at the control that stands first.
    first = min(range(len(walked)), key=lambda i: reading_order_key(walked[i][1]))
    round_trip = walked[first:] + walked[:first]
    for (a, a_box), (b, b_box) in zip(round_trip, round_trip[1:]):
        if not stands_before(a_box, b_box):
            failures.append("%s: Tab goes from %s back to %s" % (window, describe(a), describe(b)))


def read_window(binary, window, key):
    program = Program(os.path.abspath(binary), {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON": "1"}).start()
    try:
        application = wait_for(lambda: application_of(program.process.pid), 20.0)
        if application is None:
            return ["%s: the program is not on the accessibility bus" % window]
        if key:
            program.open_window(key)
        frame = wait_for(lambda: active_frame(application), 20.0)
        if frame is None:
            return ["%s: no active window on the accessibility bus" % window]
        failures = []
        check_names(window, frame, failures)
        check_value_labels(window, frame, failures)
        check_tab_order(window, frame, failures)
        return failures
    finally:
        program.end()


def main(binary, only=None):
    runtime = tempfile.mkdtemp(prefix="vesmarin-a11y-")
    os.environ["XDG_RUNTIME_DIR"] = runtime
    bus = subprocess.Popen(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
                           start_new_session=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        time.sleep(1.0)
        failures = []
        for window, key in WINDOWS.items():
            if only and window not in only:
                continue
            found = read_window(binary, window, key)
            print("%-12s %s" % (window, "ok" if not found else "%d problem(s)" % len(found)), flush=True)
            failures += found
        for failure in failures:
            print("FAIL " + failure)
        return 1 if failures else 0
    finally:
        os.killpg(bus.pid, signal.SIGTERM)
        bus.wait(10)


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))
