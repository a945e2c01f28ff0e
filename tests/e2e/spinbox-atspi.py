"""Reads the dialog example's accessible tree over AT-SPI, as a screen reader does, checks the
spin box (its name, value, range, text with the caret, a value written, its Increase and Decrease
actions, and the text of a description change when Right moves its digit), and presses OK
through the button's action. Exits non-zero with a reason on failure."""
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

APP = sys.argv[1]


def walk(node):
    yield node
    for child in node:
        if child is not None:
            yield from walk(child)


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and app.name == APP:
            return app
    return None


def named(app, role, name):
    return [a for a in walk(app) if a.getRoleName() == role and a.name.replace("&", "") == name]


def fail(reason):
    print("spinbox-atspi: " + reason, file=sys.stderr)
    sys.exit(1)


deadline = time.monotonic() + 20
ours = []
while time.monotonic() < deadline:
    app = application()
    if app is not None:
        ours = named(app, "spin button", "Amount")
        if ours:
            break
    time.sleep(0.2)
if not ours:
    found = application()
    tree = [(a.getRoleName(), a.name) for a in walk(found)] if found else "no application " + APP
    fail("no spin button named Amount: %s" % (tree,))

spin = ours[0]
if len(ours) != 1:
    fail("%d spin buttons named Amount" % len(ours))
if spin.childCount != 0:
    fail("the spin box has %d children, a filler around the control?" % spin.childCount)
if not named(app, "spin button", "Qt's spin box"):
    fail("Qt's own spin box is not there to compare with")
value = spin.queryValue()
checks = [("value", value.currentValue, 0.0), ("minimum", value.minimumValue, -10000.0),
          ("maximum", value.maximumValue, 10000.0)]
for what, got, expected in checks:
    if got != expected:
        fail("its %s is %r, not %r" % (what, got, expected))
if not spin.getState().contains(pyatspi.STATE_FOCUSABLE):
    fail("it cannot take the focus")


def text_of(accessible):
    return accessible.queryText().getText(0, -1)


# The text as shown, with the caret on the active digit (the units).
text = spin.queryText()
if text_of(spin) != "0.00":
    fail("its text is %r, not '0.00'" % text_of(spin))
if text.caretOffset != 0 or text.getTextAtOffset(0, pyatspi.TEXT_BOUNDARY_CHAR)[0] != "0":
    fail("its caret is at %d, not on the units" % text.caretOffset)

# A value written is taken as the widget takes one; Increase and Decrease step by the increment.
value.currentValue = 1234.5
if value.currentValue != 1234.5 or text_of(spin) != "1,234.50":
    fail("after writing 1234.5 the value is %r, shown %r" % (value.currentValue, text_of(spin)))
actions = spin.queryAction()
names = [actions.getName(i).lower() for i in range(actions.nActions)]
for wanted in ("increase", "decrease", "setfocus"):
    if wanted not in names:
        fail("no %s action among %s" % (wanted, names))
actions.doAction(names.index("increase"))
actions.doAction(names.index("increase"))
actions.doAction(names.index("decrease"))
if value.currentValue != 1235.5 or text_of(spin) != "1,235.50":
    fail("Increase twice and Decrease once gave %r, shown %r" % (value.currentValue, text_of(spin)))

# A move of the active digit tells its new description as text (Qt's own event has the object
# in its place): the focus by the SetFocus action, then Right as the user presses it.
descriptions = []


def described(event):
    if event.source == spin:
        descriptions.append(event.any_data)
        pyatspi.Registry.stop()


def press_right():
    subprocess.run(["xdotool", "key", "Right"], check=False)
    return False


pyatspi.Registry.registerEventListener(described, "object:property-change:accessible-description")
actions.doAction(names.index("setfocus"))
GLib.timeout_add(500, press_right)
GLib.timeout_add(10000, lambda: pyatspi.Registry.stop() or False)
pyatspi.Registry.start()
pyatspi.Registry.deregisterEventListener(described, "object:property-change:accessible-description")
if descriptions != ["tenths, 5"]:
    fail("Right told the descriptions %r, not ['tenths, 5']" % (descriptions,))
if text.caretOffset != 6:
    fail("after Right the caret is at %d, not on the tenths (6)" % text.caretOffset)

ok = named(app, "push button", "OK")
if not ok:
    fail("no OK button")
ok[0].queryAction().doAction(0)
