"""What the tests of the tavik module share: English numbers, and a shown window with the widget
in a form beside a line edit, the widget focused, as a PyQt program holds it."""
import os
from dataclasses import dataclass

os.environ.setdefault("QT_QPA_PLATFORM", "offscreen")

import pytest  # noqa: E402
from PyQt6.QtCore import QLocale  # noqa: E402
from PyQt6.QtWidgets import QFormLayout, QLineEdit, QWidget  # noqa: E402

from tavik import SpinBox  # noqa: E402


@pytest.fixture(autouse=True)
def english_numbers():
    QLocale.setDefault(QLocale(QLocale.Language.English, QLocale.Country.UnitedStates))
    yield
    QLocale.setDefault(QLocale(QLocale.Language.English, QLocale.Country.UnitedStates))


@dataclass
class Form:
    window: QWidget
    name: QLineEdit
    spin: SpinBox


def shown_form(qtbot, spin):
    window = QWidget()
    window.setWindowTitle("tavik tests")
    form = QFormLayout(window)
    name = QLineEdit()
    form.addRow("&Name", name)
    form.addRow("&Amount", spin)
    qtbot.addWidget(window)
    window.show()
    qtbot.waitExposed(window)
    window.activateWindow()
    spin.setFocus()
    qtbot.waitUntil(spin.hasFocus)
    return Form(window, name, spin)


@pytest.fixture
def form(qtbot):
    return shown_form(qtbot, SpinBox())
