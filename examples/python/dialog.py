"""The Qt dialog of examples/dialog in PyQt6: tavik.SpinBox in a QFormLayout, beside a QLineEdit
and Qt's own QDoubleSpinBox. On OK it prints the amount.

Run it with the Python that has PyQt6 (Debian's python3-pyqt6), from the build tree or from an
installed prefix:
    PYTHONPATH=<build>/python /usr/bin/python3 examples/python/dialog.py
    PYTHONPATH=<prefix>/lib/python3.11/site-packages /usr/bin/python3 examples/python/dialog.py
(installed under /usr/local or /usr, the module is found without PYTHONPATH).
Options:
    --lang <language>  the locale of the numbers and of the widget's texts (such as de);
                       without it the system's (LANG)
    --dark             a dark palette
    --disabled         the amount disabled
The widget's translations come from TAVIK_TRANSLATIONS_DIR when it is set, else from the prefix
or the build tree the module was found in.
"""

import os
import sys
from pathlib import Path

from PyQt6.QtCore import QLocale, QTranslator
from PyQt6.QtGui import QColor, QPalette
from PyQt6.QtWidgets import (QApplication, QDialog, QDialogButtonBox, QDoubleSpinBox, QFormLayout,
                             QLineEdit)

import tavik
from tavik import SpinBox


def translations_dir():
    if "TAVIK_TRANSLATIONS_DIR" in os.environ:
        return os.environ["TAVIK_TRANSLATIONS_DIR"]
    module = Path(tavik.__file__).resolve().parent
    # Installed: <prefix>/lib/python3.X/{site,dist}-packages beside <prefix>/share/tavik/translations.
    installed = (module / "../../../share/tavik/translations").resolve()
    # The build tree: <build>/python beside <build>/translations.
    built = module.parent / "translations"
    return str(installed if installed.is_dir() else built)


def dark_palette():
    role = QPalette.ColorRole
    window, text = QColor(53, 53, 53), QColor(230, 230, 230)
    p = QPalette()
    p.setColor(role.Window, window)
    p.setColor(role.WindowText, text)
    p.setColor(role.Base, QColor(35, 35, 35))
    p.setColor(role.AlternateBase, window)
    p.setColor(role.Text, text)
    p.setColor(role.Button, window)
    p.setColor(role.ButtonText, text)
    p.setColor(role.Light, QColor(80, 80, 80))
    p.setColor(role.Midlight, QColor(66, 66, 66))
    p.setColor(role.Mid, QColor(40, 40, 40))
    p.setColor(role.Dark, QColor(25, 25, 25))
    p.setColor(role.Shadow, QColor(10, 10, 10))
    p.setColor(role.Highlight, QColor(42, 130, 218))
    p.setColor(role.HighlightedText, QColor(255, 255, 255))
    for r in (role.WindowText, role.Text, role.ButtonText):
        p.setColor(QPalette.ColorGroup.Disabled, r, QColor(128, 128, 128))
    return p


def main():
    app = QApplication(sys.argv)
    args = app.arguments()  # without the options Qt took (-style, ...)
    if "--lang" in args[1:-1]:
        QLocale.setDefault(QLocale(args[args.index("--lang", 1) + 1]))
    # The widget's texts (what a screen reader says of the active digit) in the locale's
    # language, where the package has them.
    translator = QTranslator()
    if translator.load(QLocale(), "tavik", "_", translations_dir()):
        QApplication.installTranslator(translator)
    if "--dark" in args:
        QApplication.setPalette(dark_palette())

    dialog = QDialog()
    dialog.setWindowTitle("Tavik dialog")
    form = QFormLayout(dialog)
    form.addRow("&Name", QLineEdit())
    form.addRow("&Qt's spin box", QDoubleSpinBox())
    amount = SpinBox()
    amount.setRange(-10000, 10000)
    amount.setGroupSeparatorShown(True)  # the locale's: 1,234.50 or 1.234,50
    amount.setEnabled("--disabled" not in args)
    form.addRow("&Amount", amount)
    buttons = QDialogButtonBox(QDialogButtonBox.StandardButton.Ok | QDialogButtonBox.StandardButton.Cancel)
    buttons.accepted.connect(dialog.accept)
    buttons.rejected.connect(dialog.reject)
    form.addRow(buttons)
    if dialog.exec() == QDialog.DialogCode.Accepted:
        print(f"{amount.value():.2f}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
