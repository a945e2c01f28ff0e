"""Prints where under PREFIX the tavik module installs, relative to it: the folder of this Python's
own search path that lies under the prefix (Debian's /usr/local/lib/python3.11/dist-packages for
/usr/local, /usr/lib/python3/dist-packages for /usr), so that the interpreter finds the module
there unaided; for any other prefix its layout for a prefix, lib/python3.X/site-packages, which
PYTHONPATH names.

    SiteFolder.py PREFIX
"""
import os
import sys
import sysconfig

prefix = os.path.normpath(sys.argv[1])
searched = [p for p in sys.path if p.endswith("-packages") and os.path.isabs(p)]
folder = next((p for p in searched if os.path.relpath(p, prefix).startswith("lib" + os.sep)), None)
if folder is None:
    folder = sysconfig.get_path("platlib", "posix_prefix", vars={"platbase": prefix})
print(os.path.relpath(folder, prefix))
