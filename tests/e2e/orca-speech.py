"""What the Orca screen reader says of our spin boxes, beside what it says of Qt's QDoubleSpinBox
after the same keys: the real programs on a desktop of their own (orca_session.py), keys sent with
xdotool, Orca's utterances read from its debug log. Checked: after Up and Down Orca says (and
brailles) the value as the control shows it; at each Left and Right it says something (for ours,
the digit's place, with the braille cursor on the digit); the focused control is what Orca
announces when its window is shown, activated again, or entered by Tab. Prints the utterances,
ours beside the peer's; exits non-zero with the reasons on a fault.

    orca-speech.py dialog|dialog-de|python-dialog|demo|host --dialog P --demo P --embedded P --peer P
                   [--python-dialog PYTHON SCRIPT]

python-dialog is the same dialog in PyQt6 (examples/python/dialog.py, PYTHONPATH reaching the
tavik module), which Orca must read as it reads the C++ one.
"""
import argparse
import os
import sys
import time

sys.dont_write_bytecode = True  # nothing written beside the sources
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from orca_session import Session, SessionError  # noqa: E402

MODIFIERS = {"Shift_L", "Shift_R", "Control_L", "Control_R", "Alt_L", "Alt_R", "ISO_Level3_Shift"}

# The places Orca must say at Left and Right, in the program's language.
PLACES = {
    "en": {"units": "units", "tenths": "tenths", "hundredths": "hundredths", "thousandths": "thousandths",
           "ten-thousandths": "ten-thousandths"},
    "de": {"units": "Einer", "tenths": "Zehntel", "hundredths": "Hundertstel", "thousandths": "Tausendstel",
           "ten-thousandths": "Zehntausendstel"},
}


class Fault(Exception):
    pass


class Run:
    """One scenario on one desktop: the steps taken and what Orca said at each, for ours and the
    peer."""

    def __init__(self, session, programs):
        self.session = session
        self.programs = programs
        self.rows = []  # (step, subject, utterances, braille)
        self.faults = []

    # Driving

    def start(self, name, argv, window):
        """Starts a program and waits until Orca has announced its window (a title to look for)."""
        mark = self.session.log.mark()
        process = self.session.launch(argv)
        self.wait_speech(mark, lambda said: any(window in s for s in said), 30,
                         "Orca to announce the window " + window)
        return process

    def activate(self, window):
        """Makes a window the active one, as the window manager does when the user picks it, and
        waits until Orca has said its title; returns the mark of the log before it."""
        mark = self.session.log.mark()
        self.session.run(["xdotool", "search", "--sync", "--name", "^%s$" % window, "windowactivate", "--sync"])
        self.wait_speech(mark, lambda said: any(window in s for s in said), 15,
                         "Orca to announce the window " + window)
        return mark

    def press(self, key):
        """Presses a key; returns the mark of the log before it once Orca has seen it released."""
        mark = self.session.log.mark()
        self.session.run(["xdotool", "key", key])
        self.wait(lambda: any(e[0] == "released" and e[1] not in MODIFIERS
                              for e in self.session.log.since(mark) if isinstance(e, tuple)),
                  15, "Orca to see the key " + key)
        return mark

    def wait(self, condition, timeout, what):
        deadline = time.monotonic() + timeout
        while not condition():
            if self.session.orca.poll() is not None:
                raise SessionError("Orca ended with exit code %s" % self.session.orca.returncode)
            if time.monotonic() > deadline:
                raise SessionError("timed out after %g s waiting for %s" % (timeout, what))
            time.sleep(0.05)

    def spoken(self, mark):
        """What Orca said since the mark, without the keys it echoed."""
        return [e.text for e in self.session.log.since(mark)
                if not isinstance(e, tuple) and e.kind == "speech" and not e.echo]

    def brailled(self, mark):
        """The braille lines since the mark, as the display shows them (the cursor's cell in
        brackets), each once."""
        lines = []
        for e in self.session.log.since(mark):
            if not isinstance(e, tuple) and e.kind == "braille" and e.shown not in lines:
                lines.append(e.shown)
        return lines

    def wait_speech(self, mark, enough, timeout, what, quiet=0.6, required=True):
        """Waits until what Orca said since the mark is enough, then until it has been quiet for a
        while; returns what it said. Waiting in vain for what is required is a fault of the
        program (Orca did not say it), not of the desktop."""
        deadline = time.monotonic() + timeout
        while True:
            said = self.spoken(mark)
            if enough(said):
                break
            if self.session.orca.poll() is not None:
                raise SessionError("Orca ended with exit code %s" % self.session.orca.returncode)
            if time.monotonic() > deadline:
                if required:
                    self.faults.append("waited %g s for %s; Orca said %r" % (timeout, what, said))
                return said
            time.sleep(0.05)
        count, settled = len(said), time.monotonic()
        while time.monotonic() - settled < quiet:
            time.sleep(0.05)
            if len(self.spoken(mark)) != count:
                count, settled = len(self.spoken(mark)), time.monotonic()
        return self.spoken(mark)

    # Steps with their checks

    def record(self, step, subject, mark, said):
        self.rows.append((step, subject, said, self.brailled(mark)))

    def key(self, subject, key, shown=None, place=None, anything=False, step=None):
        """A key on the focused control. shown: the text it shows after it, which Orca must say;
        place: the active digit's place and digit, which Orca must say; anything: Orca must say
        something. Otherwise what Orca says is recorded only."""
        mark = self.press(key)
        if shown is not None:
            said = self.wait_speech(mark, lambda s: shown in s, 8, "%r after %s" % (shown, key))
            # The braille display shows it too.
            if not any(shown in b.replace("[", "").replace("]", "") for b in self.brailled(mark)):
                self.faults.append("%s: no braille line shows %r: %r" % (key, shown, self.brailled(mark)))
        elif place is not None:
            said = self.wait_speech(mark, lambda s: place in s, 8, "%r after %s" % (place, key))
            # The braille cursor stands on the digit.
            if not any("[%s]" % place[-1] in b for b in self.brailled(mark)):
                self.faults.append("%s: the braille cursor is not on %r: %r" % (key, place[-1], self.brailled(mark)))
        elif anything:
            said = self.wait_speech(mark, bool, 8, "anything after " + key)
        else:
            said = self.wait_speech(mark, lambda s: False, 1.0, "", quiet=0, required=False)
        self.record(step or key, subject, mark, said)

    def focus(self, subject, step, mark, *parts):
        """Orca's announcement since the mark must name the focused control with what it shows."""
        said = self.wait_speech(mark, lambda s: any(all(p in u for p in parts) for u in s), 10,
                                "the focused control (%s)" % " ".join(parts))
        self.record(step, subject, mark, said)

    # The report

    def report(self, title):
        print("== " + title)
        subjects = []
        for _, subject, _, _ in self.rows:
            if subject not in subjects:
                subjects.append(subject)
        steps = []
        for step, _, _, _ in self.rows:
            if step not in steps:
                steps.append(step)
        for step in steps:
            print("  %s" % step)
            for subject in subjects:
                for row_step, row_subject, said, braille in self.rows:
                    if row_step == step and row_subject == subject:
                        print("    %-5s speech:  %s" % (subject, " | ".join(repr(s) for s in said) or "(nothing)"))
                        if braille:
                            print("    %-5s braille: %s" % ("", " | ".join(repr(b) for b in braille)))
        for fault in self.faults:
            print("FAULT: " + fault)


def number(text, language):
    return text.replace(".", ",") if language == "de" else text


def dialog(run, language, program=None):
    """The example dialog: Qt's spin box first (Tab from the name), then ours (Tab again)."""
    p = run.programs
    places = PLACES[language]
    n = lambda text: number(text, language)  # noqa: E731
    argv = (program or [p.dialog]) + (["--lang", language] if language != "en" else [])
    run.start("dialog", argv, "Tavik dialog")

    mark = run.press("Tab")
    run.focus("peer", "Tab: the focus", mark, "Qt's spin box", n("0.00"))
    run.key("peer", "Up", shown=n("1.00"))
    run.key("peer", "Right", step="Right (1)")
    run.key("peer", "Right", step="Right (2)")
    run.key("peer", "Up", shown=n("2.00"), step="Up (2)")
    run.key("peer", "Left", step="Left (1)")
    run.key("peer", "Left", step="Left (2)")
    run.key("peer", "Up", shown=n("3.00"), step="Up (3)")
    run.key("peer", "Down", shown=n("2.00"))

    mark = run.press("Tab")
    run.focus("ours", "Tab: the focus", mark, "Amount", n("0.00"))
    run.key("ours", "Up", shown=n("1.00"))
    run.key("ours", "Right", place=places["tenths"] + ", 0", step="Right (1)")
    run.key("ours", "Right", place=places["hundredths"] + ", 0", step="Right (2)")
    run.key("ours", "Up", shown=n("1.01"), step="Up (2)")
    run.key("ours", "Left", place=places["tenths"] + ", 0", step="Left (1)")
    run.key("ours", "Left", place=places["units"] + ", 1", step="Left (2)")
    run.key("ours", "Up", shown=n("2.01"), step="Up (3)")
    run.key("ours", "Down", shown=n("1.01"))
    # A typed digit: the digit moves on to the tenths before the value changes, so the value is
    # said last.
    run.key("ours", "7", shown=n("7.01"), step="a typed 7")

    # Another program's window, then the dialog again: Orca announces the focused control.
    run.start("peer window", [p.peer], "Peer demo window")
    mark = run.activate("Tavik dialog")
    run.focus("ours", "the dialog activated again", mark, "Amount", n("7.01"))
    mark = run.press("shift+Tab")
    run.focus("peer", "Shift+Tab: the focus", mark, "Qt's spin box", n("2.00"))
    run.activate("Peer demo window")
    mark = run.activate("Tavik dialog")
    run.focus("peer", "the dialog activated again", mark, "Qt's spin box", n("2.00"))


def python_dialog(run, language):
    if not run.programs.python_dialog:
        raise SystemExit("python-dialog needs --python-dialog PYTHON SCRIPT")
    dialog(run, language, run.programs.python_dialog)


FIRST = "A Tavik SpinEdit with eight decimals going from -10000 to +10000"
SIXTH = "Same as above, with small font size"


def demo(run, language):
    """The demo window, and the same window in Qt's widgets (its six QDoubleSpinBoxes)."""
    p = run.programs
    mark = run.session.log.mark()
    run.start("demo", [p.demo], "Tavik SpinEdit Demo")
    run.focus("ours", "start: the focus", mark, FIRST, "0.000,000,00")
    steps = [("Up", "0.001,000,00", None), ("Right", None, "ten-thousandths, 0"), ("Left", None, "thousandths, 1"),
             ("Up", "0.002,000,00", None), ("Left", None, "hundredths, 0"), ("Left", None, "tenths, 0"),
             ("Left", None, "units, 0"), ("Up", "1.002,000,00", None), ("Down", "0.002,000,00", None)]
    for i, (key, shown, place) in enumerate(steps, 1):
        run.key("ours", key, shown=shown, place=place, step="%d. %s" % (i, key))
    run.key("ours", "shift+Tab", anything=True, step="Shift+Tab to the memo")
    mark = run.press("Tab")
    run.focus("ours", "Tab from the memo: the focus", mark, FIRST, "0.002,000,00")
    run.key("ours", "shift+Tab", anything=True, step="Shift+Tab to the memo (2)")
    mark = run.press("shift+Tab")
    run.focus("ours", "Shift+Tab to the sixth control", mark, SIXTH, "2145.23")
    run.key("ours", "Up", shown="2146.23", step="sixth: Up")

    mark = run.session.log.mark()
    run.start("peer", [p.peer], "Peer demo window")
    run.focus("peer", "start: the focus", mark, "0.00000000")
    peer = ["0.00100000", None, None, "0.00200000", None, None, None, "0.00300000", "0.00200000"]
    for i, ((key, _, _), shown) in enumerate(zip(steps, peer), 1):
        run.key("peer", key, shown=shown, step="%d. %s" % (i, key))

    mark = run.activate("Tavik SpinEdit Demo")
    run.focus("ours", "activated again: the focus", mark, SIXTH, "2146.23")
    mark = run.activate("Peer demo window")
    run.focus("peer", "activated again: the focus", mark, "0.00200000")


def host(run, language):
    """A spin edit of the class library in a Qt program's layout (TControlHost)."""
    p = run.programs
    run.start("embedded", [p.embedded], "Embedded spin edit")
    mark = run.press("Tab")
    run.focus("ours", "Tab into the host: the focus", mark, "Amount", "12.50")
    run.key("ours", "Up", shown="13.50")
    run.key("ours", "Right", place="tenths, 5")
    run.key("ours", "Left", place="units, 3")
    run.key("ours", "Down", shown="12.50")
    run.start("peer", [p.peer], "Peer demo window")
    mark = run.activate("Embedded spin edit")
    run.focus("ours", "activated again: the focus", mark, "Amount", "12.50")


SCENARIOS = {"dialog": (dialog, "en"), "dialog-de": (dialog, "de"), "python-dialog": (python_dialog, "en"),
             "demo": (demo, "en"), "host": (host, "en")}


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("scenario", choices=sorted(SCENARIOS))
    for program in ("dialog", "demo", "embedded", "peer"):
        parser.add_argument("--" + program, required=True)
    parser.add_argument("--python-dialog", nargs=2, metavar=("PYTHON", "SCRIPT"))
    args = parser.parse_args()
    scenario, language = SCENARIOS[args.scenario]
    attempts = 3
    for attempt in range(1, attempts + 1):
        try:
            with Session(language) as session:
                run = Run(session, args)
                scenario(run, language)
                run.report("%s (Orca in %s)" % (args.scenario, language))
                return 1 if run.faults else 0
        except SessionError as error:
            # The desktop, not the program: another desktop may do.
            print("attempt %d of %d: %s" % (attempt, attempts, error), file=sys.stderr)
    return 1


if __name__ == "__main__":
    sys.exit(main())
