"""Reads the dialog example's accessible tree over AT-SPI, as a screen reader does, checks the
spin box, and presses OK through the button's action. Exits non-zero with a reason on failure."""
import sys
import time

import pyatspi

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

ok = named(app, "push button", "OK")
if not ok:
    fail("no OK button")
ok[0].queryAction().doAction(0)
