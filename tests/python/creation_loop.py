"""Creates and destroys windows of tavik.SpinBox widgets in a loop, each way a PyQt program lets
them go: the window deleted from Python, the last reference dropped, deleteLater(), a widget
deleted in a slot of its own signal. Run under valgrind (ownership_under_valgrind.py), twice the
rounds must lose no more memory than once.

    creation_loop.py ROUNDS
"""
import gc
import sys

from PyQt6 import sip
from PyQt6.QtCore import QCoreApplication, QEvent, Qt
from PyQt6.QtTest import QTest
from PyQt6.QtWidgets import QApplication, QFormLayout, QWidget

from tavik import SpinBox


def window_of_spin_boxes(count=3):
    window = QWidget()
    form = QFormLayout(window)
    spins = []
    for row in range(count):
        spin = SpinBox(decimals=3, minimum=-1000.0, maximum=1000.0, value=row + 0.5)
        spin.valueChanged.connect(lambda value: None)
        form.addRow(f"Row {row}", spin)  # the window takes it
        spins.append(spin)
    window.show()
    QTest.keyClick(spins[0], Qt.Key.Key_Up)
    return window, spins


def deleted_from_python():
    window, _ = window_of_spin_boxes()
    sip.delete(window)


def last_reference_dropped():
    window, spins = window_of_spin_boxes()
    del window, spins
    gc.collect()
    lone = SpinBox(value=1.0)
    lone.show()
    del lone


def deleted_later():
    window, _ = window_of_spin_boxes()
    window.deleteLater()
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete.value)


def deleted_in_its_own_slot():
    window, spins = window_of_spin_boxes(1)
    spins[0].valueChanged.connect(lambda value: sip.delete(spins[0]))
    QTest.keyClick(spins[0], Qt.Key.Key_Up)
    sip.delete(window)


def main():
    rounds = int(sys.argv[1])
    app = QApplication(sys.argv[:1])
    for _ in range(rounds):
        for way in (deleted_from_python, last_reference_dropped, deleted_later, deleted_in_its_own_slot):
            way()
        app.processEvents()
    gc.collect()
    print(f"{rounds} rounds done")


if __name__ == "__main__":
    main()
