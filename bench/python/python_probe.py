"""What bench/python/python-benchmarks.sh measures of tavik.SpinBox against QDoubleSpinBox, both
driven from Python and configured alike (two decimals between -10,000 and 10,000 with group
separators, stepping the last decimal), on Qt's offscreen platform:

    python_probe.py steps ours|peer N     N steps by stepUp(), each painted at once
    python_probe.py grid ours|peer N      N widgets made in a grid layout and shown
    python_probe.py memory ours|peer N    as grid, printing the resident memory per widget

Run under callgrind at two sizes, the difference of the totals divided by that of the sizes is the
cost of one more step or widget, without the interpreter's and Qt's start-up.
"""
import os
import sys

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

from PyQt6.QtWidgets import QApplication, QDoubleSpinBox, QGridLayout, QWidget  # noqa: E402

from tavik import SpinBox  # noqa: E402


def made(kind):
    if kind == "ours":
        spin = SpinBox()
        spin.setRange(-10000, 10000)
        spin.setGroupSeparatorShown(True)
        spin.setActiveDigit(-2)
    else:
        spin = QDoubleSpinBox()
        spin.setRange(-10000, 10000)
        spin.setGroupSeparatorShown(True)
        spin.setSingleStep(0.01)
    return spin


def resident_bytes():
    with open("/proc/self/statm") as f:
        return int(f.read().split()[1]) * os.sysconf("SC_PAGE_SIZE")


def steps(app, kind, count):
    spin = made(kind)
    spin.show()
    app.processEvents()
    for _ in range(count):
        spin.stepUp()
        spin.repaint()


def grid(app, kind, count):
    window = QWidget()
    layout = QGridLayout(window)
    columns = 20
    for i in range(count):
        layout.addWidget(made(kind), i // columns, i % columns)
    window.show()
    app.processEvents()
    return window


def main():
    mode, kind, count = sys.argv[1], sys.argv[2], int(sys.argv[3])
    app = QApplication(sys.argv[:1])
    if mode == "steps":
        steps(app, kind, count)
    elif mode == "grid":
        grid(app, kind, count)
    elif mode == "memory":
        # A window of a few first, so that what the first widget loads is not counted.
        first = grid(app, kind, 20)
        before = resident_bytes()
        window = grid(app, kind, count)
        print(f"{kind}: {(resident_bytes() - before) // count} bytes per widget")
        del first, window


if __name__ == "__main__":
    main()
