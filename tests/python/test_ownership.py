"""Who owns a tavik.SpinBox, as PyQt programs expect: a widget given a parent (or put in a parent's
layout) belongs to it, a widget without one to its Python object. Every way a program lets one go
ends without a crash, and later use of a deleted widget raises Python's RuntimeError."""
import gc
import os
import re
import shutil
import subprocess
import sys

import pytest
from PyQt6 import sip
from PyQt6.QtCore import QCoreApplication, QEvent, QObject, Qt
from PyQt6.QtWidgets import QFormLayout, QWidget

from conftest import shown_form
from tavik import SpinBox


def flush_deferred_deletes():
    QCoreApplication.sendPostedEvents(None, QEvent.Type.DeferredDelete.value)


def test_a_widget_with_a_parent_belongs_to_it(qtbot):
    window = QWidget()
    qtbot.addWidget(window)
    spin = SpinBox(window)
    assert not sip.ispyowned(spin)
    assert spin.parent() is window


def test_a_widget_put_in_a_layout_belongs_to_the_layouts_widget(qtbot):
    window = QWidget()
    qtbot.addWidget(window)
    spin = SpinBox()
    assert sip.ispyowned(spin)
    QFormLayout(window).addRow("Amount", spin)
    assert not sip.ispyowned(spin)
    del spin
    gc.collect()
    assert isinstance(window.findChild(SpinBox), SpinBox), "the window keeps it"


def test_dropping_the_last_reference_deletes_a_widget_without_a_parent(qapp):
    spin = SpinBox()
    witness = QObject(spin)  # deleted with the widget
    spin.show()
    del spin
    gc.collect()
    assert sip.isdeleted(witness)


def delete_from_python(window):
    sip.delete(window)


def delete_later(window):
    window.deleteLater()
    flush_deferred_deletes()


def close_with_delete_on_close(window):
    window.setAttribute(Qt.WidgetAttribute.WA_DeleteOnClose)
    window.close()
    flush_deferred_deletes()


@pytest.mark.parametrize("let_go", [delete_from_python, delete_later, close_with_delete_on_close],
                         ids=lambda f: f.__name__)
def test_deleting_a_window_deletes_its_widgets(qtbot, let_go):
    window = QWidget()
    form = QFormLayout(window)
    spins = [SpinBox(value=float(row)) for row in range(3)]
    for row, spin in enumerate(spins):
        form.addRow(f"Row {row}", spin)
    window.show()
    spins[0].setFocus()
    qtbot.keyClick(spins[0], Qt.Key.Key_Up)
    let_go(window)
    assert all(sip.isdeleted(spin) for spin in spins)
    with pytest.raises(RuntimeError):
        spins[0].value()


@pytest.mark.parametrize("delete", [sip.delete, lambda spin: spin.deleteLater()], ids=["sip_delete", "delete_later"])
def test_a_widget_deleted_in_a_slot_of_its_own_signal(qtbot, delete):
    form = shown_form(qtbot, SpinBox())
    spin = form.spin
    spin.valueChanged.connect(lambda value: delete(spin))
    qtbot.keyClick(spin, Qt.Key.Key_Up)
    flush_deferred_deletes()
    assert sip.isdeleted(spin)
    qtbot.keyClick(form.name, Qt.Key.Key_A)  # the window goes on
    assert form.name.text() == "a"


def test_a_python_subclass_lives_as_long_as_its_parent(qtbot):
    class Tagged(SpinBox):
        tag = "kept"

    window = QWidget()
    qtbot.addWidget(window)
    Tagged(window)
    gc.collect()
    found = window.findChild(SpinBox)
    assert isinstance(found, Tagged) and found.tag == "kept"


LOOP = os.path.join(os.path.dirname(__file__), "creation_loop.py")


def memcheck(rounds):
    """What valgrind reports for the creation loop run `rounds` times: errors and bytes in use at
    the end."""
    env = dict(os.environ, PYTHONMALLOC="malloc", QT_QPA_PLATFORM="offscreen")
    run = subprocess.run(
        ["valgrind", "--leak-check=full", "--show-leak-kinds=none", "--errors-for-leak-kinds=none",
         sys.executable, LOOP, str(rounds)],
        env=env, capture_output=True, text=True, timeout=600)
    assert run.returncode == 0, run.stderr[-3000:]
    assert f"{rounds} rounds done" in run.stdout
    errors = int(re.search(r"ERROR SUMMARY: ([\d,]+) errors", run.stderr).group(1).replace(",", ""))
    in_use = int(re.search(r"in use at exit: ([\d,]+) bytes", run.stderr).group(1).replace(",", ""))
    return errors, in_use


@pytest.mark.valgrind
@pytest.mark.skipif(shutil.which("valgrind") is None, reason="valgrind is not installed")
def test_a_loop_of_creations_neither_corrupts_nor_leaks_memory():
    few_errors, few_in_use = memcheck(10)
    many_errors, many_in_use = memcheck(40)
    assert (few_errors, many_errors) == (0, 0), "memcheck found invalid reads, writes or frees"
    # Each round makes and lets go ten widgets (about 9 KB each): thirty rounds more must leave
    # nothing more behind, beyond a little slack for the interpreter's own caches.
    assert many_in_use - few_in_use < 1024, (few_in_use, many_in_use)
