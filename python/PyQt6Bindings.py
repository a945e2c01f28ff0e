"""Prints what sip-build needs to build against the PyQt6 that this Python imports: the folder of
its .sip files, the SIP ABI it was built with and its module tags (one line each)."""
import os
import tomllib

import PyQt6
import PyQt6.QtWidgets  # noqa: F401  the module the bindings extend must load

bindings = os.path.join(os.path.dirname(PyQt6.__file__), "bindings")
with open(os.path.join(bindings, "QtCore", "QtCore.toml"), "rb") as f:
    core = tomllib.load(f)
print(bindings)
print(core["sip-abi-version"])
print(", ".join(f'"{tag}"' for tag in core["module-tags"]))
