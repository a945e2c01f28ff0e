"""The signals of tavik.SpinBox reach Python callables with their arguments, from what the user
does and from what the program does; its slots are Qt slots."""
from dataclasses import dataclass
from typing import Any, Callable

import pytest
from PyQt6.QtCore import QMetaMethod, QMetaObject, Qt
from PyQt6.QtWidgets import QApplication, QDoubleSpinBox

from tavik import SpinBox


@dataclass
class SignalRow:
    name: str
    signal: str
    act: Callable[[Any, SpinBox], None]  # (qtbot, spin)
    args: list

    def __str__(self):
        return self.name


def press(key, modifier=Qt.KeyboardModifier.NoModifier):
    return lambda qtbot, spin: qtbot.keyClick(spin, key, modifier)


def call(method, *args):
    return lambda qtbot, spin: getattr(spin, method)(*args)


def paste(text):
    def act(qtbot, spin):
        QApplication.clipboard().setText(text)
        qtbot.keyClick(spin, Qt.Key.Key_V, Qt.KeyboardModifier.ControlModifier)

    return act


def refused_digit(qtbot, spin):
    spin.setRange(-100, 100)
    spin.setValue(-5)
    spin.setActiveDigit(2)  # left of the minus sign: "9-5.00" is no number
    qtbot.keyClick(spin, Qt.Key.Key_9)


Left = Qt.AlignmentFlag.AlignLeft

ROWS = [
    SignalRow("value_changed_by_a_key", "valueChanged", press(Qt.Key.Key_Up), [1.0]),
    SignalRow("value_changed_by_a_typed_digit", "valueChanged", press(Qt.Key.Key_7), [7.0]),
    SignalRow("value_changed_by_a_paste", "valueChanged", paste("12.5"), [12.5]),
    SignalRow("value_changed_by_the_program", "valueChanged", call("setValue", 3.5), [3.5]),
    SignalRow("value_changed_by_a_slot", "valueChanged", call("stepUp"), [1.0]),
    SignalRow("text_changed", "textChanged", call("setValue", 3.5), ["3.50"]),
    SignalRow("editing_finished_at_return", "editingFinished", press(Qt.Key.Key_Return), []),
    SignalRow("active_digit_changed_by_a_key", "activeDigitChanged", press(Qt.Key.Key_Left), [1]),
    SignalRow("increment_changed_by_a_key", "incrementChanged", press(Qt.Key.Key_Right), [0.1]),
    SignalRow("minimum_changed", "minimumChanged", call("setMinimum", -5.0), [-5.0]),
    SignalRow("maximum_changed", "maximumChanged", call("setMaximum", 50.0), [50.0]),
    SignalRow("decimals_changed", "decimalsChanged", call("setDecimals", 4), [4]),
    SignalRow("thousand_separator_changed", "thousandSeparatorChanged", call("setThousandSeparator", "'"), ["'"]),
    SignalRow("decimal_point_changed", "decimalPointChanged", call("setDecimalPoint", ","), [","]),
    SignalRow("group_separator_shown_changed", "groupSeparatorShownChanged", call("setGroupSeparatorShown", True),
              [True]),
    SignalRow("editor_enabled_changed", "editorEnabledChanged", call("setEditorEnabled", False), [False]),
    SignalRow("track_spin_changed", "trackSpinChanged", call("setTrackSpin", False), [False]),
    SignalRow("classic_look_changed", "classicLookChanged", call("setClassicLook", True), [True]),
    SignalRow("classic_colors_changed", "classicColorsChanged", call("setClassicColors", True), [True]),
    SignalRow("frame_changed", "frameChanged", call("setFrame", False), [False]),
    SignalRow("alignment_changed", "alignmentChanged", call("setAlignment", Left), [Left]),
    SignalRow("wrapping_changed", "wrappingChanged", call("setWrapping", True), [True]),
    SignalRow("read_only_changed", "readOnlyChanged", call("setReadOnly", True), [True]),
    SignalRow("keyboard_tracking_changed", "keyboardTrackingChanged", call("setKeyboardTracking", False), [False]),
    SignalRow("prefix_changed", "prefixChanged", call("setPrefix", "$ "), ["$ "]),
    SignalRow("suffix_changed", "suffixChanged", call("setSuffix", " kg"), [" kg"]),
    SignalRow("special_value_text_changed", "specialValueTextChanged", call("setSpecialValueText", "Auto"), ["Auto"]),
    SignalRow("paste_refused", "pasteRefused", paste("abc"), ["abc"]),
    SignalRow("digit_refused", "digitRefused", refused_digit, ["9"]),
]


@pytest.mark.parametrize("row", ROWS, ids=str)
def test_a_signal_reaches_python_with_its_arguments(qtbot, form, row):
    with qtbot.waitSignal(getattr(form.spin, row.signal), timeout=1000) as blocker:
        row.act(qtbot, form.spin)
    assert blocker.args == row.args


def test_every_signal_has_a_row():
    meta = SpinBox.staticMetaObject
    own = [meta.method(i) for i in range(meta.methodOffset(), meta.methodCount())]
    signals = {bytes(m.name()).decode() for m in own if m.methodType() == QMetaMethod.MethodType.Signal}
    assert signals == {row.signal for row in ROWS}


def test_a_connected_callable_sees_each_step_in_order(qtbot, form):
    seen = []
    form.spin.valueChanged.connect(lambda value: seen.append(("value", value)))
    form.spin.textChanged.connect(lambda text: seen.append(("text", text)))
    for _ in range(2):
        qtbot.keyClick(form.spin, Qt.Key.Key_Up)
    assert seen == [("text", "1.00"), ("value", 1.0), ("text", "2.00"), ("value", 2.0)]


def test_the_slots_are_qt_slots(qtbot):
    spin = SpinBox(maximum=10.0)
    peer = QDoubleSpinBox()
    qtbot.addWidget(spin)
    qtbot.addWidget(peer)
    peer.valueChanged.connect(spin.setValue)
    peer.setValue(4.25)
    assert spin.value() == 4.25
    QMetaObject.invokeMethod(spin, "stepUp")
    assert spin.value() == 5.25
    QMetaObject.invokeMethod(spin, "stepDown", Qt.ConnectionType.QueuedConnection)
    qtbot.waitUntil(lambda: spin.value() == 4.25)
