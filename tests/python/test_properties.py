"""Every property of tavik.SpinBox from Python: through its methods, through setProperty() and
property() (Qt's meta-object, as Designer forms and QDataWidgetMapper reach it) and as keyword
arguments of the constructor, as PyQt takes them."""
from dataclasses import dataclass
from typing import Any

import pytest
from PyQt6.QtCore import Qt

from tavik import SpinBox


@dataclass
class PropertyRow:
    name: str
    getter: str
    setter: str
    written: Any
    read: Any  # what the widget holds then: rounded, clamped or as written

    def __str__(self):
        return self.name


ROWS = [
    PropertyRow("wrapping", "wrapping", "setWrapping", True, True),
    PropertyRow("frame", "hasFrame", "setFrame", False, False),
    PropertyRow("alignment", "alignment", "setAlignment", Qt.AlignmentFlag.AlignLeft, Qt.AlignmentFlag.AlignLeft),
    PropertyRow("readOnly", "isReadOnly", "setReadOnly", True, True),
    PropertyRow("specialValueText", "specialValueText", "setSpecialValueText", "Auto", "Auto"),
    PropertyRow("keyboardTracking", "keyboardTracking", "setKeyboardTracking", False, False),
    PropertyRow("showGroupSeparator", "isGroupSeparatorShown", "setGroupSeparatorShown", True, True),
    PropertyRow("groupSeparatorShown", "isGroupSeparatorShown", "setGroupSeparatorShown", True, True),
    PropertyRow("prefix", "prefix", "setPrefix", "$ ", "$ "),
    PropertyRow("suffix", "suffix", "setSuffix", " kg", " kg"),
    PropertyRow("decimalPoint", "decimalPoint", "setDecimalPoint", ",", ","),
    PropertyRow("thousandSeparator", "thousandSeparator", "setThousandSeparator", "'", "'"),
    PropertyRow("decimals", "decimals", "setDecimals", 4, 4),
    PropertyRow("decimals_held_to_eighteen", "decimals", "setDecimals", 25, 18),
    PropertyRow("minimum", "minimum", "setMinimum", -50.0, -50.0),
    PropertyRow("maximum", "maximum", "setMaximum", 5000.0, 5000.0),
    PropertyRow("activeDigit", "activeDigit", "setActiveDigit", 1, 1),
    PropertyRow("singleStep", "singleStep", "setSingleStep", 0.05, 0.05),
    PropertyRow("increment", "increment", "setIncrement", 10.0, 10.0),
    PropertyRow("editorEnabled", "isEditorEnabled", "setEditorEnabled", False, False),
    PropertyRow("trackSpin", "trackSpin", "setTrackSpin", False, False),
    PropertyRow("classicLook", "classicLook", "setClassicLook", True, True),
    PropertyRow("classicColors", "classicColors", "setClassicColors", True, True),
    PropertyRow("value", "value", "setValue", 12.3456, 12.35),
    PropertyRow("value_clamped_to_the_maximum", "value", "setValue", 250.0, 99.99),
]


def property_name(row):
    return row.name.split("_")[0]


@pytest.mark.parametrize("row", ROWS, ids=str)
def test_a_method_sets_what_its_getter_reads(qtbot, row):
    spin = SpinBox()
    qtbot.addWidget(spin)
    getattr(spin, row.setter)(row.written)
    assert getattr(spin, row.getter)() == row.read
    assert spin.property(property_name(row)) == row.read


@pytest.mark.parametrize("row", ROWS, ids=str)
def test_set_property_sets_what_the_getter_reads(qtbot, row):
    spin = SpinBox()
    qtbot.addWidget(spin)
    assert spin.setProperty(property_name(row), row.written)
    assert getattr(spin, row.getter)() == row.read


@pytest.mark.parametrize("row", ROWS, ids=str)
def test_a_keyword_argument_sets_the_property(qtbot, row):
    spin = SpinBox(**{property_name(row): row.written})
    qtbot.addWidget(spin)
    assert getattr(spin, row.getter)() == row.read


@pytest.mark.parametrize(
    "written, decimal_point", [(";", ";"), ("", ".")], ids=["a_character", "none_returns_to_the_locales"]
)
def test_set_property_takes_a_string_for_a_character(qtbot, written, decimal_point):
    spin = SpinBox(decimalPoint="!")
    qtbot.addWidget(spin)
    assert spin.setProperty("decimalPoint", written)
    assert spin.decimalPoint() == decimal_point


def test_set_property_refuses_a_longer_string_for_a_character(qtbot):
    spin = SpinBox(thousandSeparator="'")
    qtbot.addWidget(spin)
    assert not spin.setProperty("thousandSeparator", "ab")
    assert spin.thousandSeparator() == "'"


def test_every_writable_property_has_a_row():
    meta = SpinBox.staticMetaObject
    own = [meta.property(i) for i in range(meta.propertyOffset(), meta.propertyCount())]
    writable = {p.name() for p in own if p.isWritable()}
    assert writable == {property_name(row) for row in ROWS}


def test_keyword_arguments_apply_in_any_order_and_the_value_last_holds(qtbot):
    # A value beyond the default maximum, given before the range that holds it.
    spin = SpinBox(value=1234.5, decimals=1, minimum=-5000.0, maximum=5000.0, showGroupSeparator=True)
    qtbot.addWidget(spin)
    assert spin.value() == 1234.5
    assert spin.text() == "1,234.5"


@pytest.mark.parametrize(
    "settings, text, clean_text",
    [
        ({}, "0.00", "0.00"),
        ({"prefix": "$ ", "suffix": " kg", "value": 5.5}, "$ 5.50 kg", "5.50"),
        ({"specialValueText": "Auto", "minimum": 1.0, "maximum": 9.0}, "Auto", "1.00"),
        ({"value": -3.25, "minimum": -10.0}, "-3.25", "-3.25"),
    ],
    ids=["default", "prefix_and_suffix", "special_value_text", "negative"],
)
def test_the_read_only_texts_show_the_value(qtbot, settings, text, clean_text):
    spin = SpinBox(**settings)
    qtbot.addWidget(spin)
    assert spin.text() == text
    assert spin.property("text") == text
    assert spin.cleanText() == clean_text
