"""Where the module installs under a prefix: a folder the interpreter searches unaided where there
is one (Debian's /usr and /usr/local), else the layout PYTHONPATH names."""
import os
import subprocess
import sys

import pytest

SCRIPT = os.path.join(os.path.dirname(__file__), "..", "..", "python", "SiteFolder.py")
VERSION = f"python{sys.version_info.major}.{sys.version_info.minor}"


@pytest.mark.parametrize(
    "prefix, folder",
    [
        ("/usr/local", f"lib/{VERSION}/dist-packages"),
        ("/usr", "lib/python3/dist-packages"),
        ("/opt/tavik", f"lib/{VERSION}/site-packages"),
        ("/usr/local/../opt/x", f"lib/{VERSION}/site-packages"),
    ],
    ids=["usr_local", "usr", "elsewhere", "elsewhere_through_dots"],
)
def test_the_install_folder_under_a_prefix(prefix, folder):
    found = subprocess.run([sys.executable, SCRIPT, prefix], capture_output=True, text=True, check=True)
    assert found.stdout.strip() == folder
    if not folder.endswith("site-packages"):
        assert os.path.join(prefix, folder) in sys.path
