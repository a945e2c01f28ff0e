"""A Python subclass of tavik.SpinBox, as QDoubleSpinBox is subclassed in PyQt: its overrides of
stepBy(), stepEnabled() and the event handlers are called by the widget's own input."""
import subprocess
import sys

import pytest
from PyQt6.QtCore import QPoint, QPointF, Qt
from PyQt6.QtGui import QWheelEvent
from PyQt6.QtWidgets import QApplication, QStyle, QStyleOptionSpinBox

from conftest import shown_form
from tavik import SpinBox


class CountingSpinBox(SpinBox):
    """Steps twice as far, and notes each step asked for."""

    def __init__(self, parent=None):
        super().__init__(parent)
        self.steps = []
        self.keys = []

    def stepBy(self, steps):
        self.steps.append(steps)
        super().stepBy(2 * steps)

    def keyPressEvent(self, event):
        self.keys.append(event.key())
        super().keyPressEvent(event)


def up_button_centre(spin):
    option = QStyleOptionSpinBox()
    spin.initStyleOption(option)
    return spin.style().subControlRect(
        QStyle.ComplexControl.CC_SpinBox, option, QStyle.SubControl.SC_SpinBoxUp, spin
    ).center()


def wheel_up(qtbot, spin):
    centre = QPointF(spin.rect().center())
    event = QWheelEvent(centre, QPointF(spin.mapToGlobal(centre)), QPoint(), QPoint(0, 120),
                        Qt.MouseButton.NoButton, Qt.KeyboardModifier.NoModifier, Qt.ScrollPhase.NoScrollPhase, False)
    QApplication.sendEvent(spin, event)


WAYS = {
    "up_key": lambda qtbot, spin: qtbot.keyClick(spin, Qt.Key.Key_Up),
    "down_key": lambda qtbot, spin: qtbot.keyClick(spin, Qt.Key.Key_Down),
    "page_up": lambda qtbot, spin: qtbot.keyClick(spin, Qt.Key.Key_PageUp),
    "step_up_slot": lambda qtbot, spin: spin.stepUp(),
    "up_button": lambda qtbot, spin: qtbot.mouseClick(spin, Qt.MouseButton.LeftButton, pos=up_button_centre(spin)),
    "wheel": wheel_up,
}
EXPECTED = {"up_key": [1], "down_key": [-1], "page_up": [10], "step_up_slot": [1], "up_button": [1], "wheel": [1]}


@pytest.mark.parametrize("way", WAYS, ids=str)
def test_the_widget_steps_through_the_python_step_by(qtbot, way):
    form = shown_form(qtbot, CountingSpinBox())
    form.spin.setRange(-100, 100)
    WAYS[way](qtbot, form.spin)
    assert form.spin.steps == EXPECTED[way]
    assert form.spin.value() == 2 * EXPECTED[way][0]


def test_a_python_step_enabled_stops_the_keys_and_buttons(qtbot):
    class Stuck(CountingSpinBox):
        def stepEnabled(self):
            return SpinBox.StepEnabledFlag.StepNone

    form = shown_form(qtbot, Stuck())
    qtbot.keyClick(form.spin, Qt.Key.Key_Up)
    qtbot.mouseClick(form.spin, Qt.MouseButton.LeftButton, pos=up_button_centre(form.spin))
    assert form.spin.steps == []
    assert form.spin.value() == 0.0


def test_a_python_key_handler_sees_the_keys_and_passes_them_on(qtbot):
    form = shown_form(qtbot, CountingSpinBox())
    qtbot.keyClick(form.spin, Qt.Key.Key_Left)
    qtbot.keyClick(form.spin, Qt.Key.Key_Up)
    assert form.spin.keys == [Qt.Key.Key_Left, Qt.Key.Key_Up]
    assert form.spin.value() == 20.0  # the tens, stepped twice as far


def test_qt_hands_back_the_python_object(qtbot):
    form = shown_form(qtbot, CountingSpinBox())
    form.spin.setObjectName("amount")
    found = form.window.findChild(SpinBox, "amount")
    assert found is form.spin
    assert isinstance(found, CountingSpinBox)
    assert form.window.layout().itemAt(3).widget() is form.spin


RAISING_OVERRIDE = """
import sys
from PyQt6.QtWidgets import QApplication, QDoubleSpinBox
from tavik import SpinBox
app = QApplication([])
base = {"tavik": SpinBox, "qt": QDoubleSpinBox}[sys.argv[1]]
class Raising(base):
    def stepBy(self, steps):
        raise ValueError("raised in stepBy")
Raising().stepUp()
print("went on")
"""


def test_an_exception_in_an_override_ends_the_program_as_in_qt_spin_boxes():
    def run(base):
        return subprocess.run([sys.executable, "-c", RAISING_OVERRIDE, base], capture_output=True, text=True,
                              timeout=60)

    ours, qts = run("tavik"), run("qt")
    assert "ValueError: raised in stepBy" in ours.stderr
    assert (ours.returncode, "went on" in ours.stdout) == (qts.returncode, "went on" in qts.stdout)
