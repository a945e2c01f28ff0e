"""Keys typed at the focused widget through pytest-qt, as a user types them: the digit-wise editing
reaches a PyQt program unchanged, and the keys the widget does not use go on to the window."""
import pytest
from PyQt6.QtCore import Qt
from PyQt6.QtWidgets import QApplication

K = Qt.Key
Ctrl = Qt.KeyboardModifier.ControlModifier
NoMod = Qt.KeyboardModifier.NoModifier

# From 123.45 in -1000 to 1000, the units digit active.
ROWS = [
    ("up", [(K.Key_Up, NoMod)], 124.45),
    ("down", [(K.Key_Down, NoMod)], 122.45),
    ("ctrl_up_takes_ten", [(K.Key_Up, Ctrl)], 133.45),
    ("page_down_takes_ten", [(K.Key_PageDown, NoMod)], 113.45),
    ("left_then_up_steps_the_tens", [(K.Key_Left, NoMod), (K.Key_Up, NoMod)], 133.45),
    ("right_then_up_steps_the_tenths", [(K.Key_Right, NoMod), (K.Key_Up, NoMod)], 123.55),
    ("a_typed_digit_overwrites_the_units", [(K.Key_7, NoMod)], 127.45),
    ("minus_sets_the_sign", [(K.Key_Minus, NoMod)], -123.45),
    ("delete_zeroes_the_active_digit", [(K.Key_Delete, NoMod)], 120.45),
    ("ctrl_0_zeroes_the_digits_right_of_it", [(K.Key_0, Ctrl)], 123.0),
    ("up_past_the_maximum_stops_there", [(K.Key_Left, NoMod), (K.Key_Left, NoMod)] + [(K.Key_PageUp, NoMod)] * 2,
     1000.0),
]


@pytest.mark.parametrize("keys, value", [(keys, value) for _, keys, value in ROWS], ids=[r[0] for r in ROWS])
def test_keys_edit_the_value(qtbot, form, keys, value):
    form.spin.setRange(-1000, 1000)
    form.spin.setValue(123.45)
    for key, modifier in keys:
        qtbot.keyClick(form.spin, key, modifier)
    assert form.spin.value() == value


def test_the_active_digit_follows_left_and_right(qtbot, form):
    form.spin.setRange(-1000, 1000)
    form.spin.setValue(123.45)
    for key, digit in [(K.Key_Left, 1), (K.Key_Left, 2), (K.Key_Right, 1), (K.Key_End, -2), (K.Key_Home, 2)]:
        qtbot.keyClick(form.spin, key)
        assert form.spin.activeDigit() == digit, key


def test_tab_leaves_the_widget_for_the_next_one(qtbot, form):
    form.name.setFocus()
    qtbot.waitUntil(form.name.hasFocus)
    qtbot.keyClick(form.name, K.Key_Tab)
    assert QApplication.focusWidget() is form.spin
    qtbot.keyClick(form.spin, K.Key_Backtab)
    assert QApplication.focusWidget() is form.name
