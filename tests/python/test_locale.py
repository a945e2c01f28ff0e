"""tavik.SpinBox in a German program: the number form follows the locale, in what it shows and in
what it takes."""
from PyQt6.QtCore import QLocale, Qt
from PyQt6.QtWidgets import QApplication

from conftest import shown_form
from tavik import SpinBox

GERMAN = QLocale(QLocale.Language.German, QLocale.Country.Germany)


def test_the_default_locale_of_the_program_gives_the_number_form(qtbot):
    QLocale.setDefault(GERMAN)
    spin = SpinBox(maximum=10000.0, value=1234.5, showGroupSeparator=True)
    qtbot.addWidget(spin)
    assert spin.text() == "1.234,50"
    assert spin.decimalPoint() == ","
    assert spin.thousandSeparator() == "."


def test_a_locale_set_on_the_widget_changes_what_it_shows(qtbot):
    spin = SpinBox(maximum=10000.0, value=1234.5, showGroupSeparator=True)
    qtbot.addWidget(spin)
    assert spin.text() == "1,234.50"
    with qtbot.waitSignal(spin.textChanged) as changed:
        spin.setLocale(GERMAN)
    assert changed.args == ["1.234,50"]
    assert spin.value() == 1234.5


def test_german_keys_and_pastes(qtbot):
    QLocale.setDefault(GERMAN)
    form = shown_form(qtbot, SpinBox(maximum=10000.0, showGroupSeparator=True))
    QApplication.clipboard().setText("1.234,5")
    qtbot.keyClick(form.spin, Qt.Key.Key_V, Qt.KeyboardModifier.ControlModifier)
    assert form.spin.value() == 1234.5
    qtbot.keyClick(form.spin, Qt.Key.Key_Right)
    qtbot.keyClick(form.spin, Qt.Key.Key_Up)
    assert form.spin.text() == "1.234,60"
    qtbot.keyClick(form.spin, Qt.Key.Key_C, Qt.KeyboardModifier.ControlModifier)
    assert QApplication.clipboard().text() == "1.234,60"
