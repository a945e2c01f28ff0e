"""The .pyi stub beside the module tells an editor of everything a program may call."""
import ast
import os

from PyQt6.QtWidgets import QWidget

import tavik
from tavik import SpinBox


def stub_class():
    stub = os.path.join(os.path.dirname(tavik.__file__), "tavik.pyi")
    with open(stub, encoding="utf-8") as f:
        tree = ast.parse(f.read())
    return next(node for node in tree.body if isinstance(node, ast.ClassDef) and node.name == "SpinBox")


def test_the_stub_names_every_method_and_signal_the_class_adds_to_qwidget():
    cls = stub_class()
    named = {node.name for node in cls.body if isinstance(node, (ast.FunctionDef, ast.ClassDef))}
    named |= {node.target.id for node in cls.body if isinstance(node, ast.AnnAssign)}
    own = {name for name in vars(SpinBox) if not name.startswith("_") and not hasattr(QWidget, name)}
    assert {"value", "setValue", "valueChanged", "stepBy", "StepEnabledFlag"} <= own
    assert own - named == set()


def test_the_stub_types_the_value_as_a_float():
    cls = stub_class()
    value = next(node for node in cls.body if isinstance(node, ast.FunctionDef) and node.name == "value")
    assert ast.unparse(value.returns) == "float"
